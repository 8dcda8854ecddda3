// "kgbuild.dat" written byte by byte and read back, a short file that keeps every default, and
// the defaults dialog that reads, clamps and writes it.
#include "building/data/build_defaults.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "building/data/dialogs/set_bud_parm.h"
#include "host/base/file.h"
#include "host/rx/print.h"
#include "host/win/dialog_actions.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/registry_folders.h"
#include "plandb/helpers/sunlight_place.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

// The record as the archive writes it: nine int32, seven doubles, little-endian.
std::vector<std::uint8_t> record(const std::vector<int>& integers,
                                 const std::vector<double>& reals) {
  std::vector<std::uint8_t> bytes;
  for (int v : integers)
    for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
  for (double v : reals) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes.push_back(std::uint8_t(bits >> (8 * i)));
  }
  return bytes;
}

// The line that describes the control, as the runner shows the dialog.
CString lineOf(const CDialog& dialog, int id) {
  CString start;
  start.Format(L"%5d ", id);
  for (const CString& line : describeDialog(dialog))
    if (line.Find(start) == 0) return line;
  return L"";
}

const std::vector<int> kIntegers = {1, 1, 0, 0, 0, 1, 0, 0, 7};
const std::vector<double> kReals = {30, 0.5, 120, 1.2, 2.5, 3.5, 1.0};

class BuildDefaultsFile : public ::testing::Test {
 protected:
  CString path() const { return joinPath(dist.path(), L"data/Code2011/kgbuild.dat"); }
  std::string bytes() const {
    std::string read;
    readWholeFile(path(), read);
    return read;
  }
  TestDist dist;
};

TEST_F(BuildDefaultsFile, ReadsTheSixteenValuesInFileOrder) {
  dist.write(L"data/Code2011/kgbuild.dat", record(kIntegers, kReals));
  EXPECT_EQ(building::buildDefaultsPath(), path());
  building::BuildDefaults d;
  ASSERT_TRUE(building::ReadBuildDefaults(d).complete());
  EXPECT_EQ(std::vector<int>({d.showFill, d.showShadow, d.showFloors, d.showBalconies,
                              d.showPillars, d.showDetail, d.singleWindowTexture,
                              d.showWindowFrames, d.gradientKind}),
            kIntegers);
  EXPECT_EQ(std::vector<double>({d.gradientAngle, d.shadowLength, d.shadowAngle, d.parapetHeight,
                                 d.innerOffset, d.textHeight, d.lineWidth}),
            kReals);
  // Written back byte for byte.
  CString why;
  ASSERT_TRUE(building::WriteBuildDefaults(d, why)) << why.str();
  const std::vector<std::uint8_t> want = record(kIntegers, kReals);
  EXPECT_EQ(bytes(), std::string(want.begin(), want.end()));
}

TEST_F(BuildDefaultsFile, AMissingOrShortFileKeepsEveryDefault) {
  building::BuildDefaults d;
  EXPECT_TRUE(building::ReadBuildDefaults(d).missing());
  std::vector<std::uint8_t> shortRecord = record(kIntegers, kReals);
  shortRecord.resize(91);
  dist.write(L"data/Code2011/kgbuild.dat", shortRecord);
  EXPECT_TRUE(building::ReadBuildDefaults(d).damaged());
  const building::BuildDefaults fresh;
  EXPECT_EQ(d.showFill, fresh.showFill);
  EXPECT_EQ(d.showDetail, 0) << "a new building shows no detail lines, as the dialog says";
  EXPECT_EQ(d.gradientKind, 0);
  EXPECT_EQ(d.shadowAngle, 135);
  EXPECT_EQ(d.lineWidth, 0.8);
}

// A short file is told with where it broke and kept beside it; bytes after the sixteen values are
// told as well, the values taken all the same.
TEST_F(BuildDefaultsFile, ADamagedFileIsToldAndKept) {
  dist.write(L"data/Code2011/kgbuild.dat", record(kIntegers, kReals));
  const DamagedFile damaged(path());
  building::BuildDefaults d;
  const plandb::ParameterFileRead cut = building::ReadBuildDefaults(d);
  EXPECT_TRUE(cut.damaged());
  EXPECT_EQ(cut.why.str().find(damaged.told() + L"44 字节处损坏 (共 46 字节"), 0u) << cut.why.str();
  EXPECT_EQ(d.gradientKind, 0) << "nothing half read";
  damaged.expectLeftAndKept();

  std::vector<std::uint8_t> longer = record(kIntegers, kReals);
  longer.push_back(0);
  dist.write(L"data/Code2011/kgbuild.dat", longer);
  const plandb::ParameterFileRead tail = building::ReadBuildDefaults(d);
  EXPECT_TRUE(tail.damaged());
  EXPECT_NE(tail.why.Find(L"第 92 字节处损坏 (共 93 字节, 最后一条记录之后还有字节)"), -1)
      << tail.why.str();
  EXPECT_EQ(d.gradientKind, 7);
  EXPECT_EQ(d.lineWidth, 1.0);
}

