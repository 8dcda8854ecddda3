// The block preview icon reader on any bytes: a bitmap whose table or rows run past the bytes
// must be refused, never read past its end.
#include <cstddef>
#include <cstdint>

#include "host/gi/block_icon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  AcGiIconPixels icon;
  if (acgiReadBlockIcon({data, size}, icon) &&
      icon.pixels.size() != std::size_t(icon.width) * std::size_t(icon.height))
    __builtin_trap();
  return 0;
}
