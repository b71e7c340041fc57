/*
 * Provides the platform helpers the application uses: a per-user single-instance lock, the primary
 * screen size in device pixels, the picture files of a directory, a picture composed onto a black
 * canvas, and an image written as BMP. Unreadable pictures and unwritable files throw
 * std::runtime_error; an unopenable directory yields an empty list.
 */
#include "app/PendingLibs.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cctype>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace pending {

SingleInstanceLock::SingleInstanceLock(const char *name)
{
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = std::string(runtime && *runtime ? runtime : "/tmp") + "/" + name + ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Only a lock held elsewhere (EWOULDBLOCK) clears acquired_; the lock lasts while fd_ is open
    // and goes when the destructor closes it.
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        acquired_ = false;
}

SingleInstanceLock::~SingleInstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QSize primaryScreenSize()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s)
        return {1024, 768};
    // Logical geometry times the pixel ratio: 1280 x 720 at ratio 1.5 gives 1920 x 1080.
    return s->geometry().size() * s->devicePixelRatio();
}

void setDesktopWallpaper(const std::string &) {}

std::vector<std::string> listPictures(const std::string &dir)
{
    static const char *const extensions[] = {"png", "tga", "tiff", "jpeg", "jfif", "pcx", "bmp", "jpg"};
    std::vector<std::string> names;
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return names;
    while (dirent *e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const auto dot = name.rfind('.');
        if (dot == std::string::npos)
            continue;
        std::string ext = name.substr(dot + 1);
        for (char &c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char *x : extensions)
            if (ext == x)
                names.push_back(name);
    }
    ::closedir(d);
    return names;
}

QImage composeWallpaper(const std::string &path, int width, int height, bool stretch)
{
    QImage picture(QFile::decodeName(path.c_str()));
    if (picture.isNull())
        throw std::runtime_error("Cannot read the picture " + path);
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter p(&canvas);
    if (stretch) {
        p.drawImage(QRect(0, 0, width, height), picture);
    } else {
        // The picture keeps its size relative to the screen: a 1920-wide picture on a 1920-wide
        // screen, drawn into a 640-wide canvas, becomes 640 wide and is then centred.
        const QImage scaled = picture.scaled(picture.width() * width / std::max(1, primaryScreenSize().width()),
                                             picture.height() * height / std::max(1, primaryScreenSize().height()));
        p.drawImage((width - scaled.width()) / 2, (height - scaled.height()) / 2, scaled);
    }
    return canvas;
}

void saveBmp(const QImage &image, const std::string &path)
{
    std::error_code ec;
    // The error code keeps a failed directory creation from throwing here; the save below then
    // fails instead.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!image.save(QFile::decodeName(path.c_str()), "BMP"))
        throw std::runtime_error("Cannot write the wallpaper file " + path);
}

} // namespace pending
