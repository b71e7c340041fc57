/*
 * Decodes a picture held in memory or in a file. detectFormat tests signatures in a fixed order,
 * and decodeMemory hands the bytes to the matching decoder; for JPEG, PNG, WebP and TIFF it then
 * turns the result by the orientation the same bytes declare. decodeFile reads a regular file
 * whole and passes it to decodeMemory. The imaging_detail helpers raise every failure as a
 * DecoderError with a code and a "Decoding <format>: " prefix, and allocateChecked gives decoders
 * their canvas once its sides and size pass the checks.
 */
#include "imaging/Decoder.h"

#include "fileio/Io.h"

#include "imaging/DecoderInternal.h"
#include "imaging/FormatModule.h"
#include "imaging/Orientation.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// what() holds only the message; the reason is kept apart so that errorText can place it after the
// message for the user.
DecoderError::DecoderError(int code, std::string message, std::string reason)
    : std::runtime_error("Decoder error: " + message + "\n"), code_(code), message_(std::move(message)),
      reason_(std::move(reason))
{
}

std::string errorText(const std::exception &e)
{
    // Anything that is not a DecoderError, or one with no reason, falls back to what().
    const auto *decoder = dynamic_cast<const DecoderError *>(&e);
    if (!decoder || decoder->reason().empty())
        return e.what();
    // This has the same shape as what() with the reason inserted before the newline, e.g. "Decoder
    // error: Opening a.png failed: No such file or directory\n".
    return "Decoder error: " + decoder->message() + ": " + decoder->reason() + "\n";
}

namespace imaging_detail {

// Every decoder failure is thrown from here. Because the header declares it [[noreturn]], callers
// such as allocateChecked and decodeMemory may end without a return.
void fail(int code, const std::string &message)
{
    throw DecoderError(code, message);
}

void damaged(const char *format, const std::string &message)
{
    fail(DecoderError::Damaged, std::string("Decoding ") + format + ": " + message);
}

void unsupported(const char *format, const std::string &message)
{
    fail(DecoderError::Unsupported, std::string("Decoding ") + format + ": " + message);
}

std::string asSentence(std::string message)
{
    // An empty message stays empty; "bad header" becomes "bad header.", and text already ending in
    // a full stop is left as it is.
    if (!message.empty() && message.back() != '.')
        message += '.';
    return message;
}

void truncated(const char *format)
{
    damaged(format, "Unexpected end of file.");
}

Picture allocateChecked(const char *format, std::int64_t w, std::int64_t h)
{
    // The checks run in order: a zero or negative side is damage (0 x 10 gives "Illegal picture
    // size 0 x 10."), then the size cap gives TooLarge, and only then is memory allocated.
    if (w <= 0 || h <= 0)
        damaged(format, "Illegal picture size " + std::to_string(w) + " x " + std::to_string(h) + ".");
    if (!Picture::sizeAllowed(w, h))
        fail(DecoderError::TooLarge, std::string("Decoding ") + format + ": The picture is too large (" +
                                         std::to_string(w) + " x " + std::to_string(h) +
                                         " pixels; at most 65535 pixels a side and 268435456 in all).");
    // A failed allocation is reported as TooLarge, the same as the cap, rather than escaping as
    // std::bad_alloc.
    try {
        return Picture::allocate(std::int32_t(w), std::int32_t(h));
    } catch (const std::bad_alloc &) {
        fail(DecoderError::TooLarge, std::string("Decoding ") + format + ": Out of memory for a " +
                                         std::to_string(w) + " x " + std::to_string(h) + " picture.");
    }
}

} // namespace imaging_detail

using namespace imaging_detail;

PictureFormat detectFormat(const std::uint8_t *d, std::size_t n)
{
    // at() yields -1 past the end, so that a short buffer can never satisfy a byte comparison.
    auto at = [&](std::size_t i) -> int { return i < n ? d[i] : -1; };
    if (n >= 2 && d[0] == 'B' && d[1] == 'M')
        return PictureFormat::Bmp;
    // TGA has no signature, so it is told by the header field ranges at bytes 1, 2, 7 and 16. It
    // is tested second, so any file of 17 bytes or more that passes these ranges is taken as TGA
    // before the later signatures are tried.
    if (n >= 17) {
        const int mapType = at(1), type = at(2), entry = at(7), depth = at(16);
        const bool typeOk = (type >= 0 && type <= 3) || (type >= 9 && type <= 11);
        const bool entryOk = entry == 0 || entry == 8 || entry == 15 || entry == 16 || entry == 24 || entry == 32;
        const bool depthOk = depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
        if ((mapType == 0 || mapType == 1) && typeOk && entryOk && depthOk)
            return PictureFormat::Tga;
    }
    if (n >= 4 && ((d[0] == 0x49 && d[1] == 0x49 && d[2] == 0x2A && d[3] == 0x00) ||
                   (d[0] == 0x4D && d[1] == 0x4D && d[2] == 0x00 && d[3] == 0x2A)))
        return PictureFormat::Tiff;
    // The newer formats have long signatures that no other format's file begins with; they are
    // tested before PICT, whose test looks at bytes in the middle of any file.
    if (const PictureFormat f = detectNewerFormat(d, n); f != PictureFormat::Unknown)
        return f;
    // n > 540 guarantees that the bytes tested at offset 522 exist.
    if (n > 540) {
        const std::uint8_t *v = d + 522;
        if ((v[0] == 0x00 && v[1] == 0x11 && v[2] == 0x02 && v[3] == 0xFF) ||
            (v[0] == 0x00 && v[1] == 0x11 && v[2] == 0x01) ||
            (v[0] == 0x11 && v[1] == 0x01 && v[2] == 0x01 && v[3] == 0x00))
            return PictureFormat::Pict;
    }
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF)
        return PictureFormat::Jpeg;
    if (n >= 4 && d[0] == 0x89 && d[1] == 0x50 && d[2] == 0x4E && d[3] == 0x47)
        return PictureFormat::Png;
    // The magic is accepted in either byte order. The little-endian words at 20 and 24 are the
    // offset and length of the embedded TIFF preview, and both must be nonzero, since that preview
    // is what gets decoded.
    if (n >= 28 && ((d[0] == 0xC5 && d[1] == 0xD0 && d[2] == 0xD3 && d[3] == 0xC6) ||
                    (d[0] == 0xC6 && d[1] == 0xD3 && d[2] == 0xD0 && d[3] == 0xC5))) {
        const std::uint32_t offset = d[20] | (d[21] << 8) | (d[22] << 16) | (std::uint32_t(d[23]) << 24);
        const std::uint32_t length = d[24] | (d[25] << 8) | (d[26] << 16) | (std::uint32_t(d[27]) << 24);
        if (offset != 0 && length != 0)
            return PictureFormat::Eps;
    }
    // Only byte 0 (0x0A) and byte 2 (1) are tested; byte 1 may hold any value.
    if (n >= 3 && d[0] == 0x0A && d[2] == 1)
        return PictureFormat::Pcx;
    return PictureFormat::Unknown;
}

