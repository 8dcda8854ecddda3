// Compact filer items: every value comes back exactly, in few bytes; a reader that asks for
// more than a number holds fails.
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

#include "host/db/filer/bufferfiler.h"

namespace {

using Coding = AcDbBufferFiler::Coding;

// Writes and reads each value through a buffer of its own, so the buffer's size is the size of
// that one item.
TEST(CompactItems, DoublesComeBackBitForBitInTheFewestBytes) {
  struct Case {
    double value;
    std::size_t bytes;
  };
  // Small whole numbers are the shortest. Values a 32-bit float holds exactly, such as 0.5, -0.0,
  // infinity and 2^53, take 5 bytes at most; 0.8, 123.456, 1e300 and the smallest denormal do not
  // fit one and take 9.
  const Case cases[] = {
      {0.0, 1},
      {1.0, 1},
      {-0.0, 5},
      {2.0, 2},
      {-3.0, 2},
      {1e6, 4},
      {0.5, 5},
      {0.8, 9},
      {123.456, 9},
      {1e300, 9},
      {9007199254740992.0, 5},
      {std::numeric_limits<double>::infinity(), 5},
      {std::numeric_limits<double>::quiet_NaN(), 9},
      {std::numeric_limits<double>::denorm_min(), 9},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes;
    AcDbBufferFiler out(bytes, AcDb::kFileFiler, nullptr, Coding::kCompact);
    out.writeDouble(c.value);
    EXPECT_EQ(bytes.size(), c.bytes) << c.value;
    AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr, Coding::kCompact);
    // No case has the value 7, so a read that leaves the variable untouched is noticed.
    double back = 7;
    ASSERT_EQ(in.readDouble(&back), Acad::eOk) << c.value;
    // Compares bits because == would take -0.0 for 0.0 and would never find a NaN equal to itself.
    EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.value;
    EXPECT_TRUE(in.atEnd());
  }
}

// Files items of different kinds one after another at the ends of their ranges. The reads must
// follow the order of the writes, and atEnd then shows that together they used up exactly the
// bytes written.
TEST(CompactItems, NumbersOfEveryWidthComeBack) {
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kFileFiler, nullptr, Coding::kCompact);
  out.writeInt16(std::numeric_limits<Adesk::Int16>::min());
  out.writeUInt16(65535);
  out.writeInt32(-1);
  out.writeUInt32(0xC0000001u);
  out.writeInt64(std::numeric_limits<Adesk::Int64>::min());
  out.writeUInt64(~Adesk::UInt64{0});
  out.writeUInt8(200);
  out.writeBoolean(true);
  out.writePoint3d({0.25, 0, 1});
  out.writeString(L"R2居住用地");
  out.writeBinaryChunk("ab", 2);
  AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr, Coding::kCompact);
  Adesk::Int16 a = 0;
  Adesk::UInt16 b = 0;
  Adesk::Int32 c = 0;
  Adesk::UInt32 d = 0;
  Adesk::Int64 e = 0;
  Adesk::UInt64 f = 0;
  Adesk::UInt8 g = 0;
  bool h = false;
  AcGePoint3d p;
  std::wstring s;
  std::vector<unsigned char> chunk;
  in.readInt16(&a);
  in.readUInt16(&b);
  in.readInt32(&c);
  in.readUInt32(&d);
  in.readInt64(&e);
  in.readUInt64(&f);
  in.readUInt8(&g);
  in.readBoolean(&h);
  in.readPoint3d(&p);
  in.readString(&s);
  in.readBinaryChunk(&chunk);
  // The single reads are not checked; the filer's status answers for all of them.
  ASSERT_EQ(in.filerStatus(), Acad::eOk);
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(a, std::numeric_limits<Adesk::Int16>::min());
  EXPECT_EQ(b, 65535);
  EXPECT_EQ(c, -1);
  EXPECT_EQ(d, 0xC0000001u);
  EXPECT_EQ(e, std::numeric_limits<Adesk::Int64>::min());
  EXPECT_EQ(f, ~Adesk::UInt64{0});
  EXPECT_EQ(g, 200);
  EXPECT_TRUE(h);
  EXPECT_EQ(p, AcGePoint3d(0.25, 0, 1));
  EXPECT_EQ(s, L"R2居住用地");
  EXPECT_EQ(chunk, (std::vector<unsigned char>{'a', 'b'}));
}

// The item's width follows its value, not the type it was written as, so the range has to be
// checked when reading: 70000 is above the 65535 a UInt16 can hold.
TEST(CompactItems, ANumberTooLargeForWhatIsReadFailsAndStaysFailed) {
  std::vector<unsigned char> bytes;
  AcDbBufferFiler out(bytes, AcDb::kFileFiler, nullptr, Coding::kCompact);
  out.writeUInt32(70000);
  out.writeInt32(-40000);
  AcDbBufferFiler in(bytes.data(), bytes.size(), AcDb::kFileFiler, nullptr, Coding::kCompact);
  Adesk::UInt16 narrow = 9;
  EXPECT_EQ(in.readUInt16(&narrow), Acad::eDwgObjectImproperlyRead);
  // A failed read leaves the caller's variable as it was.
  EXPECT_EQ(narrow, 9);
  Adesk::Int16 next = 0;
  EXPECT_EQ(in.readInt16(&next), Acad::eDwgObjectImproperlyRead);  // sticky

  // 70000 needs 17 bits, so two bytes cannot hold the whole item.
  AcDbBufferFiler cut(bytes.data(), 2, AcDb::kFileFiler, nullptr, Coding::kCompact);
  Adesk::UInt32 whole = 0;
  EXPECT_EQ(cut.readUInt32(&whole), Acad::eDwgObjectImproperlyRead);  // its bytes end first
}

}  // namespace
