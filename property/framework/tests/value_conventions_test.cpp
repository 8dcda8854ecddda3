// The conversions between entity values and palette values.
#include <gtest/gtest.h>

#include "property/framework/tests/property_fixture.h"
#include "property/framework/value_conventions.h"
#include "property/framework/value_rows.h"

namespace {

using namespace proptest;
using namespace property;

TEST(ValueConventions, ColoursAsText) {
  // Red is the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210.
  EXPECT_EQ(packedColour(10, 20, 30), 1971210u);
  EXPECT_EQ(packedColour(10, 20, 30), 0x1E140Au);
  struct Case {
    std::uint32_t packed;
    const wchar_t* rgb;
    const wchar_t* hex;
  };
  // The last case has a top byte of 0xC2: the decimal text leaves it out, while the hexadecimal
  // text keeps it.
  for (const Case& c : std::initializer_list<Case>{{1971210, L"10,20,30", L"0X1E140A"},
                                                   {255, L"255,0,0", L"0XFF"},
                                                   {0, L"0,0,0", L"0X0"},
                                                   {0xC2010203, L"3,2,1", L"0XC2010203"}}) {
    EXPECT_EQ(colourText(c.packed), c.rgb) << c.packed;
    EXPECT_EQ(hexColourText(c.packed), c.hex) << c.packed;
  }
}

TEST(ValueConventions, IncomingValuesAreReadByTheirTypeTag) {
  struct Case {
    const char* what;
    VARIANT in;
    double real;
    std::int32_t integer;
    std::uint16_t low16;
    int lowByte;
  };
  // 70000 is 0x11170, so its low 16 bits are 0x1170 = 4464 and its low byte is 0x70. -1 has all
  // bits set, hence 65535 and 255. The text "12" is not parsed and gives 0 everywhere.
  for (const Case& c : std::initializer_list<Case>{
           {"int 70000", intValue(70000), 70000, 70000, 4464, 0x70},
           {"real 70000.9", realValue(70000.9), 70000.9, 70000, 4464, 0x70},
           {"real -1", realValue(-1), -1, -1, 65535, 255},
           {"bool true", boolValue(true), -1, -1, 65535, 255},
           {"bool false", boolValue(false), 0, 0, 0, 0},
           {"int 256", intValue(256), 256, 256, 256, 0},
           {"text", textValue(L"12"), 0, 0, 0, 0},
       }) {
    EXPECT_EQ(realOf(c.in), c.real) << c.what;
    EXPECT_EQ(integerOf(c.in), c.integer) << c.what;
    EXPECT_EQ(low16Of(c.in), c.low16) << c.what;
    EXPECT_EQ(lowByteOf(c.in), c.lowByte) << c.what;
  }
}

TEST_F(PropertyTest, AnAngleRowShowsDegreesAndKeepsRadians) {
  // The row makers need a type for the choice lists; an angle row never touches it, so an empty
  // one will do.
  struct NoLists {};
  const auto row = Rows<AcdbPxaLand, NoLists>::degrees(&AcdbPxaLand::patAngle,
                                                       &AcdbPxaLand::setPatAngle);
  AcdbPxaLand parcel;
  NoLists lists;
  row.write(parcel, lists, realValue(90));
  double stored = 0;
  parcel.patAngle(stored);
  // Compared exactly, as the stored value must be the very double that 90 * kRadiansPerDegree
  // gives.
  EXPECT_EQ(stored, 1.5707963267948966);
  EXPECT_EQ(90 * kRadiansPerDegree, 1.5707963267948966);
  Value shown;
  row.read(parcel, lists, shown.v);
  EXPECT_EQ(shown.v.vt, VT_R8);
  EXPECT_DOUBLE_EQ(shown.v.dblVal, 90);
  EXPECT_EQ(1.5707963267948966 * kDegreesPerRadian, 90.0);
  // realOf would turn this text into 0, so without the refusal, writing "90" as text would set the
  // angle to 0.
  EXPECT_FALSE(row.takes(textValue(L"90")));
}

}  // namespace
