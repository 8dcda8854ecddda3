/*
 * Builds the memory block for a dragged name: it cuts the name, allocates zeroed memory, writes
 * the offset and the characters, and returns the handle unlocked.
 */
#include "vexo/furniture/library/block_drag.h"

#include <cstdint>
#include <cstring>

namespace vexo {
namespace {

constexpr std::uint32_t kNameOffset = 20;
constexpr std::size_t kTrailingZeros = 10;

}  // namespace

HGLOBAL MakeBlockDragData(const CString& name) {
  const CString cut = name.Left(kDraggedNameLimit);
  const std::size_t n = std::size_t(cut.GetLength());
  // A name of 3 characters takes 20 + 6 + 10 = 36 bytes; the zeros left behind it end the name.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE,
                              kNameOffset + 2 * n + kTrailingZeros);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  if (!bytes) return block;
  std::memcpy(bytes, &kNameOffset, sizeof kNameOffset);  // the point and both flags stay 0
  for (std::size_t i = 0; i < n; ++i) {
    const auto unit = static_cast<std::uint16_t>(cut[int(i)]);
    bytes[kNameOffset + 2 * i] = static_cast<unsigned char>(unit);
    bytes[kNameOffset + 2 * i + 1] = static_cast<unsigned char>(unit >> 8);
  }
  GlobalUnlock(block);
  return block;
}

}  // namespace vexo
