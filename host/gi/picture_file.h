// Picture files in the common raster formats, read and written through the host's one image
// library; the pixels are those of the image primitive (0xAARRGGBB, rows from the top).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/gi/image.h"

struct AcGiPicture {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint32_t> pixels;

  // The picture as the image primitive takes it; valid while this picture lives unchanged.
  AcGiImageBGRA32 view() const { return {width, height, pixels.data()}; }
};

enum class AcGiPictureFormat { kJpeg, kTiff, kGif, kPng, kBmp };

// How a picture is written: JPEG quality 1 to 100, TIFF with LZW or without compression.
struct AcGiPictureEncoding {
  AcGiPictureFormat format = AcGiPictureFormat::kPng;
  int jpegQuality = 90;
  bool tiffLzw = true;
  double dotsPerInch = 0;  // the resolution the file names; 0 names none
};

// An installed encoder, listed by the MIME type callers look it up with.
struct AcGiPictureEncoder {
  const wchar_t* mimeType;     // "image/jpeg"
  const wchar_t* description;  // "JPEG"
  const wchar_t* extensions;   // "*.JPG;*.JPEG;*.JPE;*.JFIF"
  AcGiPictureFormat format;
};
const std::vector<AcGiPictureEncoder>& acgiPictureEncoders();

// The format a file's first bytes announce; false when they are none of the five.
bool acgiSniffPictureFormat(const std::string& bytes, AcGiPictureFormat& format);

// Reads a JPEG, TIFF, GIF, PNG or BMP file (by its content, not its name) with its embedded
// colour profile applied, so the pixels are sRGB. False with the reason when it cannot.
bool acgiReadPicture(const wchar_t* path, AcGiPicture& picture, std::wstring* why = nullptr);
// The same from the bytes of a file.
bool acgiDecodePicture(const std::string& bytes, AcGiPicture& picture, std::wstring* why = nullptr);

// Writes the picture through a temporary file renamed over the target, so a failure leaves an
// existing file as it was. GIF reduces the colours to a palette of at most 256.
bool acgiWritePicture(const wchar_t* path, const AcGiPicture& picture,
                      const AcGiPictureEncoding& encoding, std::wstring* why = nullptr);
// The file's bytes as they would be written.
bool acgiEncodePicture(const AcGiPicture& picture, const AcGiPictureEncoding& encoding,
                       std::string& bytes, std::wstring* why = nullptr);
