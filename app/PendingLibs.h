#pragma once
// STUBS, to be replaced: stand-ins for the platform, wallpaper and compositor libraries, which are
// not on main yet. Each function names the library call that takes its place.

#include <QImage>
#include <QSize>

#include <string>
#include <vector>

namespace pending {

// platform: SingleInstanceLock — flock on $XDG_RUNTIME_DIR/NAME.lock (/tmp without it).
class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const char *name);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;
    // False when another process holds the lock.
    bool acquired() const { return acquired_; }

private:
    int fd_ = -1;
    bool acquired_ = true;
};

// platform: primaryScreenSize() — the primary screen in device pixels.
QSize primaryScreenSize();

// platform: createDesktopWallpaper()->set(path).
void setDesktopWallpaper(const std::string &bmpPath);

// wallpaper: the picture files of a directory (bare names, any order).
std::vector<std::string> listPictures(const std::string &dir);

// compositor: composeWallpaper(path, w, h, ctx) — here only the fitted picture, no calendar.
QImage composeWallpaper(const std::string &path, int width, int height, bool stretch);

// compositor: saveBmp — throws when the file cannot be written.
void saveBmp(const QImage &image, const std::string &path);

} // namespace pending
