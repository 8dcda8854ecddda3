// The worksheet chooser: the sheets listed sorted with the workbook's first one chosen, a typed
// name handed over as typed, and a workbook without sheets.
#include "text/common/dialogs/get_sheet.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/office/table_file.h"
#include "host/win/tests/runner_fixture.h"

namespace {

class GetSheet : public RunnerTest {
 protected:
  TemporaryFolder folder{L"pxa-getsheet"};
  CString book = joinPath(folder.path(), L"book.xlsx");

  void writeSheets(std::initializer_list<const wchar_t*> names) {
    std::vector<Table> tables;
    for (const wchar_t* name : names) tables.push_back({name, {L"X"}, {{CellValue::ofNumber(1)}}});
    std::wstring why;
    ASSERT_TRUE(writeTableFile(book.GetString(), tables, why)) << wideToUtf8(why);
  }
  // The chosen sheet, or "<cancel>".
  CString choose(std::initializer_list<const wchar_t*> actions) {
    play(actions);
    text::CGetSheet chooser;
    chooser.m_workbook = book;
    return chooser.DoModal() == IDOK ? chooser.m_sheet : CString(L"<cancel>");
  }
};

TEST_F(GetSheet, ListsTheSheetsSortedAndChoosesTheWorkbooksFirst) {
  writeSheets({L"B", L"A"});
  EXPECT_EQ(choose({L"show", L"click ok"}), L"B");
  EXPECT_TRUE(shown(L" 1062 combo \"B\" #1 [A|B]")) << transcript();
  EXPECT_EQ(choose({L"choose 1062 A", L"click ok"}), L"A");
  EXPECT_EQ(choose({L"click cancel"}), L"<cancel>");
}

TEST_F(GetSheet, ATypedNameIsHandedOverAsTyped) {
  writeSheets({L"Data"});
  EXPECT_EQ(choose({L"set 1062 其他 表", L"click ok"}), L"其他 表");
}

TEST_F(GetSheet, AWorkbookThatCannotBeReadListsNothingAndGivesAnEmptyName) {
  EXPECT_EQ(choose({L"click ok"}), L"");
}

}  // namespace
