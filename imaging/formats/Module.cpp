// The entry point pd_imaging looks up after loading this module.
#include "imaging/FormatModule.h"
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

namespace {

Picture decode(PictureFormat format, const std::uint8_t *data, std::size_t size)
{
    using namespace imaging_formats;
    switch (format) {
    case PictureFormat::Webp: return decodeWebp(data, size);
    case PictureFormat::Heif:
    case PictureFormat::Avif: return decodeHeif(formatName(format), data, size);
    case PictureFormat::Jxl: return decodeJxl(data, size);
    // For an unknown format, decode throws while openRows returns nullptr.
    default: throw DecoderError(DecoderError::UnknownFileType, "Unknown file type.");
    }
}

std::unique_ptr<RowDecoder> openRows(PictureFormat format, std::vector<std::uint8_t> &&bytes)
{
    using namespace imaging_formats;
    // Any std::exception thrown while opening becomes nullptr, so the caller gets no row decoder
    // instead of an exception.
    try {
        switch (format) {
        case PictureFormat::Webp: return openWebpRows(std::move(bytes));
        case PictureFormat::Heif:
        case PictureFormat::Avif: return openHeifRows(formatName(format), std::move(bytes));
        case PictureFormat::Jxl: return openJxlRows(std::move(bytes));
        default: return nullptr;
        }
    } catch (const std::exception &) {
        return nullptr;
    }
}

// Static storage, so the address handed out below stays valid for as long as the module is loaded.
const FormatModuleApi api{kFormatModuleAbi, decode, openRows};

} // namespace

// Unmangled and exported with default visibility, so the loader can find it by this exact name.
extern "C" __attribute__((visibility("default"))) const FormatModuleApi *pellucarionDiriFormats()
{
    return &api;
}
