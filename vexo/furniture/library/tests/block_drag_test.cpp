// The bytes a dragged block name carries: the header, the name in 16-bit characters cut to 254,
// and ten zeros.
#include <cstring>
#include <gtest/gtest.h>

#include "vexo/furniture/library/block_drag.h"

namespace {

struct DragCase {
  const char* what;
  CString name;
  int kept;  // characters of the name in the block
};

TEST(BlockDrag, HeaderNameAndZerosForShortAndLongNames) {
  const DragCase cases[] = {
      {"one Chinese name", L"路灯", 2},
      {"254 characters, whole", CString(L'树', 254), 254},
      {"300 characters, cut to 254", CString(L'树', 300), 254},
      {"empty", L"", 0},
  };
  for (const DragCase& c : cases) {
    HGLOBAL block = vexo::MakeBlockDragData(c.name);
    ASSERT_NE(block, nullptr) << c.what;
    const std::size_t size = GlobalSize(block);
    EXPECT_EQ(size, std::size_t(2 * c.kept + 30)) << c.what;
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    const unsigned char header[20] = {20};
    EXPECT_EQ(std::memcmp(bytes, header, 20), 0) << c.what << ": offset 20, point and flags 0";
    for (int i = 0; i < c.kept; ++i) {
      const unsigned unit = bytes[20 + 2 * i] | bytes[21 + 2 * i] << 8;
      ASSERT_EQ(unit, unsigned(c.name[i])) << c.what << " at " << i;
    }
    for (std::size_t i = 20 + 2 * c.kept; i < size; ++i) EXPECT_EQ(bytes[i], 0) << c.what;
    GlobalUnlock(block);
    GlobalFree(block);
  }
}

}  // namespace
