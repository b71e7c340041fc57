/*
 * Keeps the program's settings in two places and knows where its files live. A fixed-layout binary
 * file in the data directory holds the collection folder, change policy, current picture, stretch
 * flag and installation date; loadFrom reads it field by field and saveTo writes the whole record
 * at once. Named options and the install folder come from QSettings, written one key at a time by
 * saveOption and saveValue. loadFrom reads the install folder first because a missing binary file
 * defaults the collection to a folder inside it.
 */
#include "settings/Config.h"

#include "fileio/AtomicFile.h"
#include "fileio/FileRecord.h"
#include "fileio/Io.h"
#include "fileio/TempFiles.h"
#include "settings/Options.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QVariant>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

ConfigRecord Config;

const char *const productName = product::name;
const char *const productVersion = product::version;
const std::string productTitle = std::string(productName) + " " + productVersion;
const char *const organizationName = product::organization;
const char *const settingsFileName = product::settingsFileName;
const char *const wallpaperFileName = product::wallpaperFileName;
const char *const monitorRecordFileName = product::monitorRecordFileName;
const char *const wallpaperRecordFileName = product::wallpaperRecordFileName;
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
// Each string field ends where the next offset begins, 250 bytes on; the integers take 4 bytes
// each.
constexpr int offCollectionDir = 16;
constexpr int offChangePolicy = 266;
constexpr int offCurrentImage = 270;
// Stretch occupies a 4-byte slot, but only its first byte is written or read.
constexpr int offStretch = 520;
constexpr int offInstallDay = 524;
constexpr int offInstallMonth = 528;
constexpr int offInstallYear = 532;

