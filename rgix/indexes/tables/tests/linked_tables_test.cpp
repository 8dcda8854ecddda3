// Workbook-linked drawing tables: link names from the clock, a name made twice replacing its
// link, a linked table drawn, written into its workbook and read back, and the update messages.
#include "rgix/indexes/tables/linked_tables.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/datalink.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "host/ed/input.h"
#include "host/office/workbook.h"
#include "host/office/workbook_writer.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/indexes/tables/tables_commands.h"

namespace {

// Builds a clock value from ordinary numbers. std::tm counts years from 1900 and months from 0, so
// December 2026 is stored as 126 and 11.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

// A fixed time gives a fixed name, which lets the tests compare names exactly. The second name has
// six digits and not eight, so code must not count on a fixed length.
TEST(LinkNames, FourBytesOfTheClockInHexadecimal) {
  struct Case {
    std::tm time;
    const wchar_t* name;
  };
  for (const Case& c : std::initializer_list<Case>{
           {at(2026, 12, 15, 3, 9, 30), L"ab1e325e"},
           {at(2026, 1, 1, 0, 0, 0), L"a84200"},
           {at(2009, 4, 30, 23, 59, 59), L"653d7efb"},
       }) {
    EXPECT_EQ(rgix::DataLinkName(c.time), CString(c.name)) << rgix::DataLinkName(c.time);
  }
}

// Each test gets its own workbook, whose Sheet1 holds a head row and one data row with the number
// 3.5. Tests change either the drawn table or the workbook and check that the other side follows.
class LinkedTables : public RunnerTest {
 protected:
  LinkedTables() {
    std::wstring why;
    EXPECT_TRUE(writeWorkbook(book.GetString(),
                              {{L"Sheet1",
                                {{CellValue::ofText(L"用地"), CellValue::ofText(L"面积")},
                                 {CellValue::ofText(L"R2"), CellValue::ofNumber(3.5)}}}},
                              why))
        << why;
  }
  AcDbObjectIdArray tables() {
    AcDbObjectIdArray found;
    Opened<AcDbBlockTableRecord> model(drawing.db.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : model->entityIds())
      if (Opened<AcDbTable> t(id, AcDb::kForRead); t) found.append(id);
    return found;
  }
  // Selects everything, ends the selection, then answers the question about direction: 0 brings
  // workbook data into the table, 1 writes the table into the workbook. What was printed is
  // returned, because success is only told by the message.
  std::wstring update(const wchar_t* answer) {
    ScriptedAnswers answers{L"all", L"", answer};
    CapturedOutput out;
    rgix::UpdateTable();
    return out.text();
  }
  std::wstring sheetText(int row, int column) {
    std::wstring why;
    // Opens the workbook afresh on each call, so the text returned is what was saved to disk. A
    // missing cell gives a question mark, which cannot be mistaken for a cell with empty text.
    auto workbook = openWorkbook(book.GetString(), why);
    SheetCells cells;
    EXPECT_TRUE(workbook && workbook->readSheet(0, cells)) << why;
    for (const SheetCell& cell : cells)
      if (cell.at.row == row && cell.at.column == column) return cell.value.displayText();
    return L"?";
  }

  TestDist dist;
  TestDrawing drawing;
  // Must stay above book, which is built from its path: members are initialised in the order they
  // are declared.
  TemporaryFolder folder{L"pxa-linked-tables"};
  CString book = joinPath(folder.path(), L"指标.xlsx");
};

TEST_F(LinkedTables, ALinkNameMadeTwiceReplacesTheEarlierLink) {
  AcDbObjectId first, second;
  const CString connection = book + L"!Sheet1";
  ASSERT_EQ(rgix::MakeExcelDataLinkAt(connection, at(2026, 12, 15, 3, 9, 30), first), 1);
  // The same time gives the same name again. The new link takes the name, the earlier one is
  // erased, and the manager still counts one link.
  ASSERT_EQ(rgix::MakeExcelDataLinkAt(connection, at(2026, 12, 15, 3, 9, 30), second), 1);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.isErased());
  AcDbDataLinkManager manager = acdbDataLinkManager();
  EXPECT_EQ(manager.dataLinkCount(), 1);
  Opened<AcDbDataLink> link(second, AcDb::kForRead);
  EXPECT_EQ(link->name(), L"ab1e325e");
  EXPECT_EQ(link->dataAdapterId(), L"AcExcel");
  EXPECT_EQ(link->option(), AcDb::kDataLinkOptionPersistCache);
  EXPECT_EQ(link->updateOption(), AcDb::kUpdateOptionAllowSourceUpdate);
}

