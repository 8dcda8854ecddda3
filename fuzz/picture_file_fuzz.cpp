// Fuzzes the picture reader: the first byte chooses the signature put before the rest, so that
// the fuzzer reaches each format's decoder; a picture that reads is encoded again as PNG.
#include <cstdint>
#include <string>

#include <magick/api.h>

#include "fuzz_support.h"
#include "host/gi/picture_file.h"

namespace {

// The signature each first byte chooses: JPEG, PNG, GIF, TIFF, BMP.
const std::string kSignatures[] = {std::string("\xFF\xD8\xFF", 3),
                                   std::string("\x89PNG\r\n\x1A\n", 8), "GIF89a",
                                   std::string("II*\0", 4), "BM"};

}  // namespace

// A few bytes can declare a picture of hundreds of millions of pixels, which the reader rightly
// accepts; here the image library is held to 16 million so that the fuzzer stays in its memory.
// The seeds are a picture of four colours in each format, its signature replaced by its choice.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  AcGiPicture dot;
  dot.width = dot.height = 1;
  dot.pixels = {0xFF000000u};
  std::string bytes;
  acgiEncodePicture(dot, {AcGiPictureFormat::kPng}, bytes);  // starts the library
  SetMagickResourceLimit(PixelsResource, 16UL * 1000 * 1000);
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    AcGiPicture four;
    four.width = four.height = 2;
    four.pixels = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    const AcGiPictureFormat formats[] = {AcGiPictureFormat::kJpeg, AcGiPictureFormat::kPng,
                                         AcGiPictureFormat::kGif, AcGiPictureFormat::kTiff,
                                         AcGiPictureFormat::kBmp};
    for (int choice = 0; choice < 5; ++choice) {
      std::string file;
      if (!acgiEncodePicture(four, {formats[choice]}, file)) continue;
      const std::size_t signature = kSignatures[choice].size();
      if (file.compare(0, signature, kSignatures[choice]) != 0) continue;
      writeFuzzSeed(folder, "picture-" + std::to_string(choice),
                    std::string(1, static_cast<char>(choice)) + file.substr(signature));
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string bytes = kSignatures[data[0] % 5];
  bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
  AcGiPicture picture;
  if (!acgiDecodePicture(bytes, picture)) return 0;
  std::string png;
  acgiEncodePicture(picture, {AcGiPictureFormat::kPng}, png);
  return 0;
}