std::string homeDirectory()
{
    // HOME wins when set and non-empty, then the password database entry, and /tmp as a last
    // resort.
    if (const char *home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd *pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

std::string executableDirectory()
{
    std::error_code ec;
    // /proc/self/exe is Linux's link to the running executable; when it cannot be read, "." is
    // returned.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return ".";
    return exe.parent_path().string();
}

std::int32_t getInt(const std::string &data, int offset)
{
    const auto *p = reinterpret_cast<const unsigned char *>(data.data() + offset);
    // Example: bytes 2C 01 00 00 give 0x12C = 300; building the value unsigned keeps the shifts
    // defined, and the final cast brings back negative values.
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                                     | std::uint32_t(p[3]) << 24);
}

void putInt(char *p, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    // The inverse of getInt: 300 is written as 2C 01 00 00, lowest byte first.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A field's string ends at its first NUL; the reader never looks past the field.
std::string getString(const std::string &data, int offset)
{
    const char *p = data.data() + offset;
    // strnlen stops at the field width, so a field with no NUL yields all of its bytes and nothing
    // beyond.
    return std::string(p, strnlen(p, settingsStringField));
}

// A value that does not fit is stored empty: cut short it would name another file.
void putString(char *p, const std::string &value)
{
    // The buffer arrives zeroed, so a value strictly shorter than the field keeps a NUL after it;
    // a value with an embedded NUL is refused, since it would read back cut short.
    if (value.size() < static_cast<std::size_t>(settingsStringField) && value.find('\0') == std::string::npos)
        std::memcpy(p, value.data(), value.size());
}

// Whether the data holds size bytes starting at offset; a file cut off in the middle of a field
// fails for that field.
bool has(const std::string &data, int offset, int size) { return data.size() >= std::size_t(offset + size); }

// The InstalledDir setting as QSettings looks for it (this program's file, then the
// organisation's, then the system's), or nothing when it is missing or not a text. A value
// edited by hand is taken whole: QSettings would split it at a ',' or cut it at a ';'.
std::optional<std::string> installedDirSetting()
{
    const QString key = QString::fromLatin1(settingskeys::installedDir);
    // User scope before system scope, and the application's own file before the organisation-wide
    // one (the empty application name); with fallbacks off, each store reads only its own file.
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope}) {
        for (const QString &application : {QString::fromUtf8(productName), QString()}) {
            QSettings store(QSettings::NativeFormat, scope, QString::fromUtf8(organizationName), application);
            store.setFallbacksEnabled(false);
            // The first store holding the key decides the result; later stores are not consulted,
            // even when it holds something unusable.
            if (!store.contains(key))
                continue;
            const std::optional<std::string> raw =
                settingsfile::rawIniValue(QFile::encodeName(store.fileName()).toStdString(), key.toStdString());
            // Quotes, escapes and typed values (@...) are Qt's own writing: Qt reads them right.
            if (raw && (raw->empty() || ((*raw)[0] != '"' && (*raw)[0] != '@' && raw->find('\\') == std::string::npos)))
                return *raw;
            const QVariant value = store.value(key);
            const auto type = value.typeId();
            // Anything but text, such as a number or a list, counts as missing.
            if (type == QMetaType::QString || type == QMetaType::QByteArray)
                return value.toString().toLocal8Bit().toStdString();
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

std::string dataDirectory()
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require absolute paths.
    std::string base = (xdg && xdg[0] == '/') ? std::string(xdg) : homeDirectory() + "/.local/share";
    return base + "/" + product::dataFolder;
}

std::string settingsFilePath() { return dataDirectory() + "/" + settingsFileName; }
std::string wallpaperFilePath() { return dataDirectory() + "/" + wallpaperFileName; }

std::string defaultInstallDir()
{
    // Example: an executable in /usr/bin gives /usr/share followed by the folder name.
    return (std::filesystem::path(executableDirectory()) / ".." / "share" / "pellucarion-diri")
        .lexically_normal()
        .string();
}

std::string joinPath(const std::string &dir, const std::string &name) { return dir + "/" + name; }

void ConfigRecord::load() { loadFrom(settingsFilePath()); }

bool ConfigRecord::save() const { return saveTo(settingsFilePath()); }

void ConfigRecord::loadFrom(const std::string &settingsFile)
{
    // registryFailed records that the install folder came from the default, not from a setting.
    registryFailed = false;
    if (std::optional<std::string> dir = installedDirSetting()) {
        installDir = std::move(*dir);
    } else {
        registryFailed = true;
        installDir = defaultInstallDir();
    }
    // Options are loaded whether or not the binary file is readable.
    loadOptions();

    std::string data;
    if (!fileio::readFileHead(settingsFile, data, settingsFileSize)) {
        // With no readable file only the collection folder is set, to the Images folder inside
        // installDir; the other fields keep their values.
        collectionDir = joinPath(installDir, "Images");
        return;
    }
    // A file without the magic at its start is ignored as a whole.
    if (!has(data, offMagic, 16) || std::memcmp(data.data() + offMagic, settingsMagic, 16) != 0)
        return;

    // A short file keeps the defaults of the fields it does not hold whole.
    if (has(data, offCollectionDir, settingsStringField))
        collectionDir = getString(data, offCollectionDir);
    if (has(data, offChangePolicy, 4)) {
        changePolicy = getInt(data, offChangePolicy);
        // An unknown policy falls back to 0, the first caption.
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

void ConfigRecord::loadOptions()
{
    const QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    for (const OptionSetting *setting : optionSettings) {
        const QVariant value = store.value(QString::fromLatin1(setting->key));
        // Text that optionValue does not match (a negative index) and a missing key both fall back
        // to the setting's default.
        const int index = value.isValid() ? optionValue(*setting, value.toString().trimmed().toStdString()) : -1;
        setting->set(*this, index >= 0 ? index : defaultOptionIndex(*setting));
    }
    for (const ValueSetting *setting : valueSettings) {
        const QVariant value = store.value(QString::fromLatin1(setting->key));
        // A missing key clears the field to an empty string.
        this->*setting->field = value.isValid() ? valueSettingText(*setting, value.toString().toStdString()) : std::string();
    }
}

bool ConfigRecord::saveOption(const OptionSetting &setting) const
{
    QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    store.setValue(QString::fromLatin1(setting.key),
                   QString::fromLatin1(setting.words[std::size_t(optionIndex(setting, *this))]));
    store.sync();
    return store.status() == QSettings::NoError;
}

bool ConfigRecord::saveValue(const ValueSetting &setting) const
{
    QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    const std::string value = valueSettingText(setting, this->*setting.field);
    // An empty value removes the key, which reads back as missing and so as empty again.
    if (value.empty())
        store.remove(QString::fromLatin1(setting.key));
    else
        store.setValue(QString::fromLatin1(setting.key), QString::fromStdString(value));
    store.sync();
    return store.status() == QSettings::NoError;
}

bool ConfigRecord::saveTo(const std::string &settingsFile) const
{
    // Zero-filled first, so unwritten string bytes and the rest of the stretch slot come out as
    // NULs.
    char buf[settingsFileSize] = {};
    std::memcpy(buf + offMagic, settingsMagic, 16);
    putString(buf + offCollectionDir, collectionDir);
    putInt(buf + offChangePolicy, changePolicy);
    putString(buf + offCurrentImage, currentImage);
    buf[offStretch] = stretch ? 1 : 0;
    putInt(buf + offInstallDay, installDay);
    putInt(buf + offInstallMonth, installMonth);
    putInt(buf + offInstallYear, installYear);
    return fileio::replaceFile(settingsFile, buf, sizeof buf, fileio::FileKind::Settings);
}

void removeStaleTemporaryFiles()
{
    const std::string dir = dataDirectory();
    removeStaleTemporaries(dir, settingsFileName);
    removeStaleTemporaries(dir, wallpaperFileName);
    removeStaleTemporaries(dir, monitorRecordFileName);
    removeStaleTemporaries(dir, wallpaperRecordFileName);
    // Names listed in the monitor record file get their leftover temporaries removed as well.
    for (const std::string &name : fileio::readFileRecord(joinPath(dir, monitorRecordFileName)))
        removeStaleTemporaries(dir, name);
    // A settings file linked elsewhere is saved beside the file the link leads to.
    const std::filesystem::path target = fileio::followLinks(settingsFilePath());
    if (!target.empty() && target != std::filesystem::path(settingsFilePath()))
        removeStaleTemporaries(target.parent_path().string(), target.filename().string());
}
