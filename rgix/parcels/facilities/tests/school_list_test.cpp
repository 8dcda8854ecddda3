// school.dat and the dialogs that keep its rows.
#include "plandb/helpers/school_list.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "host/base/file.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/parcels/facilities/facilities_commands.h"

namespace {

using plandb::SchoolRow;

// Gives every test its own data folder and a path to school.dat in it. The path is built from
// dist, and the folder from the path, so these members must keep their order.
class SchoolList : public RunnerTest {
 protected:
  TestDist dist;
  CString file = joinPath(dist.path(), L"data/Code2011/school.dat");
  // Held as a member for its side effect: the folder exists before the test body, even where no
  // test bytes are written first.
  bool folderMade = makeFolders(folderOf(file));

  std::vector<SchoolRow> rows() {
    std::vector<SchoolRow> read;
    // A damaged or absent list fails the test here, so a comparison of rows also vouches for the
    // file being whole.
    EXPECT_TRUE(plandb::readSchoolList(file, read).complete());
    return read;
  }
  void writeBytes(const ArchiveBytes& bytes) {
    dist.write(L"data/Code2011/school.dat", bytes.bytes());
  }
  // Runs SetSchool with the lines.
  void run(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    rgix::SetSchool();
  }
};

// The file is a 32-bit count followed by four strings for each row.
TEST_F(SchoolList, ReadsRowsOfFourStringsAndKeepsTheWholeRowsOfAFileCutShort) {
  ArchiveBytes bytes;
  // The count promises two rows but the bytes end after two strings of the second. The first row
  // is kept, the half row is dropped entirely, and the result is damaged.
  bytes.int32(2).text(L"小学").text(L"12").text(L"17900").text(L"每班45人");
  bytes.text(L"初中").text(L"18");
  writeBytes(bytes);
  std::vector<SchoolRow> read;
  EXPECT_TRUE(plandb::readSchoolList(file, read).damaged());
  EXPECT_EQ(read, (std::vector<SchoolRow>{{L"小学", L"12", L"17900", L"每班45人"}}));
  std::vector<SchoolRow> none;
  // A file that does not exist is told apart from one that is cut short.
  EXPECT_TRUE(plandb::readSchoolList(file + L"x", none).missing());
}

TEST_F(SchoolList, WithoutAFileTheDialogOpensEmptyAndOkWritesCountZero) {
  run({L"click ok"});
  std::string bytes;
  ASSERT_TRUE(readWholeFile(file.GetString(), bytes)) << transcript();
  // Four zero bytes are the 32-bit count 0 with no rows after it.
  EXPECT_EQ(bytes, std::string(4, '\0'));
}

TEST_F(SchoolList, RowsAddedEditedCopiedAndPastedComeBackInListOrder) {
  ArchiveBytes bytes;
  bytes.int32(1).text(L"幼托").text(L"4").text(L"1800").text(L"");
  writeBytes(bytes);
  // Menu 423 adds, 424 edits, 426 copies and 427 pastes. One row becomes two, the scale of row 0
  // goes from 4 to 6, and the copy of row 1 lands at the end as the third. The last OK closes the
  // list itself and writes the file.
  run({L"rclick 236", L"menu 423", L"set 265 小学", L"set 270 12", L"set 271 17900",
       L"set 272 每班45人", L"click ok",                                         // added as row 1
       L"choose 236 #0", L"rclick 236", L"menu 424", L"set 270 6", L"click ok",  // row 0
       L"choose 236 #1", L"rclick 236", L"menu 426", L"rclick 236", L"menu 427", L"click ok"});
  EXPECT_EQ(rows(), (std::vector<SchoolRow>{{L"幼托", L"6", L"1800", L""},
                                            {L"小学", L"12", L"17900", L"每班45人"},
                                            {L"小学", L"12", L"17900", L"每班45人"}}))
      << transcript();
}

TEST_F(SchoolList, DeleteFirstTakesRowZeroAndPasteWithoutCopyAppendsAnEmptyRow) {
  ArchiveBytes bytes;
  bytes.int32(2).text(L"a").text(L"1").text(L"2").text(L"3");
  bytes.text(L"b").text(L"4").text(L"5").text(L"6");
  writeBytes(bytes);
  // No row is chosen, so menu 422 deletes row 0, the one with a. The x typed after the double
  // click, again with no row chosen, ends up in neither row.
  run({L"rclick 236", L"menu 422", L"rclick 236", L"menu 427", L"dblclick 236", L"set 265 x",
       L"click ok", L"click ok"});
  EXPECT_EQ(rows(), (std::vector<SchoolRow>{{L"b", L"4", L"5", L"6"}, {L"", L"", L"", L""}}))
      << transcript();
}

TEST_F(SchoolList, CancelLeavesTheFileAndAFailedWriteKeepsTheDialogOpen) {
  ArchiveBytes bytes;
  bytes.int32(1).text(L"a").text(L"1").text(L"2").text(L"3");
  writeBytes(bytes);
  run({L"rclick 236", L"menu 422", L"click cancel"});
  // The deletion touched only the dialog's rows, so the file still has its one row.
  EXPECT_EQ(rows().size(), 1u);

  ASSERT_TRUE(removeFile(file));
  // A folder of that name makes the write fail whatever rights the user has.
  ASSERT_TRUE(makeFolders(file));  // a folder where the file should be
  run({L"click ok", L"click yes", L"click ok", L"click cancel"});
  EXPECT_NE(transcript().find("无法保存公建查询参数文件"), std::string::npos) << transcript();
}

// A write that fails tells the file and the system's reason, and leaves what held the name: a
// read-only file, a folder in the file's place.
TEST_F(SchoolList, AFailedWriteTellsTheFileAndTheReasonAndLeavesTheOldFile) {
  ArchiveBytes bytes;
  bytes.int32(1).text(L"a").text(L"1").text(L"2").text(L"3");
  writeBytes(bytes);
  // Under POSIX a rename over a file asks for rights on the folder alone, so this write fails only
  // if the writer heeds the file's own mode.
  ASSERT_EQ(chmod(nativePath(file).c_str(), 0444), 0);
  // The row is deleted first, so a write that went through after all would show as zero rows
  // below.
  run({L"rclick 236", L"menu 422", L"click ok", L"click ok", L"click cancel"});
  EXPECT_NE(transcript().find(nativePath(file) + ": "), std::string::npos) << transcript();
  EXPECT_EQ(rows().size(), 1u);

  ASSERT_TRUE(removeFile(file));
  ASSERT_TRUE(makeFolders(file));
  std::wstring why;
  EXPECT_FALSE(plandb::writeSchoolList(file, {{L"b", L"1", L"2", L"3"}}, &why));
  EXPECT_FALSE(why.empty());
  // The writer must not remove or replace the folder to make room for its file.
  EXPECT_TRUE(folderExists(file));
}

}  // namespace

