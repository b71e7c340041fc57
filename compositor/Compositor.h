#pragma once
// Composing the calendar wallpaper: decode a picture, fit it onto a black canvas, darken it under
// the calendar and draw the month on top.

#include "calendar/Calendar.h"
#include "compositor/RowStream.h"
#include "imaging/Picture.h"

#include <QImage>
#include <QLocale>
#include <memory>
#include <string>
#include <vector>

struct ComposeContext {
    bool stretch = true;     // the stretch check box, read at the moment of composing
    CalendarContext calendar; // screen size, today, locale and font
    bool legible = false;     // Legibility=auto: the box's shade and the colours follow the picture
    bool dark = false;        // for the desktop's dark style: the whole picture at darkStyleShade,
                              // before the box is judged or darkened
};

// The context the program composes with: Config's calendar settings and font, plus the live
// values the caller reads (primary screen in device pixels, the local date, the user's locale).
ComposeContext composeContextFromConfig(const QSize &screen, const QDate &today, const QLocale &locale,
                                        bool stretch);

// How a picture of pictureWidth x pictureHeight lies on a width x height canvas (see fitPictureOn).
Fit fitPicture(std::int32_t pictureWidth, std::int32_t pictureHeight, int width, int height, bool stretch,
               const QSize &screen);

// The finished wallpaper of exactly width x height (Format_RGB32). Throws DecoderError when the
// file cannot be decoded (before any canvas is made), std::invalid_argument for a size below 1,
// std::bad_alloc / std::length_error when the pictures do not fit in memory.
QImage composeWallpaper(const std::string &path, int width, int height, const ComposeContext &context);

// Copies the whole picture onto canvas (Format_RGB32 or ARGB32) with its top-left pixel at (x, y),
// in strips of 8 columns through an Image; what falls outside the canvas is clipped. Returns the
// number of strips transferred (strips wholly outside the canvas are skipped).
int blitPicture(const Picture &picture, QImage &canvas, int x, int y);

constexpr int blitStripWidth = 8;

// The same wallpaper as composeWallpaper, by the plain route: the whole picture decoded, resampled
// into a new picture, darkened, then transferred in strips. Every picture format takes it.
QImage composeWallpaperWhole(const std::string &path, int width, int height, const ComposeContext &context);
// The same from a picture decoded already, left as it is (a window that shows the wallpaper again
// and again, or several monitors, decode it once); without the calendar when calendar is false
// (nothing darkened either).
QImage composeDecodedWallpaper(const Picture &picture, int width, int height, const ComposeContext &context,
                               bool calendar = true);

// The calendar to draw on image, a part of a width x height wallpaper from origin on that holds
// the calendar's box unshaded: with context.legible the box is shaded as legibleChoice finds and
// the look is the one it chose; otherwise the box is shaded already and it is context.calendar,
// unless boxUnshaded says the box came as the picture is (a composition started before its box
// was known): then the box is darkened here as designed.
CalendarContext shadeCalendarBox(QImage &image, QPoint origin, int width, int height, const ComposeContext &context,
                                 bool boxUnshaded = false);

class RowDecoder;
// A Format_RGB32 canvas of width x height with uninitialised pixels, in huge pages where allowed.
QImage makeCanvas(int width, int height);
// Fills canvas (Format_RGB32) with what composeWallpaper has there before the calendar is drawn,
// taking the picture row by row from decoder: black, the fitted picture darkened under the
// calendar (left unshaded for shadeCalendarBox with context.legible). threaded: decode on a
// second thread. Throws what the decoder throws.
void composeStreamingInto(RowDecoder &decoder, QImage &canvas, const ComposeContext &context, bool threaded);

// Composes the wallpaper of picture straight into the 24-bit bitmap file at bmpPath, the same
// bytes as saveBmp(composeWallpaper(...)) gives, without ever holding the whole wallpaper:
// rows are written as they come and the calendar is drawn on its own rows meanwhile. bmpPath is
// replaced atomically. Throws what composeWallpaper throws, BmpWriteError when the file cannot be
// written; either way the old file stays.
// kind: the wallpaper's own file, or one the user named (the command line's output).
void composeWallpaperFile(const std::string &picture, int width, int height, const ComposeContext &context,
                          const std::string &bmpPath, fileio::FileKind kind = fileio::FileKind::Wallpaper);

// composeWallpaperFile in two steps, so that a caller can start the picture on its way before
// it has fonts: the constructor starts decoding and resampling on other threads and needs no
// QGuiApplication; finish() draws the calendar (text needs the QGuiApplication by then), waits
// for the rest and replaces the file. Errors of either step come out of finish().
class WallpaperFileComposer {
public:
    WallpaperFileComposer(const std::string &picture, int width, int height, const ComposeContext &context,
                          const std::string &bmpPath, fileio::FileKind kind = fileio::FileKind::Wallpaper);
    // Finishes a composition started without Qt (its layout must serve streamLayout's for
    // context: startedLayoutServes).
    WallpaperFileComposer(std::unique_ptr<BitmapComposer> started, const ComposeContext &context);
    ~WallpaperFileComposer();
    WallpaperFileComposer(const WallpaperFileComposer &) = delete;
    WallpaperFileComposer &operator=(const WallpaperFileComposer &) = delete;
    void finish();

private:
    std::unique_ptr<BitmapComposer> composer_;
    ComposeContext context_;
};

// The pixel layout of a width x height wallpaper composed with context.
StreamLayout streamLayout(int width, int height, const ComposeContext &context);
// Whether a composition started with layout started makes the wallpaper of layout wanted: the
// same, or one whose box came unshaded and holds the wanted box (the agenda's box before the
// calendars were read), shaded once it is in.
bool startedLayoutServes(const StreamLayout &started, const StreamLayout &wanted);

// One wallpaper of a set made from the same picture, such as one monitor's.
struct WallpaperFile {
    int width = 0, height = 0; // device pixels; also the screen the layout assumes
    bool calendar = true;      // false: the fitted picture alone, not darkened
    std::string bmpPath;
};

// Every file of the set, each exactly what composeWallpaperFile gives for a screen of its size
// (without the calendar where it has none), from one decoding of the picture. context gives
// everything but the screen. Each file is replaced atomically; throws what composeWallpaperFile
// throws, and std::invalid_argument for a size below 1 before anything is written.
void composeWallpaperFiles(const std::string &picture, const std::vector<WallpaperFile> &files,
                           const ComposeContext &context);
// One picture of size, black, with each of the bitmap files drawn at its place (clipped), for
// desktops that span one picture over every monitor. Replaced atomically; throws
// BmpWriteError, and std::runtime_error when a part cannot be read.
struct SpannedPart {
    std::string bmpPath;
    QPoint place;
};
void composeSpannedFile(const std::vector<SpannedPart> &parts, const QSize &size, const std::string &bmpPath);
// The context of one file of a set: context with the file's size as the screen.
ComposeContext contextForFile(const ComposeContext &context, const WallpaperFile &file);
