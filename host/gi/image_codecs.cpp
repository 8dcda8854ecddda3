/*
 * Answers the system's image calls by passing them to the host's picture file functions and
 * turning the outcome into a status code. A caller lists the encoders, takes a class id from that
 * list and hands it back when saving, where it is matched to its encoder again. Loading allocates
 * a GpImage that belongs to the caller until GdipDisposeImage deletes it.
 */
#include "host/gi/image_codecs.h"

#include <cstring>
#include <memory>
#include <string>

#include "host/base/file.h"

namespace {
// Each encoder's class id: the host's own, told apart by the first field.
CLSID encoderId(std::size_t index) {
  // Index 1, the JPEG entry, gets 0x557CF401 as its first field, so reordering the encoder table
  // changes the ids.
  return {0x557CF400u + static_cast<std::uint32_t>(index), 0x1A04, 0x11D3,
          {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

// Rebuilds the id of one encoder after another and compares, so no second table has to be kept in
// step; an id from elsewhere gives null.
const AcGiPictureEncoder* encoderOf(const CLSID& id) {
  const auto& encoders = acgiPictureEncoders();
  for (std::size_t i = 0; i < encoders.size(); ++i)
    if (encoderId(i) == id) return &encoders[i];
  return nullptr;
}

// The one long value of a parameter, or false when it does not carry one.
bool longValue(const EncoderParameter& parameter, long& value) {
  if (parameter.Type != EncoderParameterValueTypeLong || parameter.NumberOfValues < 1 ||
      !parameter.Value)
    return false;
  value = *static_cast<const ULONG*>(parameter.Value);
  return true;
}
}  // namespace

const GUID EncoderQuality = {0x1D5BE4B5u, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};
const GUID EncoderCompression = {0xE09D739Du, 0xCCD4, 0x44EE, {0x8E, 0xBA, 0x3F, 0xBF, 0x8B, 0xE4, 0xFC, 0x58}};

bool operator==(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

GpStatus GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput*, void*) {
  if (!token) return InvalidParameter;
  *token = 1;
  return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

GpStatus GdipGetImageEncodersSize(UINT* count, UINT* size) {
  if (!count || !size) return InvalidParameter;
  *count = static_cast<UINT>(acgiPictureEncoders().size());
  *size = *count * static_cast<UINT>(sizeof(ImageCodecInfo));
  return Ok;
}

GpStatus GdipGetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders) {
  const auto& installed = acgiPictureEncoders();
  // The count must match exactly, while the buffer may be larger than needed.
  if (!encoders || count != installed.size() || size < count * sizeof(ImageCodecInfo))
    return InvalidParameter;
  for (std::size_t i = 0; i < installed.size(); ++i)
    encoders[i] = {encoderId(i), L"Built-in image codec", installed[i].description,
                   installed[i].extensions, installed[i].mimeType};
  return Ok;
}

GpStatus GdipLoadImageFromFileICM(const wchar_t* path, GpImage** image) {
  if (!path || !image) return InvalidParameter;
  *image = nullptr;
  // Held here until decoding succeeds, so both failure returns free it and leave *image null.
  auto loaded = std::make_unique<GpImage>();
  std::string bytes;
  if (!readWholeFile(path, bytes)) return FileNotFound;
  if (!acgiDecodePicture(bytes, loaded->picture)) return UnknownImageFormat;
  *image = loaded.release();
  return Ok;
}

GpStatus GdipSaveImageToFile(GpImage* image, const wchar_t* path, const CLSID* encoder,
                             const EncoderParameters* parameters) {
  if (!image || !path || !encoder) return InvalidParameter;
  const AcGiPictureEncoder* found = encoderOf(*encoder);
  if (!found) return InvalidParameter;
  AcGiPictureEncoding encoding;
  encoding.format = found->format;
  // The quality when the caller passes none; it replaces the 90 that AcGiPictureEncoding starts
  // with.
  encoding.jpegQuality = 75;
  encoding.tiffLzw = true;
  for (UINT i = 0; parameters && i < parameters->Count; ++i) {
    const EncoderParameter& parameter = parameters->Parameter[i];
    long value = 0;
    // A parameter with an unknown id is ignored, but it must still carry a long value or the save
    // is refused.
    if (!longValue(parameter, value)) return InvalidParameter;
    if (parameter.Guid == EncoderQuality) {
      if (value < 0 || value > 100) return InvalidParameter;
      // Callers may ask for 0, but the encoding's range starts at 1.
      encoding.jpegQuality = value == 0 ? 1 : static_cast<int>(value);
    } else if (parameter.Guid == EncoderCompression) {
      if (value != EncoderValueCompressionLZW && value != EncoderValueCompressionNone)
        return InvalidParameter;
      // Accepted with any format, though acgiEncodePicture reads it for TIFF alone.
      encoding.tiffLzw = value == EncoderValueCompressionLZW;
    }
  }
  return acgiWritePicture(path, image->picture, encoding) ? Ok : Win32Error;
}

GpStatus GdipDisposeImage(GpImage* image) {
  delete image;
  return Ok;
}
