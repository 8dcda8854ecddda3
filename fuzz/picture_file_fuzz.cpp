// Fuzzes the picture reader: the first byte chooses the signature put before the rest, so that
// the fuzzer reaches each format's decoder; a picture that reads is encoded again as PNG.
#include <cstdint>
#include <string>

#include <magick/api.h>

#include "host/gi/picture_file.h"

// A few bytes can declare a picture of hundreds of millions of pixels, which the reader rightly
// accepts; here the image library is held to 16 million so that the fuzzer stays in its memory.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AcGiPicture dot;
  dot.width = dot.height = 1;
  dot.pixels = {0xFF000000u};
  std::string bytes;
  acgiEncodePicture(dot, {AcGiPictureFormat::kPng}, bytes);  // starts the library
  SetMagickResourceLimit(PixelsResource, 16UL * 1000 * 1000);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::string kSignatures[] = {std::string("\xFF\xD8\xFF", 3),
                                            std::string("\x89PNG\r\n\x1A\n", 8), "GIF89a",
                                            std::string("II*\0", 4), "BM"};
  std::string bytes = kSignatures[data[0] % 5];
  bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
  AcGiPicture picture;
  if (!acgiDecodePicture(bytes, picture)) return 0;
  std::string png;
  acgiEncodePicture(picture, {AcGiPictureFormat::kPng}, png);
  return 0;
}
