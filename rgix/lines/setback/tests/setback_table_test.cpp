// Backline.dat: the bytes as written, files written byte by byte, damaged files, the write that
// keeps the old file when it fails, and the shipped files of every data folder.
#include "rgix/lines/setback/setback_table.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"

namespace {

using rgix::kSetbackDefaults;
using rgix::kSetbackValues;

// Little-endian int32 and double bytes.
struct Bytes {
  // Both appenders return the object, so a file is spelled out in one chain: option, count, then
  // values.
  std::string bytes;
  Bytes& int32(std::int32_t v) {
    bytes.append(reinterpret_cast<const char*>(&v), 4);
    return *this;
  }
  Bytes& real(double v) {
    bytes.append(reinterpret_cast<const char*>(&v), 8);
    return *this;
  }
};

// Gives each test its own folder and raw byte access to the file, so that the reader and the
// writer are checked against bytes and not only against each other.
class BacklineFile : public ::testing::Test {
 protected:
  TemporaryFolder folder{L"backline"};
  CString path = joinPath(folder.path(), L"Backline.dat");

  void write(const std::string& bytes) {
    // modeCreate empties a file that is already there, so no tail of older bytes remains.
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  std::string read() {
    std::string bytes;
    readWholeFile(path, bytes);
    return bytes;
  }
};

void expectDefaults(int option, const AcArray<double>& distances) {
  EXPECT_EQ(option, 1);
  ASSERT_EQ(distances.length(), kSetbackValues);
  for (int i = 0; i < kSetbackValues; ++i) EXPECT_EQ(distances[i], kSetbackDefaults[i]) << i;
}

TEST_F(BacklineFile, AFileOf22ValuesIsTakenAsItStands) {
  Bytes file;
  file.int32(0).int32(22);
  for (int i = 0; i < 22; ++i) file.real(i * 1.5);
  write(file.bytes);
  // Starts at the opposite of the 0 in the file, so an option that is never assigned fails the
  // test.
  int option = 1;
  AcArray<double> distances;
  ASSERT_TRUE(rgix::readBacklineFile(path, option, distances).complete());
  EXPECT_EQ(option, 0);
  ASSERT_EQ(distances.length(), 22);
  EXPECT_EQ(distances[21], 31.5);
}

TEST_F(BacklineFile, MissingShortOrMiscountedFilesGiveTheDefaultsWithTheOptionOn) {
  using enum plandb::ParameterFileState;
  // A full file has 4 + 4 + 22 * 8 = 184 bytes. Cut to 100 it keeps the header, eleven values and
  // half of the twelfth.
  Bytes full;
  full.int32(0).int32(22);
  for (int i = 0; i < 22; ++i) full.real(1);
  Bytes twentyOne;
  twentyOne.int32(0).int32(21);
  for (int i = 0; i < 21; ++i) twentyOne.real(1);
  // The state tells only whether the bytes could be read: 21 values read completely and still give
  // the defaults. A count of 1 << 30 would need 8 GiB of values, so it has to be held against the
  // bytes present.
  const struct {
    const char* what;
    std::string bytes;  // none: no file
    plandb::ParameterFileState read;
  } cases[] = {
      {"no file", {}, kMissing},
      {"21 values", twentyOne.bytes, kComplete},
      {"cut short", full.bytes.substr(0, 100), kDamaged},
      {"a count beyond the bytes", Bytes().int32(0).int32(1 << 30).real(1).bytes, kDamaged},
      {"a negative count", Bytes().int32(0).int32(-1).bytes, kDamaged},
      {"the option alone", Bytes().int32(0).bytes, kDamaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's file, or "no file" and the cases after it would depend on their
    // order.
    removeFile(path);
    if (!c.bytes.empty()) write(c.bytes);
    int option = 0;
    AcArray<double> distances;
    // A stray value and option 0 go in, so the defaults must replace the contents and not be added
    // to them.
    distances.append(99);
    EXPECT_EQ(rgix::readBacklineFile(path, option, distances).state, c.read);
    expectDefaults(option, distances);
  }
}

TEST_F(BacklineFile, WritesOptionCountAndValuesAndReadsThemBack) {
  AcArray<double> values;
  for (int i = 0; i < 22; ++i) values.append(i == 0 ? 7.5 : 0);
  std::wstring why;
  ASSERT_EQ(rgix::writeBacklineFile(path, 0, values, why), 1) << why.c_str();
  const std::string bytes = read();
  ASSERT_EQ(bytes.size(), 184u);
  // 0x16 is the count 22. The length 8 is given because the literal holds zero bytes that would
  // otherwise end the string.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\0\0\0\0\x16\0\0\0", 8));
  // The values start at offset 8, right after option and count; memcpy reads the double without
  // needing alignment.
  double first = 0;
  std::memcpy(&first, bytes.data() + 8, 8);
  EXPECT_EQ(first, 7.5);
  int option = 1;
  AcArray<double> back;
  ASSERT_TRUE(rgix::readBacklineFile(path, option, back).complete());
  EXPECT_EQ(option, 0);
  EXPECT_EQ(back, values);
}

TEST_F(BacklineFile, AWriteThatFailsLeavesTheOldFileWhole) {
  // Eight bytes, option 1 and count 0, are enough here, since they are only compared before and
  // after.
  const std::string old = Bytes().int32(1).int32(0).bytes;
  write(old);
  chmod(wideToUtf8(path.str()).c_str(), 0444);
  AcArray<double> values;
  for (double d : kSetbackDefaults) values.append(d);
  std::wstring why;
  EXPECT_EQ(rgix::writeBacklineFile(path, 0, values, why), 0);
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(read(), old);
  // The second way to fail: the folder "none" does not exist, so there is no old file either.
  EXPECT_EQ(rgix::writeBacklineFile(joinPath(folder.path(), L"none/Backline.dat"), 0, values, why),
            0);
}

TEST(BacklineShipped, EveryDataFolderHoldsTheDefaultsWithTheOptionOn) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    SCOPED_TRACE(wideToUtf8(folder));
    const CString path =
        joinPath(joinPath(CString(PXA_SOURCE_DIR "/dist/data"), folder), L"Backline.dat");
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path, bytes));
    EXPECT_EQ(bytes.size(), static_cast<size_t>(rgix::kBacklineBytes));
    // Starts off, so that the option expected to be on must come from the file.
    int option = 0;
    AcArray<double> distances;
    ASSERT_TRUE(rgix::readBacklineFile(path, option, distances).complete());
    expectDefaults(option, distances);
  }
}