TEST_F(LinkedTables, ALinkedTableIsDrawnWrittenIntoItsWorkbookAndReadBack) {
  // Answers for the dialog are queued first: the workbook, its sheet and OK. The insertion point
  // is typed at the command line and so comes from ScriptedAnswers.
  play({L"file " + book, L"choose 275 Sheet1", L"click ok"});
  {
    ScriptedAnswers answers{L"10,50"};
    rgix::LinkExcelTab();
  }
  EXPECT_FALSE(runner.failed()) << transcript();
  ASSERT_EQ(tables().length(), 1);
  const AcDbObjectId id = tables()[0];
  {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    EXPECT_EQ(table->numRows(), 2);
    EXPECT_EQ(table->numColumns(), 2);
    EXPECT_EQ(table->textString(1, 1), L"3.5");
    EXPECT_EQ(table->alignment(1, 1), AcDb::kMiddleCenter);
    EXPECT_STREQ(table->layer(), L"TX-GID");
    // Changes the table only, so the workbook still has 3.5 and the update below has something to
    // write. The block then closes the table before the command needs it.
    table->setTextString(1, 1, L"4.25");
  }
  // An answer of 7 is neither of the two offered, and the check that follows shows it is treated
  // as writing to the workbook.
  EXPECT_EQ(update(L"7"),
            L"\n选择表格对象:all\n1 found\n选择表格对象:\n选择更新方式[更新CAD表格数据(0)/"
            L"写入EXCEL数据文件(1)]<0>:7\n更新成功!共计更新了1个表格。");
  EXPECT_EQ(sheetText(1, 1), L"4.25");
  {
    Opened<AcDbTable> table(id, AcDb::kForWrite);
    // Spoils the cell on purpose. The empty answer takes the default 0, reading from the workbook,
    // so 4.25 can only have come back from the file.
    table->setTextString(1, 1, L"0");
  }
  EXPECT_NE(update(L"").find(L"\n更新成功!共计更新了1个表格。"), std::wstring::npos);
  EXPECT_EQ(Opened<AcDbTable>(id, AcDb::kForRead)->textString(1, 1), L"4.25");
}

// A workbook cut short or with bytes changed: either the table is drawn from what still reads, or
// the command says why, naming the workbook.
TEST_F(LinkedTables, ADamagedWorkbookIsNamedWithWhyOrReadWhole) {
  std::string whole;
  ASSERT_TRUE(readWholeFile(book, whole));
  std::vector<std::pair<std::string, std::string>> damaged;
  // Cuts at a quarter, at half and 30 bytes before the end, so both large losses and a damaged
  // tail are tried.
  for (size_t cut : {whole.size() / 4, whole.size() / 2, whole.size() - 30})
    damaged.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
  // Changes runs of eight bytes at about sixteen evenly spaced places. XOR with a non-zero value
  // alters every byte it touches, and std::min keeps the last run inside the file.
  for (size_t at = 40; at < whole.size(); at += whole.size() / 16) {
    std::string flipped = whole;
    for (size_t i = at; i < std::min(at + 8, flipped.size()); ++i) flipped[i] ^= 0x5A;
    damaged.push_back({"flipped at " + std::to_string(at), flipped});
  }
  damaged.push_back({"not a workbook", "just text"});
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    const CString file = joinPath(folder.path(), L"damaged.xlsx");
    ASSERT_TRUE(writeFileAtomically(file, bytes));
    // Tables drawn by earlier passes stay in the drawing, so success is judged by the count
    // growing, and the new table is the one at this index.
    const int before = tables().length();
    play({L"file " + file, L"choose 275 Sheet1", L"click ok"});
    CapturedOutput out;
    {
      ScriptedAnswers answers{L"10,50"};
      rgix::LinkExcelTab();
    }
    // Without this, the unused sheet choice and OK would be the first answers to the next pass's
    // dialogs.
    actions.lines.resize(actions.answered());  // a refused workbook leaves the sheet unasked
    if (tables().length() > before) {
      Opened<AcDbTable> table(tables()[before], AcDb::kForRead);
      EXPECT_EQ(table->textString(0, 0), L"用地") << "a table drawn from what did not read";
      continue;
    }
    EXPECT_NE(out.text().find(file.str()), std::wstring::npos)
        << "nothing drawn and the workbook not named: " << wideToUtf8(out.text()) << transcript();
  }
}

TEST_F(LinkedTables, ATableWithoutALinkIsNotUpdated) {
  {
    // Built and appended directly, with no link attached. The drawing owns the table after the
    // append, hence the release before close.
    auto table = std::make_unique<AcDbTable>();
    table->setSize(1, 1);
    Opened<AcDbBlockTableRecord> model(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(model->appendAcDbEntity(id, table.get()), Acad::eOk);
    table.release()->close();
  }
  EXPECT_NE(update(L"0").find(L"\n更新失败!"), std::wstring::npos);
}

}  // namespace