namespace {

// Reads the lists in the source tree, not a test folder, so an edit to the shipped data has to be
// matched here.
TEST(ShippedSchoolList, EveryDataFolderHoldsTheStandardsRows) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    SCOPED_TRACE(testing::Message() << CString(folder));
    std::vector<SchoolRow> rows;
    ASSERT_TRUE(plandb::readSchoolList(
        joinPath(CString(PXA_SOURCE_DIR "/dist/data"), folder) + L"/school.dat", rows)
                    .complete());
    // Ends the test on a wrong count, because the fixed row numbers below would then be out of
    // place or out of range.
    ASSERT_EQ(rows.size(), 83u);
    EXPECT_EQ(rows[4], (SchoolRow{L"小学", L"12", L"17900",
                                  L"12班，最小建筑面积5382平米，生均建筑面积10.0平米，每班45人"}));
    EXPECT_EQ(rows[0][2], CString(L"1800"));  // a nursery's minimum land
    // The land figure is beds times land per bed: 200 × 117 = 23400.
    EXPECT_EQ(rows[24],
              (SchoolRow{L"综合医院", L"200", L"23400",
                         L"200床，建筑面积80平米/床，建设用地117平米/床，床位配置标准8床/千人"}));
    EXPECT_EQ(rows[40][2], CString(L"45000"));  // 1500 spaces at 30 m²
    EXPECT_EQ(rows[57][3], CString(L"消防车辆2～3辆，用地面积2000～3200平米"));
  }
}

}  // namespace