const char *formatName(PictureFormat format)
{
    // These lowercase names fill the "Decoding <format>:" prefix of module errors; Unknown falls
    // through to "unknown".
    switch (format) {
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Tga: return "tga";
    case PictureFormat::Tiff: return "tiff";
    case PictureFormat::Pict: return "pict";
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Png: return "png";
    case PictureFormat::Eps: return "eps";
    case PictureFormat::Pcx: return "pcx";
    case PictureFormat::Webp: return "webp";
    case PictureFormat::Heif: return "heif";
    case PictureFormat::Avif: return "avif";
    case PictureFormat::Jxl: return "jxl";
    case PictureFormat::Unknown: break;
    }
    return "unknown";
}

Picture decodeMemory(const std::uint8_t *data, std::size_t size)
{
    // A null pointer with a nonzero size is treated as empty, so it fails below as an unknown file
    // type rather than being read.
    if (!data)
        size = 0;
    const PictureFormat format = detectFormat(data, size);
    // Upright as the file says; HEIF and JPEG XL are turned by their libraries.
    auto upright = [&](Picture picture) {
        return orientPicture(std::move(picture), declaredOrientation(format, memorySource(data, size), size));
    };
    switch (format) {
    case PictureFormat::Bmp: return decodeBmp(data, size);
    case PictureFormat::Tga: return decodeTga(data, size);
    case PictureFormat::Tiff:
        return orientPicture(decodeTiff(data, size),
                             tiffOrientationLeft(declaredOrientation(format, memorySource(data, size), size)));
    case PictureFormat::Pict: return decodePict(data, size);
    case PictureFormat::Jpeg: return upright(decodeJpeg(data, size));
    case PictureFormat::Png: return upright(decodePng(data, size));
    case PictureFormat::Eps: return decodeEps(data, size);
    case PictureFormat::Pcx: return decodePcx(data, size);
    case PictureFormat::Webp: return upright(decodeWithModule(format, data, size));
    case PictureFormat::Heif:
    case PictureFormat::Avif:
    case PictureFormat::Jxl: return decodeWithModule(format, data, size);
    case PictureFormat::Unknown: break;
    }
    // This is reached only for Unknown.
    fail(DecoderError::UnknownFileType, "Unknown file type.");
}

Picture decodeFile(const std::string &path)
{
    const std::string openFailed = "Opening " + path + " failed";
    // Whole files are read into memory; the size cap keeps a huge one from exhausting it.
    const fileio::ReadFile f = fileio::openRegularFile(path);
    // Refused kinds and oversized files get their own code and text; only the remaining open
    // failures carry the system's reason through strerror.
    if (f.error() == fileio::ReadFile::Error::NotRegular)
        fail(DecoderError::OpenFailed, openFailed + ": not a regular file.");
    if (f.error() == fileio::ReadFile::Error::TooLarge)
        fail(DecoderError::TooLarge, openFailed + ": the file is too large.");
    if (!f)
        throw DecoderError(DecoderError::OpenFailed, openFailed, std::strerror(f.systemError()));

    std::vector<std::uint8_t> bytes;
    try {
        // Sizing the buffer to the reported file size can throw std::bad_alloc, which is reported
        // as TooLarge.
        bytes.resize(std::size_t(f.size()));
    } catch (const std::bad_alloc &) {
        fail(DecoderError::TooLarge, openFailed + ": out of memory.");
    }
    std::size_t got = 0;
    if (!fileio::readFull(f.fd(), bytes.data(), bytes.size(), got))
        throw DecoderError(DecoderError::OpenFailed, openFailed, std::strerror(errno));
    bytes.resize(got); // the file shrank meanwhile: decode what is there
    return decodeMemory(bytes.data(), bytes.size());
}
