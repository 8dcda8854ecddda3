// The block preview icon reader on any bytes: a bitmap whose table or rows run past the bytes
// must be refused, never read past its end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "host/gi/block_icon.h"

namespace {

void put(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
}

// An icon of the given size and depth: the 40-byte header, a grey table for the depths that have
// one, and rows of a repeating pattern padded to 4 bytes.
std::string iconBytes(int width, int height, int bits) {
  std::string bytes;
  put(bytes, 40, 4);
  put(bytes, std::uint32_t(width), 4);
  put(bytes, std::uint32_t(height), 4);
  put(bytes, 1, 2);
  put(bytes, std::uint32_t(bits), 2);
  for (int i = 0; i < 6; ++i) put(bytes, 0, 4);  // no compression, sizes and counts left 0
  const int entries = bits <= 8 ? 1 << bits : 0;
  for (int i = 0; i < entries; ++i) put(bytes, std::uint32_t(i * 0x010101) & 0xFFFFFF, 4);
  const int row = (width * bits + 31) / 32 * 4;
  for (int i = 0; i < row * height; ++i) bytes += char(i * 37);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    for (int bits : {1, 4, 8, 24, 32})
      writeFuzzSeed(folder, "icon-" + std::to_string(bits) + ".dib", iconBytes(5, 3, bits));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcGiIconPixels icon;
  if (acgiReadBlockIcon({data, size}, icon) &&
      icon.pixels.size() != std::size_t(icon.width) * std::size_t(icon.height))
    __builtin_trap();
  return 0;
}
