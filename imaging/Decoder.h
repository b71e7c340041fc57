#pragma once
// Decoding a picture file of any supported format into a Picture (see Picture.h).
//
// The format is told by the content, tested in this order: BMP, TGA, TIFF, WebP, HEIF (HEIC and
// AVIF), JPEG XL, Macintosh PICT, JPEG, PNG, the TIFF preview of an EPS file, PCX. Anything else
// fails with "Unknown file type.". Every failure throws DecoderError; a damaged or truncated file
// is an error, never a crash. The picture comes out upright: the orientation the file declares
// (see Orientation.h) is applied.

#include "imaging/Picture.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

class DecoderError : public std::runtime_error {
public:
    enum Code {
        OpenFailed = 1,     // missing, unreadable or not a regular file
        UnknownFileType,    // the content matches no format
        Damaged,            // the content is truncated or inconsistent
        Unsupported,        // a valid file of a variant we do not read
        TooLarge,           // beyond Picture's size cap
    };

    // what() is "Decoder error: " + message + "\n".
    DecoderError(int code, std::string message, std::string reason = {});
    int code() const { return code_; }
    const std::string &message() const { return message_; }
    // The system's word on a file that could not be read ("No such file or directory"), or empty.
    const std::string &reason() const { return reason_; }

private:
    int code_;
    std::string message_;
    std::string reason_;
};

// e.what(), with a decoder error's reason after its message: for the lines the user reads. (what()
// itself stays the decoder's own words, which the program's exception display shows.)
std::string errorText(const std::exception &e);

enum class PictureFormat { Unknown, Bmp, Tga, Tiff, Pict, Jpeg, Png, Eps, Pcx, Webp, Heif, Avif, Jxl };

// The format the content belongs to, by the signature tests above (Unknown when none matches).
PictureFormat detectFormat(const std::uint8_t *data, std::size_t size);
const char *formatName(PictureFormat format);

// path is taken as file-system bytes. Throws "Opening <path> failed" when the file cannot be read;
// FIFOs, devices and directories are refused without blocking.
Picture decodeFile(const std::string &path);
Picture decodeMemory(const std::uint8_t *data, std::size_t size);
