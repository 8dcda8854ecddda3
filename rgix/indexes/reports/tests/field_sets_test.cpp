// Field-set files read and written, and the header editor that writes them.
#include "rgix/indexes/reports/field_sets.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/string_lists.h"
#include "rgix/common/tests/reports_fixture.h"
#include "rgix/indexes/reports/dialogs/field_set_dlg.h"

namespace {

using reportstest::dataFile;
using reportstest::ReportsTest;

// The tests compare raw file bytes as well as values read back, so an error made the same way by
// the writer and the reader cannot cancel itself out.
class FieldSets : public ReportsTest {
 protected:
  // The result of the read is dropped; a file that could not be read shows up as bytes that differ
  // from the expected ones.
  std::vector<std::uint8_t> bytesOf(const wchar_t* name) {
    std::string bytes;
    readWholeFile(file(dataFile(name)), bytes);
    return {bytes.begin(), bytes.end()};
  }
  // Runs the editor of the file over the queued actions; its window title as it was shown.
  CString edit(const wchar_t* name) {
    // The actions must be queued with play() before this is called, because DoModal runs the
    // dialog over them and returns only when it closes.
    CString title;
    rgix::CGetShareParmDlg editor;
    editor.m_strFile = name;
    editor.m_strLabel = L"控制指标";
    // A column is stored as its position in this list: 序号 is 0, 地块编号 is 1, 用地代码 is 2.
    editor.m_fields = listOf({L"序号", L"地块编号", L"用地代码"});
    // The title is taken before the first action, while the window still exists; after DoModal it
    // would be too late. Each call installs its own hook, since the lambda refers to this call's
    // locals.
    actions.beforeAnswer = [&](size_t next) {
      if (next == 0) title = editor.GetWindowText();
    };
    editor.DoModal();
    return title;
  }
};

TEST_F(FieldSets, TheEditorWritesTheTitleCountAndPairsItemByItem) {
  // Three items are added through menu 423. The first has a typed name and a chosen column. The
  // second has only a column, whose name then becomes the item's name. The third is confirmed
  // empty, so the next "click ok" answers the message; it then gets a name but no column. The last
  // "click ok" closes the editor itself.
  play({L"set 261 用地", L"rclick 367", L"menu 423", L"set 261 编号", L"choose 270 地块编号",
        L"click ok", L"rclick 367", L"menu 423", L"choose 270 用地代码", L"click ok", L"rclick 367",
        L"menu 423", L"click ok", L"click ok", L"set 261 备注", L"click ok", L"click ok"});
  EXPECT_EQ(edit(L"RgixField.dat"), CString(L"控制指标"));
  EXPECT_NE(transcript().find("\"字段名称不能为空!\" ok"), std::string::npos) << transcript();
  ArchiveBytes expected;
  // The layout is the title, the number of pairs (3, not the 6 strings), then name and column
  // number, both as text. An item without a column is stored as "-1".
  expected.text(L"用地").int32(3).text(L"编号").text(L"1").text(L"用地代码").text(L"2");
  expected.text(L"备注").text(L"-1");
  EXPECT_EQ(bytesOf(L"RgixField.dat"), expected.bytes());

  CString title = L"old";
  // The entry already present shows that reading replaces the title but appends the pairs.
  CStringArray pairs = listOf({L"x"});
  ASSERT_EQ(rgix::M_ReadFieldSet(L"RgixField.dat", title, pairs), 1);
  EXPECT_EQ(title, CString(L"用地"));
  EXPECT_EQ(entries(pairs),
            entries(listOf({L"x", L"编号", L"1", L"用地代码", L"2", L"备注", L"-1"})));
}

TEST_F(FieldSets, MovingARowUpTwiceRestoresTheOrderAndModifyingRewritesIt) {
  ArchiveBytes file;
  file.text(L"表").int32(3).text(L"a").text(L"1").text(L"b").text(L"2").text(L"c").text(L"0");
  dist.write(dataFile(L"People.dat").GetString(), file.bytes());
  // The first move up gives b, a, c and the second must bring a back in front, so the two cancel
  // out. The double click then opens c for modification.
  play({L"choose 367 b", L"rclick 367", L"menu 1123", L"rclick 367", L"menu 1123",
        L"dblclick 367 c", L"set 261 序号", L"choose 270 地块编号", L"click ok", L"click ok"});
  edit(L"People.dat");
  ArchiveBytes expected;
  // Only the third pair differs from the old file: c with column 0 became 序号 with column 1.
  expected.text(L"表").int32(3).text(L"a").text(L"1").text(L"b").text(L"2").text(L"序号");
  expected.text(L"1");
  EXPECT_EQ(bytesOf(L"People.dat"), expected.bytes());
}

TEST_F(FieldSets, OkWithAnEmptyListKeepsTheOldFile) {
  ArchiveBytes file;
  file.text(L"表").int32(1).text(L"a").text(L"1");
  dist.write(dataFile(L"price.dat").GetString(), file.bytes());
  // The only row is deleted and the title changed, yet OK writes nothing: with no rows left the
  // new title is dropped too.
  play({L"choose 367 a", L"rclick 367", L"menu 422", L"set 261 新", L"click ok"});
  edit(L"price.dat");
  EXPECT_EQ(bytesOf(L"price.dat"), file.bytes());

  // The same rule without an old file: an editor confirmed while empty must not create one.
  play({L"click ok"});
  edit(L"Traffic.dat");
  // The local variable named file hides the fixture's function in this test, hence the explicit
  // this.
  EXPECT_FALSE(fileExists(this->file(dataFile(L"Traffic.dat"))));
}

TEST_F(FieldSets, AFileIsReplacedWholeAndAFileThatCannotBeReplacedStaysAsItWas) {
  ArchiveBytes longer;
  // The old content is longer than the new one, so writing over it without cutting the file would
  // leave a tail that the byte comparison catches.
  longer.text(L"旧表").int32(2).text(L"a").text(L"1").text(L"b").text(L"2");
  dist.write(dataFile(L"GymTable.dat").GetString(), longer.bytes());
  ASSERT_EQ(rgix::M_WriteFieldSet(L"GymTable.dat", L"新", listOf({L"c", L"3"})), 1);
  EXPECT_EQ(bytesOf(L"GymTable.dat"),
            ArchiveBytes().text(L"新").int32(1).text(L"c").text(L"3").bytes());
  const CString folder = folderOf(file(dataFile(L"GymTable.dat")));
  std::vector<CString> names;
  for (const FolderEntry& entry : listFolder(folder)) names.push_back(entry.name);
  // No temporary file is left beside the data folder's files.
  EXPECT_EQ(std::count(names.begin(), names.end(), CString(L"GymTable.dat")), 1);
  // GymTable.dat is one of the four; a file added to the fixture's data folder changes this
  // number.
  EXPECT_EQ(names.size(), 4u) << wideToUtf8(names.back().GetString());

  // On POSIX a rename can replace a read-only file when its folder is writable, so the refusal
  // cannot rely on the rename failing.
  ASSERT_EQ(chmod(wideToUtf8(file(dataFile(L"GymTable.dat")).GetString()).c_str(), 0444), 0);
  EXPECT_EQ(rgix::M_WriteFieldSet(L"GymTable.dat", L"再", listOf({L"d", L"4"})), 0);
  EXPECT_EQ(bytesOf(L"GymTable.dat"),
            ArchiveBytes().text(L"新").int32(1).text(L"c").text(L"3").bytes());
}

TEST_F(FieldSets, AFileWhoseCountDoesNotFitItsBytesIsNotRead) {
  struct Case {
    const char* name;
    ArchiveBytes bytes;
  };
  std::vector<Case> cases(3);
  cases[0] = {"count past the end", ArchiveBytes().text(L"表").int32(2).text(L"a").text(L"1")};
  // Read as a signed 32-bit number this is -1.
  cases[1] = {"negative count", ArchiveBytes().text(L"表").int32(0xFFFFFFFF)};
  cases[2] = {"cut string", ArchiveBytes().text(L"表").int32(1).text(L"a").text(L"12").truncate(2)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dist.write(dataFile(L"GymTable.dat").GetString(), c.bytes.bytes());
    // The outputs are preset to show that a refused file changes neither of them, even though its
    // title could be read before the count proved wrong.
    CString title = L"old";
    CStringArray pairs;
    CapturedOutput out;
    EXPECT_EQ(rgix::M_ReadFieldSet(L"GymTable.dat", title, pairs), 0);
    EXPECT_EQ(title, CString(L"old"));
    EXPECT_EQ(pairs.GetSize(), 0);
    EXPECT_EQ(out.text(), L"\n表头文件GymTable.dat已损坏!");
  }
  CString title;
  CStringArray pairs;
  EXPECT_EQ(rgix::M_ReadFieldSet(L"none.dat", title, pairs), 0);
  EXPECT_EQ(rgix::M_ReadFieldSet(L"", title, pairs), 0);
}

TEST(ShippedFieldSets, EveryTableOfEveryDataFolderReadsBackWithColumnsOfTheParcelRow) {
  TestDist dist;
  // The position of a folder is the CodeType value that selects it: 0 is Code2011, 2 is Village.
  const wchar_t* folders[] = {L"Code2011", L"Code1990", L"Village"};
  for (int type = 0; type < 3; ++type) {
    dist.registry().set(L"CodeType", std::to_wstring(type).c_str());
    for (const wchar_t* name :
         {L"RgixField.dat",    L"waterField.dat",   L"powerField.dat",   L"telecField.dat",
          L"GasFire.dat",      L"SchoolTable.dat",  L"WelfareTable.dat", L"ComParkTable.dat",
          L"PlazaTable.dat",   L"ComTrafTable.dat", L"ExTrafTable.dat",  L"HospitalTable.dat",
          L"GymTable.dat",     L"WaterTable.dat",   L"PowerTable.dat",   L"EnvirTable.dat",
          L"ProtectTable.dat", L"HistoryTable.dat", L"GreenTable.dat",   L"VillageTable.dat",
          L"ParkSpace.dat",    L"BikeSpace.dat",    L"People.dat",       L"Traffic.dat",
          L"price.dat"}) {
      SCOPED_TRACE(testing::Message() << type << " " << wideToUtf8(name));
      const CString relative = CString(L"data/") + folders[type] + L"/" + name;
      std::string bytes;
      ASSERT_TRUE(readWholeFile(joinPath(CString(PXA_SOURCE_DIR), L"dist/" + relative), bytes));
      // The shipped file is copied into the test's own folder, so M_ReadFieldSet finds it through
      // the registry setting as it would in use.
      dist.write(relative.GetString(), {bytes.begin(), bytes.end()});
      CString title;
      CStringArray pairs;
      ASSERT_EQ(rgix::M_ReadFieldSet(name, title, pairs), 1);
      EXPECT_EQ(title.Right(3), CString(L"一览表"));
      // Twelve strings are six pairs; stopping here also keeps the indexing below within the
      // array.
      ASSERT_GE(pairs.GetSize(), 12);
      EXPECT_EQ(pairs[0], CString(L"序号"));
      // Odd positions hold the column numbers. wcstol gives 0 for text that is no number, so 0 is
      // accepted only for the leading 序号, and a "-1" left by an item without a column fails. The
      // highest column allowed is 68.
      for (int p = 1; p < pairs.GetSize(); p += 2) {
        const int column = std::wcstol(pairs[p].GetString(), nullptr, 10);
        EXPECT_TRUE(column > 0 || p == 1) << wideToUtf8(pairs[p - 1].GetString());
        EXPECT_LT(column, 69);
      }
    }
  }
}

}  // namespace
