#include "settings/Config.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariant>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

ConfigRecord Config;

const char *const productName = "Pellucarion Diri";
const char *const productVersion = "1.0";
const std::string productTitle = std::string(productName) + " " + productVersion;
const char *const organizationName = "Brastelmark Group";
const char *const settingsFileName = "pellucarionlite.cfg";
const char *const wallpaperFileName = "Pellucarion.bmp";
// Shown on the options window's policy button, translated there.
const std::array<const char *, 5> policyCaptions = {
    QT_TRANSLATE_NOOP("Twall", "Never Change - Use Current Image"), QT_TRANSLATE_NOOP("Twall", "Change On Startup"),
    QT_TRANSLATE_NOOP("Twall", "Change Every 30 min"),              QT_TRANSLATE_NOOP("Twall", "Change Every Hour"),
    QT_TRANSLATE_NOOP("Twall", "Change Every 6 hours"),
};

namespace {

const char settingsMagic[16] = "**PELLUC_DIRI**"; // 15 characters and the NUL

// Offsets of the fixed layout; integers little-endian, no gaps.
constexpr int offMagic = 0;
constexpr int offCollectionDir = 16;
constexpr int offChangePolicy = 266;
constexpr int offCurrentImage = 270;
constexpr int offStretch = 520;
constexpr int offInstallDay = 524;
constexpr int offInstallMonth = 528;
constexpr int offInstallYear = 532;

std::string homeDirectory()
{
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

std::string executableDirectory()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return ".";
    return exe.parent_path().string();
}

// Reads the whole file, at most `limit` bytes. A directory, a FIFO or a device is not a
// settings file: it counts as missing, and opening never blocks on it.
bool readSmallFile(const std::string &path, std::string &out, std::size_t limit)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    out.clear();
    char buf[1024];
    while (out.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

std::int32_t getInt(const std::string &data, int offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.data() + offset);
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                                     | std::uint32_t(p[3]) << 24);
}

void putInt(char *p, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A field's string ends at its first NUL; the reader never looks past the field.
std::string getString(const std::string &data, int offset)
{
    const char *p = data.data() + offset;
    return std::string(p, strnlen(p, settingsStringField));
}

// A value that does not fit is stored empty: cut short it would name another file.
void putString(char *p, const std::string &value)
{
    if (value.size() < static_cast<std::size_t>(settingsStringField) && value.find('\0') == std::string::npos)
        std::memcpy(p, value.data(), value.size());
}

bool has(const std::string &data, int offset, int size) { return data.size() >= std::size_t(offset + size); }

bool makeDirectories(const std::string &dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

bool writeAll(int fd, const char *p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

// Writes a temporary file beside the target and renames it over the target, so a reader sees the
// old file or the new one, never a part; on any failure the old file stays.
bool replaceFileAtomically(const std::string &path, const char *data, std::size_t size)
{
    const std::string dir = std::filesystem::path(path).parent_path().string();
    if (!dir.empty() && !makeDirectories(dir))
        return false;
    std::string tmpl = path + ".XXXXXX";
    int fd = mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = writeAll(fd, data, size) && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(tmpl.c_str());
    return ok;
}

} // namespace

std::string dataDirectory()
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : homeDirectory() + "/.local/share";
    return base + "/pellucarion-diri";
}

std::string settingsFilePath() { return dataDirectory() + "/" + settingsFileName; }
std::string wallpaperFilePath() { return dataDirectory() + "/" + wallpaperFileName; }

std::string defaultInstallDir()
{
    return (std::filesystem::path(executableDirectory()) / ".." / "share" / "pellucarion-diri")
        .lexically_normal()
        .string();
}

std::string joinPath(const std::string &dir, const std::string &name) { return dir + "/" + name; }

void ConfigRecord::load() { loadFrom(settingsFilePath()); }

bool ConfigRecord::save() const { return saveTo(settingsFilePath()); }

void ConfigRecord::loadFrom(const std::string &settingsFile)
{
    registryFailed = false;
    {
        QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
        const QVariant value = store.value(QStringLiteral("InstalledDir"));
        const auto type = value.typeId();
        if (type == QMetaType::QString || type == QMetaType::QByteArray) {
            installDir = value.toString().toLocal8Bit().toStdString();
        } else {
            registryFailed = true;
            installDir = defaultInstallDir();
        }
    }

    std::string data;
    if (!readSmallFile(settingsFile, data, settingsFileSize)) {
        collectionDir = joinPath(installDir, "Images");
        return;
    }
    if (!has(data, offMagic, 16) || std::memcmp(data.data() + offMagic, settingsMagic, 16) != 0)
        return;

    // A short file keeps the defaults of the fields it does not hold whole.
    if (has(data, offCollectionDir, settingsStringField))
        collectionDir = getString(data, offCollectionDir);
    if (has(data, offChangePolicy, 4)) {
        changePolicy = getInt(data, offChangePolicy);
        if (changePolicy < 0 || changePolicy >= policyCount)
            changePolicy = 0;
    }
    if (has(data, offCurrentImage, settingsStringField))
        currentImage = getString(data, offCurrentImage);
    if (has(data, offStretch, 4))
        stretch = data[offStretch] != 0;
    if (has(data, offInstallDay, 4))
        installDay = getInt(data, offInstallDay);
    if (has(data, offInstallMonth, 4))
        installMonth = getInt(data, offInstallMonth);
    if (has(data, offInstallYear, 4))
        installYear = getInt(data, offInstallYear);
}

bool ConfigRecord::saveTo(const std::string &settingsFile) const
{
    // A settings file this user may not read is left alone: replacing it would lose what it holds.
    if (::access(settingsFile.c_str(), F_OK) == 0 && ::access(settingsFile.c_str(), R_OK) != 0)
        return false;
    char buf[settingsFileSize] = {};
    std::memcpy(buf + offMagic, settingsMagic, 16);
    putString(buf + offCollectionDir, collectionDir);
    putInt(buf + offChangePolicy, changePolicy);
    putString(buf + offCurrentImage, currentImage);
    buf[offStretch] = stretch ? 1 : 0;
    putInt(buf + offInstallDay, installDay);
    putInt(buf + offInstallMonth, installMonth);
    putInt(buf + offInstallYear, installYear);
    return replaceFileAtomically(settingsFile, buf, sizeof buf);
}
