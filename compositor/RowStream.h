#pragma once
// Composing without holding the decoded picture: rows flow from the decoder (on a second thread)
// through the two resampling passes to where the wallpaper goes, each finished row darkened
// under the calendar and made opaque, as the strip transfer would leave it. Needs no Qt, so that
// the command-line tool can start a composition before it has loaded Qt.

#include "calendar/Geometry.h"
#include "fileio/AtomicFile.h"


#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RowDecoder;

// Everything of a wallpaper's layout that the picture's pixels depend on (the calendar's text
// comes later, on top).
struct StreamLayout {
    int width = 0, height = 0;             // the wallpaper
    bool stretch = true;                   // the stretch box
    int screenWidth = -1, screenHeight = -1; // the screen the layout assumes (-1: none known)
    TRect calendar;                        // darkened under, drawn on later (with the agenda's box)
    Shade shade;                           // applied under the calendar as rows come; with keep 1 the
                                           // rows stay as they are, to be shaded once the box is in
    Shade style = Shade::none();             // applied to the whole picture first (darkStyleShade for
                                           // the desktop's dark style)
    friend bool operator==(const StreamLayout &, const StreamLayout &) = default;
};

// The whole picture of a wallpaper for the desktop's dark style: each colour byte at 60 %, so that
// a typical photograph (mean near the middle grey) lands near the dark greys of dark styles, while
// its bright parts stay well visible. One shade table, like the box's, in both routes.
inline constexpr Shade darkStyleShade{false, 0.6};

// Where finished wallpaper rows go.
class RowTarget {
public:
    virtual ~RowTarget() = default;
    // The pixels of wallpaper row y (32-bit, blue green red opaque), valid until done(y).
    virtual std::uint32_t *row(std::int64_t y) = 0;
    // Row y is final. Rows are done top first, each once.
    virtual void done(std::int64_t y) = 0;
};

// Every row of the wallpaper, top first, into target: black around the picture, the fitted
// picture darkened under the calendar. threaded: decode on a second thread. Throws what the
// decoder throws.
void composeRows(RowDecoder &decoder, RowTarget &target, const StreamLayout &layout, bool threaded);

// Several wallpapers of one picture in one pass: every row is decoded once and resampled once for
// each size the picture is drawn at. Each target gets exactly what composeRows gives it alone.
struct RowOutput {
    RowTarget *target;
    StreamLayout layout;
};
void composeRows(RowDecoder &decoder, const std::vector<RowOutput> &outputs, bool threaded);

// One of the bitmap files a BitmapComposer writes.
struct BitmapOutput {
    StreamLayout layout;
    std::string bmpPath;
    fileio::FileKind kind = fileio::FileKind::Wallpaper; // the wallpaper's, or a file the user named
};

// A wallpaper composed straight into its bitmap file, without the whole wallpaper ever in memory.
// The constructor starts the work on other threads; the caller draws the calendar onto the band
// when it is ready, then completes.
class BitmapComposer {
public:
    BitmapComposer(const std::string &picture, const StreamLayout &layout, const std::string &bmpPath,
                   fileio::FileKind kind = fileio::FileKind::Wallpaper);
    // Several files from one decoding of the picture; the methods below that take an output
    // number speak of outputs[output].
    BitmapComposer(const std::string &picture, const std::vector<BitmapOutput> &outputs);
    ~BitmapComposer(); // an uncompleted composition leaves no file behind
    BitmapComposer(const BitmapComposer &) = delete;
    BitmapComposer &operator=(const BitmapComposer &) = delete;

    const std::string &picture() const;
    std::size_t outputCount() const;
    const std::string &bmpPath(std::size_t output = 0) const;
    fileio::FileKind kind(std::size_t output = 0) const;
    const StreamLayout &layout(std::size_t output = 0) const;
    // False when the picture has no row decoder (other formats, damaged headers): nothing was
    // started, and the caller composes the whole picture instead.
    bool streaming() const;
    // The pixels the calendar can touch, clipped to the wallpaper.
    PixelArea area(std::size_t output = 0) const;
    // Waits until the rows under the calendar are in, and returns them: area().width x
    // area().height pixels of 32 bits, rows 4 * area().width bytes apart. Null when there is
    // nothing to draw on (empty area, or the composition has failed).
    std::uint8_t *waitForBand(std::size_t output = 0);
    // The calendar is drawn on the band: it goes into the file.
    void bandDrawn(std::size_t output = 0);
    // Waits for the rest, flushes the files and puts each in place. Returns false when the picture
    // turned out to be damaged (nothing is written; the whole-picture route says what is wrong).
    // Throws BmpWriteError when the file cannot be written, std::bad_alloc and the like.
    bool complete();

private:
    struct Output;
    struct State;
    std::unique_ptr<State> state_;
};
