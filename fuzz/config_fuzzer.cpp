// Loads arbitrary bytes as the settings file. Any content must load without a fault, and what was
// loaded must survive a save and a second load unchanged.
#include "settings/Config.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string scratchDir()
{
    static std::string dir = [] {
        // tmpfs when there is one: the save syncs the file, which is slow on a disk.
        char tmpl[] = "/dev/shm/pd-config-fuzz.XXXXXX";
        if (!mkdtemp(tmpl))
            std::abort();
        // QSettings reads the installation directory from here, not from the user's files.
        setenv("XDG_CONFIG_HOME", tmpl, 1);
        return std::string(tmpl);
    }();
    return dir;
}

bool sameStored(const ConfigRecord &a, const ConfigRecord &b)
{
    return a.collectionDir == b.collectionDir && a.changePolicy == b.changePolicy &&
           a.currentImage == b.currentImage && a.stretch == b.stretch && a.installDay == b.installDay &&
           a.installMonth == b.installMonth && a.installYear == b.installYear;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string in = scratchDir() + "/in.cfg";
    const std::string out = scratchDir() + "/out.cfg";
    FILE *f = std::fopen(in.c_str(), "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);

    ConfigRecord first;
    first.loadFrom(in);
    if (first.changePolicy < 0 || first.changePolicy >= policyCount)
        std::abort();
    // A field is read within its 250 bytes; one without a terminator gives all 250, which the save
    // then stores empty (cut short it would name another file).
    if (first.collectionDir.size() > std::size_t(settingsStringField) ||
        first.currentImage.size() > std::size_t(settingsStringField))
        std::abort();
    for (std::string *field : {&first.collectionDir, &first.currentImage})
        if (field->size() == std::size_t(settingsStringField))
            field->clear();
    if (!first.saveTo(out))
        std::abort();
    ConfigRecord second;
    second.loadFrom(out);
    if (!sameStored(first, second))
        std::abort();
    return 0;
}
