// Fuzzes the picture reader: the first byte chooses the signature put before the rest, so that
// the fuzzer reaches each format's decoder; a picture that reads is encoded again as PNG.
#include <cstdint>
#include <string>

#include "host/gi/picture_file.h"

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