// Road rows are 12 to 16 below height 24 and 17 to 21 from 24 on, with class 0 sharing the row of
// class 5. Boundary rows add 6 for non-residential use, 3 off the main orientation, and 0, 1 or 2
// for heights from 24, from 10 and below 10: non-residential, not main, at 9 gives 6 + 3 + 2 = 11.
TEST(SetbackIndexes, RoadRowsByClassAndBoundaryRowsByUseOrientationAndHeight) {
  const struct {
    int roadClass;
    double height;
    int index;
  } roads[] = {{1, 23, 12}, {2, 23, 13}, {4, 0, 15},  {5, 10, 16}, {0, 23, 16},
               {1, 24, 17}, {2, 30, 18}, {3, 24, 19}, {5, 99, 21}, {0, 24, 21}};
  for (const auto& r : roads)
    EXPECT_EQ(rgix::roadSetbackIndex(r.roadClass, r.height), r.index) << r.roadClass;
  const struct {
    bool residential, main;
    double height;
    int index;
  } boundaries[] = {{true, true, 24, 0},  {true, true, 10, 1},  {true, true, 9, 2},
                    {true, false, 30, 3}, {true, false, 23, 4}, {true, false, 0, 5},
                    {false, true, 24, 6}, {false, true, 9, 8},  {false, false, 24, 9},
                    {false, false, 9, 11}};
  for (const auto& b : boundaries)
    EXPECT_EQ(rgix::boundarySetbackIndex(b.residential, b.main, b.height), b.index) << b.index;
}

}  // namespace
