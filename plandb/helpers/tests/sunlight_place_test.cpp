// "sunlight.dat": its 56 bytes laid out field by field, read back whole, and a file cut short or
// too long that leaves every value as it was.
#include "plandb/helpers/sunlight_place.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "plandb/helpers/tests/test_dist.h"

namespace {

std::vector<std::uint8_t> littleEndian(std::uint64_t bits, int bytes) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(bits >> (8 * i)));
  return out;
}

std::vector<std::uint8_t> recordOf(int province, int place, std::vector<double> reals) {
  std::vector<std::uint8_t> bytes = littleEndian(std::uint32_t(province), 4);
  for (std::uint8_t b : littleEndian(std::uint32_t(place), 4)) bytes.push_back(b);
  for (double v : reals) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (std::uint8_t b : littleEndian(bits, 8)) bytes.push_back(b);
  }
  return bytes;
}

TEST(SunlightPlace, TwoIntegersAndSixDoublesInFileOrder) {
  SunlightPlace place;
  place.province = 3;
  place.place = 7;
  place.longitude = 116.4;
  place.latitude = 39.9;
  place.pressure = 1009;
  place.temperature = 12.5;
  place.altitude = 44;
  place.spacingFactor = 1.35;
  const std::vector<std::uint8_t> want = recordOf(3, 7, {116.4, 39.9, 1009, 12.5, 44, 1.35});
  ASSERT_EQ(want.size(), std::size_t(kSunlightPlaceBytes));
  EXPECT_EQ(sunlightPlaceRecord(place), std::string(want.begin(), want.end()));

  TestDist dist;
  dist.write(L"data/Code2011/sunlight.dat", want);
  SunlightPlace read;
  ASSERT_TRUE(ReadSunlightPlace(read).complete());
  EXPECT_EQ(sunlightPlaceRecord(read), sunlightPlaceRecord(place));
}

// A file cut short gives nothing; bytes after the record are told, its values taken all the same.
TEST(SunlightPlace, AShortFileLeavesEveryValueAndALongOneIsTold) {
  const std::vector<std::uint8_t> whole = recordOf(1, 2, {1, 2, 3, 4, 5, 9});
  TestDist dist;
  SunlightPlace place;
  EXPECT_TRUE(ReadSunlightPlace(place).missing());
  dist.write(L"data/Code2011/sunlight.dat",
             std::vector<std::uint8_t>(whole.begin(), whole.end() - 1));
  EXPECT_TRUE(ReadSunlightPlace(place).damaged());
  EXPECT_EQ(sunlightPlaceRecord(place), sunlightPlaceRecord(SunlightPlace()));
  std::vector<std::uint8_t> longer = whole;
  longer.push_back(0);
  dist.write(L"data/Code2011/sunlight.dat", longer);
  EXPECT_TRUE(ReadSunlightPlace(place).damaged());
  EXPECT_EQ(place.spacingFactor, 9);
}

}  // namespace
