// The model-space text table: the rows listed, values written back by handle, sorting, another
// drawing opened and saved, and the export.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/sysvars.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/tools/text_table/dialogs/chgtxt.h"
#include "text/tools/text_table/text_rows.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds a text to a space of the database; its handle.
CString addText(AcDbDatabase& db, const wchar_t* string, double height, double x = 0,
                bool paper = false) {
  auto* text = new AcDbText(AcGePoint3d(x, 0, 0), string, db.textstyle(), height, 0);
  Opened<AcDbBlockTableRecord> space(paper ? db.paperSpaceId() : db.modelSpaceId(),
                                     AcDb::kForWrite);
  // Once appended, the entity belongs to the database and is only closed here. It must be closed
  // before it is opened again for reading to get its handle.
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, text), Acad::eOk);
  text->close();
  Opened<AcDbText> added(id, AcDb::kForRead);
  return added->handle().text().c_str();
}

void addStyle(AcDbDatabase& db, const wchar_t* name) {
  auto style = std::make_unique<AcDbTextStyleTableRecord>();
  style->setName(name);
  Opened<AcDbTextStyleTable> table(db.textStyleTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  // The table takes the record over only when add succeeds, so the unique_ptr lets go of it after
  // this check.
  ASSERT_EQ(table->add(id, style.get()), Acad::eOk);
  style.release()->close();
}

std::string bytesOf(const CString& path) {
  // Binary mode keeps CR LF as two bytes, which the export test compares.
  std::ifstream in(nativePath(path.GetString()), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class TextTable : public RunnerTest {
 protected:
  // The tests take its database to be the working drawing, the one the table lists while no file
  // is open.
  TestDrawing drawing;
  TemporaryFolder folder{L"table"};

  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }

  // Column `column` of every row of the open table, top to bottom.
  static std::vector<CString> columnOf(text::chgtxt& table, int column) {
    // Reads the cells from the control and not from the table's rows, so the tests check what is
    // actually displayed.
    auto* list = static_cast<CListCtrl*>(table.GetDlgItem(text::chgtxt::kRows));
    std::vector<CString> cells;
    for (int i = 0; i < list->GetItemCount(); ++i) cells.push_back(list->GetItemText(i, column));
    return cells;
  }
  // Runs the table with the actions; `look` is called before each action with its index.
  INT_PTR run(text::chgtxt& table, std::vector<CString> lines,
              std::function<void(size_t)> look = nullptr) {
    // Lines are appended to those already queued, so indexes are counted from here. look(i) runs
    // before action i and therefore sees the result of actions 0 to i - 1.
    const size_t first = actions.lines.size();
    actions.beforeAnswer = [&, first](size_t next) {
      if (look && next >= first) look(next - first);
    };
    for (const CString& line : lines) actions.lines.push_back(line);
    const INT_PTR result = table.DoModal();
    // The callback refers to look, a parameter of this call, and must not outlive it.
    actions.beforeAnswer = nullptr;
    return result;
  }
  CString path(const wchar_t* name) { return folder.path() + L"/" + name; }
};

TEST_F(TextTable, RowsHoldEverySingleLineTextOfModelSpace) {
  const CString handle = addText(drawing.db, L"道路", 3.5);
  addText(drawing.db, L"图框", 2, 0, true);  // paper space
  // The multiline text and the attribute definition below lie in model space but must not be
  // listed, so one row is expected.
  auto* mtext = new AcDbMText;
  mtext->setContents(L"绿地");
  AcDbObjectId id;
  ASSERT_TRUE(M_Append(mtext, id));
  mtext->close();
  auto* attdef = new AcDbAttributeDefinition(AcGePoint3d(0, 0, 0), L"x", L"TAG", L"?", drawing.db.textstyle());
  ASSERT_TRUE(M_Append(attdef, id));
  attdef->close();
  {
    // The block closes the text again before the rows are read. The angles are set in radians and
    // come back as cells in degrees, pi / 2 as "90.00".
    AcDbObjectId textId;
    ASSERT_EQ(drawing.db.getAcDbObjectId(textId, false, AcDbHandle(handle.GetString())), Acad::eOk);
    Opened<AcDbText> text(textId, AcDb::kForWrite);
    text->setRotation(kPi / 2);
    text->setOblique(-15 * kPi / 180);
    text->setWidthFactor(0.75);
  }
  const std::vector<text::TextRow> rows = text::modelSpaceTextRows(&drawing.db);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (text::TextRow{L"道路", L"Standard", L"3.50", L"0.75", L"90.00", L"-15.00",
                                    handle}));
  // A null database gives no rows.
  EXPECT_TRUE(text::modelSpaceTextRows(nullptr).empty());
}

TEST_F(TextTable, ValuesGoToTheTextOfTheHandleAndAnUnknownStyleLeavesItsStyle) {
  const CString handle = addText(drawing.db, L"道路", 3.5);
  // The rotation is in radians here, and the style is one the drawing lacks: the call still
  // succeeds, and the text keeps "Standard".
  text::TextValues values{L"人民路", L"NoSuchStyle", 5, 0.8, kPi / 2, 0};
  // Neither an unknown handle nor an empty one finds a text, and both calls report that.
  EXPECT_FALSE(text::applyTextValues(&drawing.db, L"FFFF", values));
  EXPECT_FALSE(text::applyTextValues(&drawing.db, L"", values));
  ASSERT_TRUE(text::applyTextValues(&drawing.db, handle, values));
  EXPECT_EQ(text::modelSpaceTextRows(&drawing.db)[0],
            (text::TextRow{L"人民路", L"Standard", L"5.00", L"0.80", L"90.00", L"0.00", handle}));
}

TEST_F(TextTable, SortingPadsNumbersAndEachClickReversesItsColumn) {
  addText(drawing.db, L"b", 12.5, 0);
  addText(drawing.db, L"A", 3.5, 10);
  addText(drawing.db, L"c", 100, 20);
  text::chgtxt table;
  std::vector<std::vector<CString>> heights, strings;
  ASSERT_EQ(run(table, {L"sort 1002 2", L"sort 1002 2", L"sort 1002 2", L"sort 1002 0",
                        L"click cancel"},
                [&](size_t i) {
                  // Index 0 is the table before any sort, so heights[0] shows the first click's
                  // result, while strings is filled from index 0 on.
                  if (i >= 1) heights.push_back(columnOf(table, 2));
                  strings.push_back(columnOf(table, 0));
                }),
            IDCANCEL)
      << transcript();
  ASSERT_EQ(heights.size(), 4u);
  // Compared as plain strings, "100.00" would come before "3.50"; the padded keys give the numeric
  // order.
  EXPECT_EQ(heights[0], (std::vector<CString>{L"3.50", L"12.50", L"100.00"}));
  EXPECT_EQ(heights[1], (std::vector<CString>{L"100.00", L"12.50", L"3.50"}));
  EXPECT_EQ(heights[2], (std::vector<CString>{L"3.50", L"12.50", L"100.00"}));
  // strings[4] is seen after the fourth action, the first click on column 0. That sorts ascending
  // whatever was clicked on column 2, since each column has its own direction.
  EXPECT_EQ(strings[4], (std::vector<CString>{L"A", L"b", L"c"}));  // without regard to case

  // Both keys are filled with zeros in front of the minus sign, so they first differ at 3 and 5,
  // and -3.00 comes first.
  std::vector<text::TextRow> rows(2);
  rows[0][text::kColumnOblique] = L"-5.00";
  rows[1][text::kColumnOblique] = L"-3.00";
  text::sortTextRows(rows, text::kColumnOblique, true);
  EXPECT_EQ(rows[0][text::kColumnOblique], L"-3.00");  // by its digits, not its value
}

TEST_F(TextTable, InPlaceEditAndChangeWriteTheWorkingDrawingsText) {
  const CString handle = addText(drawing.db, L"道路", 3.5);
  addStyle(drawing.db, L"仿宋");
  text::chgtxt table;
  CString counter;
  // The cell edit writes the string at once. Choosing row 0 then loads the fields, the set actions
  // overwrite them, and the button, 1013, applies them together.
  ASSERT_EQ(run(table, {L"cell 1002 0 0 人民路", L"choose 1002 #0", L"set 1012 解放路",
                        L"set 1018 仿宋", L"set 1014 7", L"set 1015 45", L"set 1016 0.8",
                        L"set 1017 x", L"click 1013", L"click ok"},
                [&](size_t i) {
                  // At index 2 the row has just been chosen. The counter shows its index from 0,
                  // hence "0/1" for the only row.
                  if (i == 2) counter = table.GetDlgItem(text::chgtxt::kCounter)->GetWindowText();
                }),
            IDOK)
      << transcript();
  EXPECT_EQ(counter, L"0/1");
  // The string typed in the field replaces the one from the cell edit, and the "x" typed as
  // oblique angle counts as 0.
  EXPECT_EQ(text::modelSpaceTextRows(&drawing.db)[0],
            (text::TextRow{L"解放路", L"仿宋", L"7.00", L"0.80", L"45.00", L"0.00", handle}));
}

TEST_F(TextTable, AnotherDrawingIsChangedSavedRoundedAndTheListGoesBackToThisOne) {
  addText(drawing.db, L"本图", 2);
  // This style exists in the working drawing only. It is chosen below for a text of the other
  // file, which has no such style.
  addStyle(drawing.db, L"OnlyHere");
  const CString file = path(L"other.dwg");
  {
    // The file is written and its database gone before the table opens it.
    AcDbDatabase other;
    addText(other, L"规划路", 3.456);
    ASSERT_EQ(other.saveAs(file.GetString()), Acad::eOk);
  }
  const CString saved = path(L"saved.dwg");
  text::chgtxt table;
  std::vector<CString> before, after;
  ASSERT_EQ(run(table, {L"menu 40002", CString(L"file ") + file, L"choose 1002 #0",
                        L"set 1018 OnlyHere", L"set 1012 新规划路", L"click 1013",
                        L"menu 40001", CString(L"file ") + saved, L"click ok"},
                [&](size_t i) {
                  // Index 6 comes after the change and before saving; index 8 comes after the file
                  // has been saved.
                  if (i == 6) before = columnOf(table, 0);
                  if (i == 8) after = columnOf(table, 0);
                }),
            IDOK)
      << transcript();
  EXPECT_EQ(before, std::vector<CString>{L"新规划路"});
  EXPECT_EQ(after, std::vector<CString>{L"本图"});  // back on the working drawing
  // The saved file is read into a fresh database, so the checks below see what reached the disk.
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(saved.GetString()), Acad::eOk);
  const std::vector<text::TextRow> rows = text::modelSpaceTextRows(&back);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][text::kColumnString], L"新规划路");
  EXPECT_EQ(rows[0][text::kColumnStyle], L"Standard");  // the style only this drawing has
  {
    AcDbObjectId id;
    ASSERT_EQ(back.getAcDbObjectId(id, false, AcDbHandle(rows[0][text::kColumnHandle].GetString())),
              Acad::eOk);
    Opened<AcDbText> text(id, AcDb::kForRead);
    // The height 3.456 was listed as "3.46", and saving wrote that cell back.
    EXPECT_DOUBLE_EQ(text->height(), 3.46);  // written from its rounded cell
  }
  // The change made while the other file was listed must not have reached the working drawing.
  EXPECT_EQ(text::modelSpaceTextRows(&drawing.db)[0][text::kColumnString], L"本图");
}

