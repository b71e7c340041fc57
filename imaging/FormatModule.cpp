/*
 * Recognises the formats decoded by a separately loaded module (WebP, JPEG XL, and HEIF or AVIF by
 * their ftyp brands) and forwards their decoding to it. loaded() loads the module once per process
 * through std::call_once and keeps either its API table or the error text. decodeWithModule turns
 * a load failure into an Unsupported error that carries that text, while openModuleRows returns
 * null instead.
 */
#include "imaging/FormatModule.h"

#include "fileio/InstalledFiles.h"
#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"

#include <cstring>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

bool brandIs(const std::uint8_t *b, const char *name)
{
    // This compares exactly four bytes, so the caller must guarantee that four bytes are readable
    // at b.
    return std::memcmp(b, name, 4) == 0;
}

struct Loaded {
    const FormatModuleApi *api = nullptr;
    std::string error;
};

const Loaded &loaded()
{
    static Loaded result;
    static std::once_flag once;
    // Both success and failure are cached: a module that failed to load is not tried again, and
    // later calls report the same error.
    std::call_once(once, [] {
        // Never unloaded: its row decoders and pictures may outlive any caller.
        using Entry = const FormatModuleApi *(*)();
        const auto entry =
            reinterpret_cast<Entry>(fileio::installedModuleEntry(PD_FORMATS_MODULE, "pellucarionDiriFormats", result.error));
        if (!entry)
            return;
        const FormatModuleApi *api = entry();
        // A null table, or one built with a different ABI number, is rejected rather than called
        // through.
        if (!api || api->abi != kFormatModuleAbi) {
            result.error = fileio::installedFile(PD_FORMATS_MODULE) + " is of another build";
            return;
        }
        result.api = api;
    });
    return result;
}

} // namespace

PictureFormat detectNewerFormat(const std::uint8_t *d, std::size_t n)
{
    if (n >= 12 && std::memcmp(d, "RIFF", 4) == 0 && std::memcmp(d + 8, "WEBP", 4) == 0)
        return PictureFormat::Webp;
    if (n >= 2 && d[0] == 0xFF && d[1] == 0x0A)
        return PictureFormat::Jxl;
    // This is the 12-byte container signature; the two-byte test above covers a bare codestream.
    if (n >= 12 && std::memcmp(d, "\0\0\0\x0CJXL \r\n\x87\n", 12) == 0)
        return PictureFormat::Jxl;
    if (n >= 16 && std::memcmp(d + 4, "ftyp", 4) == 0) {
        const std::size_t boxSize = (std::size_t(d[0]) << 24) | (std::size_t(d[1]) << 16) | (std::size_t(d[2]) << 8) | d[3];
        // A box shorter than 16 bytes cannot hold its size, type, major brand and minor version.
        if (boxSize < 16)
            return PictureFormat::Unknown;
        const std::size_t end = std::min(boxSize, n);
        bool heif = false;
        // The major brand, then the compatible brands after the minor version.
        for (std::size_t at = 8; at + 4 <= end; at += at == 8 ? 8 : 4) {
            const std::uint8_t *b = d + at;
            // An AVIF brand returns at once, even after a HEIF brand; HEIF is decided only once
            // the whole list has been scanned.
            if (brandIs(b, "avif") || brandIs(b, "avis"))
                return PictureFormat::Avif;
            if (brandIs(b, "heic") || brandIs(b, "heix") || brandIs(b, "heim") || brandIs(b, "heis") ||
                brandIs(b, "hevc") || brandIs(b, "hevx") || brandIs(b, "hevm") || brandIs(b, "hevs") ||
                brandIs(b, "mif1") || brandIs(b, "msf1"))
                heif = true;
        }
        if (heif)
            return PictureFormat::Heif;
    }
    return PictureFormat::Unknown;
}

Picture decodeWithModule(PictureFormat format, const std::uint8_t *data, std::size_t size)
{
    const Loaded &m = loaded();
    if (!m.api)
        imaging_detail::unsupported(formatName(format), "Cannot load the decoder (" + m.error + ").");
    return m.api->decode(format, data, size);
}

std::unique_ptr<RowDecoder> openModuleRows(PictureFormat format, std::vector<std::uint8_t> &&bytes)
{
    const Loaded &m = loaded();
    // Unlike decodeWithModule, a module that could not be loaded yields null here instead of an
    // error.
    return m.api ? m.api->openRows(format, std::move(bytes)) : nullptr;
}