// Every data folder ships the dialog's built-in defaults, so that a new building on a fresh
// installation shows what the dialog shows.
TEST(ShippedBuildDefaults, EachDataFolderHoldsTheBuiltInDefaults) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    const CString path = CString(PXA_SOURCE_DIR L"/dist/data/") + folder + L"/kgbuild.dat";
    building::BuildDefaults read;
    read.showDetail = 1;
    const plandb::ParameterFileRead file = plandb::readParameterFile(
        path, [&](CArchive& ar) { return building::loadBuildDefaults(ar, read); });
    ASSERT_TRUE(file.complete()) << file.why.str();
    EXPECT_EQ(building::buildDefaultsRecord(read),
              building::buildDefaultsRecord(building::BuildDefaults()))
        << path.str();
    EXPECT_EQ(read.showDetail, 0) << path.str();
  }
}

class DefaultsDialog : public RunnerTest {
 protected:
  CString path() const { return joinPath(dist.path(), L"data/Code2011/kgbuild.dat"); }
  TestDist dist;
};

// The dialog shows the file with the detail switch cleared; OK clamps the text height, writes 92
// bytes with the detail switch 0 and stores the sunlight spacing.
TEST_F(DefaultsDialog, OkClampsAndWritesTheFileAndTheSunlightSpacing) {
  dist.write(L"data/Code2011/kgbuild.dat", record(kIntegers, kReals));
  dist.registry().set(L"sundist", L"1.5");
  building::CSetBudParm dialog;
  CString detail, spacing;
  actions.beforeAnswer = [&](size_t index) {
    if (index != 0) return;
    detail = lineOf(dialog, 1215);
    spacing = lineOf(dialog, 1004);
  };
  play({L"set 1005 0", L"set 1229 0", L"set 1025 0", L"set 1004 1.3", L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(detail, L" 1215 check [ ] \"显示详图\" (disabled)");
  EXPECT_EQ(spacing, L" 1004 edit \"1.5\"");
  building::BuildDefaults d;
  ASSERT_TRUE(building::ReadBuildDefaults(d).complete());
  EXPECT_EQ(d.showDetail, 0);
  EXPECT_EQ(d.showFill, 1);
  EXPECT_EQ(d.textHeight, 0.001);
  EXPECT_EQ(d.parapetHeight, 0);
  EXPECT_EQ(d.lineWidth, 0);
  EXPECT_EQ(d.gradientKind, 7);
  std::string bytes;
  readWholeFile(path(), bytes);
  EXPECT_EQ(bytes.size(), 92u);
  CString stored;
  M_GetPxaReg(L"sundist", stored);
  EXPECT_EQ(stored, L"1.300000");
  double factor = 0;
  M_GetSundist(0, factor);
  EXPECT_EQ(factor, 1.3);
}

// The spacing shown at opening: the registry's when it reads as a number, else that of a whole
// "sunlight.dat", else 1.2. 默认值 takes the file's again and stores nothing.
TEST_F(DefaultsDialog, TheSunlightSpacingComesFromTheRegistryTheSunlightFileOrTheDefault) {
  SunlightPlace place;
  place.spacingFactor = 1.1;
  const std::string whole = sunlightPlaceRecord(place);
  const std::vector<std::uint8_t> sunlight(whole.begin(), whole.end());
  const std::vector<std::uint8_t> cut(whole.begin(), whole.end() - 1);
  struct Case {
    const char* what;
    const wchar_t* registry;  // null: no value
    const std::vector<std::uint8_t>* file;
    const wchar_t* shown;
    const wchar_t* afterDefaults;
  };
  const Case cases[] = {
      {"nothing", nullptr, nullptr, L"1.2", L"1.2"},
      {"registry and file", L"1.5", &sunlight, L"1.5", L"1.1"},
      {"registry not a number", L"1.5x", &sunlight, L"1.1", L"1.1"},
      {"file alone", nullptr, &sunlight, L"1.1", L"1.1"},
      {"file cut short", nullptr, &cut, L"1.2", L"1.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestRegistry::remove(L"sundist");
    removeFile(joinPath(dist.path(), L"data/Code2011/sunlight.dat"));
    if (c.registry) dist.registry().set(L"sundist", c.registry);
    if (c.file) dist.write(L"data/Code2011/sunlight.dat", *c.file);
    building::CSetBudParm dialog;
    CString opened, defaulted;
    const size_t first = actions.lines.size();
    actions.beforeAnswer = [&](size_t index) {
      if (index == first) opened = lineOf(dialog, 1004);
      if (index == first + 1) defaulted = lineOf(dialog, 1004);
    };
    play({L"click 4", L"click cancel"});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
    EXPECT_EQ(opened, CString(L" 1004 edit \"") + c.shown + L"\"");
    EXPECT_EQ(defaulted, CString(L" 1004 edit \"") + c.afterDefaults + L"\"");
    EXPECT_FALSE(fileExists(path()));
    CString stored;
    EXPECT_EQ(M_GetPxaReg(L"sundist", stored) ? stored : CString(L"none"),
              c.registry ? c.registry : L"none");
    actions.beforeAnswer = nullptr;
  }
}

// A value out of its range shows the range message and keeps the dialog open, storing nothing.
TEST_F(DefaultsDialog, ValuesOutOfRangeKeepTheDialogOpen) {
  struct Case {
    const wchar_t* set;
    const wchar_t* message;
  };
  const Case cases[] = {
      {L"set 1228 -0.1", L"请输入一个介于 0 和 100000 之间的数。"},
      {L"set 1229 10001", L"请输入一个介于 0 和 10000 之间的数。"},
      {L"set 1233 -1", L"请输入一个介于 0 和 100000 之间的数。"},
      {L"set 1005 10000.5", L"请输入一个介于 0 和 10000 之间的数。"},
      {L"set 1025 100001", L"请输入一个介于 0 和 100000 之间的数。"},
      {L"set 1004 -2", L"请输入一个介于 0 和 100000 之间的数。"},
  };
  for (const Case& c : cases) {
    play({c.set, L"click ok", L"click ok", L"click cancel"});  // OK, the range message, cancel
    building::CSetBudParm dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << wideToUtf8(c.set);
    EXPECT_NE(transcript().find(wideToUtf8(c.message)), std::string::npos) << transcript();
    EXPECT_FALSE(fileExists(path()));
    CString stored;
    EXPECT_FALSE(M_GetPxaReg(L"sundist", stored));
  }
}

TEST_F(DefaultsDialog, DefaultsRestoreTheBuiltInValuesAndCancelStoresNothing) {
  dist.write(L"data/Code2011/kgbuild.dat", record(kIntegers, kReals));
  play({L"set 1004 2", L"click 4", L"click ok"});
  building::CSetBudParm dialog;
  ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
  building::BuildDefaults d;
  ASSERT_TRUE(building::ReadBuildDefaults(d).complete());
  EXPECT_EQ(d.showFill, 0);
  EXPECT_EQ(d.showFloors, 1);
  EXPECT_EQ(d.showDetail, 0);
  EXPECT_EQ(d.shadowAngle, 135);
  EXPECT_EQ(d.innerOffset, 1.6);
  EXPECT_EQ(dialog.m_sunlightSpacing, 2) << "the spacing keeps what it showed";

  removeFile(path());
  play({L"set 1005 9", L"click cancel"});
  building::CSetBudParm cancelled;
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_FALSE(fileExists(path()));
}

// The dialog opened on a damaged file says so; OK asks before replacing it, and No leaves it and
// keeps the dialog open; Yes writes the values shown.
TEST_F(DefaultsDialog, ADamagedFileIsToldAndOkAsksBeforeReplacingIt) {
  dist.write(L"data/Code2011/kgbuild.dat", record(kIntegers, kReals));
  const DamagedFile damaged(path());
  CapturedOutput out;
  play({L"click ok", L"click no", L"click cancel"});
  {
    building::CSetBudParm dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  }
  EXPECT_NE(out.text().find(damaged.told()), std::wstring::npos) << out.text();
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();

  play({L"click ok", L"click yes"});
  {
    building::CSetBudParm dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  }
  building::BuildDefaults d;
  ASSERT_TRUE(building::ReadBuildDefaults(d).complete());
  EXPECT_EQ(d.shadowAngle, 135) << "the built-in values shown";
}

// A "kgbuild.dat" that cannot be written is told; the sunlight spacing is stored all the same.
TEST_F(DefaultsDialog, TheSpacingIsStoredWhenTheDefaultsFileCannotBeWritten) {
  makeFolders(path());  // a folder where the file belongs
  CapturedOutput out;
  play({L"set 1004 1.4", L"click ok", L"click yes"});
  building::CSetBudParm dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  CString stored;
  ASSERT_TRUE(M_GetPxaReg(L"sundist", stored));
  EXPECT_EQ(stored, L"1.400000");
  EXPECT_NE(out.text().find(path().str()), std::wstring::npos) << wideToUtf8(out.text());
  EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
}

}  // namespace