TEST_F(TextTable, AFileThatCannotBeReadLeavesTheListOnTheWorkingDrawing) {
  addText(drawing.db, L"本图", 2);
  const CString junk = path(L"junk.dwg");
  std::ofstream(nativePath(junk.GetString())) << "not a drawing";
  const CString other = path(L"other.dwg");
  {
    AcDbDatabase db;
    addText(db, L"别图", 3);
    ASSERT_EQ(db.saveAs(other.GetString()), Acad::eOk);
  }
  text::chgtxt table;
  std::vector<CString> shown;
  // A readable file is opened first, so the failed read has to drop that drawing too. The change
  // that follows must then land in the working drawing.
  ASSERT_EQ(run(table, {L"menu 40002", CString(L"file ") + other, L"menu 40002",
                        CString(L"file ") + junk, L"choose 1002 #0", L"set 1012 改了",
                        L"click 1013", L"click ok"},
                [&](size_t i) {
                  // Index 4 comes right after the unreadable file was chosen.
                  if (i == 4) shown = columnOf(table, 0);
                }),
            IDOK)
      << transcript();
  EXPECT_EQ(shown, std::vector<CString>{L"本图"});
  EXPECT_EQ(text::modelSpaceTextRows(&drawing.db)[0][text::kColumnString], L"改了");
  // The file opened first was never saved to, so it must still hold its old string.
  AcDbDatabase untouched(false, true);
  ASSERT_EQ(untouched.readDwgFile(other.GetString()), Acad::eOk);
  EXPECT_EQ(text::modelSpaceTextRows(&untouched)[0][text::kColumnString], L"别图");
}

TEST_F(TextTable, TheExportWritesSevenCellsALineInGbkWithCrLf) {
  const CString first = addText(drawing.db, L"路;口", 3.5);
  const CString second = addText(drawing.db, L"A", 2);
  const CString file = path(L"list.txt");
  text::chgtxt table;
  // Menu entry 40005 ends the dialog as OK does, hence IDOK without a click on a button.
  ASSERT_EQ(run(table, {L"menu 40004", CString(L"file ") + file, L"menu 40005"}), IDOK)
      << transcript();
  // C2 B7 and BF DA are 路 and 口 in GBK. The semicolon inside the string is written as it is, so
  // the first line has seven semicolons and the second six. Handles are plain ASCII, for which
  // UTF-8 and GBK bytes agree.
  const std::string expected = "\xC2\xB7;\xBF\xDA;Standard;3.50;1.00;0.00;0.00;" +
                               wideToUtf8(first.GetString()) + "\r\nA;Standard;2.00;1.00;0.00;0.00;" +
                               wideToUtf8(second.GetString()) + "\r\n";
  EXPECT_EQ(bytesOf(file), expected);
}

}  // namespace
