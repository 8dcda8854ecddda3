// The purge dialog: each table listed with its unused rows marked, rows erased only while
// nothing uses them, and another drawing listed unmarked, erased in and never saved.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/text.h"
#include "host/win/message_box.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/tools/purge/dialogs/table_del.h"
#include "text/tools/purge/table_rows.h"

namespace {

// A plan with one used and one unused record in each of the five tables.
void drawPlan(AcDbDatabase& db) {
  // Layers get two unused records, 空层 and 旧层, beside the used 道路; the deletion test selects all
  // three.
  const AcDbObjectId road = addNamedRecord<AcDbLayerTableRecord>(db.layerTableId(), L"道路");
  addNamedRecord<AcDbLayerTableRecord>(db.layerTableId(), L"空层");
  addNamedRecord<AcDbLayerTableRecord>(db.layerTableId(), L"旧层");
  const AcDbObjectId tree = addNamedRecord<AcDbBlockTableRecord>(db.blockTableId(), L"树");
  addNamedRecord<AcDbBlockTableRecord>(db.blockTableId(), L"车");
  const AcDbObjectId style =
      addNamedRecord<AcDbTextStyleTableRecord>(db.textStyleTableId(), L"仿宋");
  addNamedRecord<AcDbTextStyleTableRecord>(db.textStyleTableId(), L"黑体");
  const AcDbObjectId dashed =
      addNamedRecord<AcDbLinetypeTableRecord>(db.linetypeTableId(), L"DASHED");
  addNamedRecord<AcDbLinetypeTableRecord>(db.linetypeTableId(), L"CENTER");
  const AcDbObjectId dims = addNamedRecord<AcDbDimStyleTableRecord>(db.dimStyleTableId(), L"规划");
  addNamedRecord<AcDbDimStyleTableRecord>(db.dimStyleTableId(), L"备用");
  // This one text keeps three records in use: its style 仿宋, its layer 道路 and its linetype DASHED.
  auto* text = new AcDbText(AcGePoint3d(0, 0, 0), L"路", style, 3, 0);
  text->setLayer(road);
  text->setLinetype(dashed);
  appendToBlock(db.modelSpaceId(), text);
  appendToBlock(db.modelSpaceId(), new AcDbBlockReference(AcGePoint3d(0, 0, 0), tree));
  // The dimension keeps the style 规划 in use and brings an anonymous block, which the block listing
  // shows as *D4.
  appendToBlock(db.modelSpaceId(),
                new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0),
                                         AcGePoint3d(5, 5, 0), nullptr, dims));
}

// "name|type|remark" of every row.
using Rows = std::vector<std::wstring>;

// Each test starts with a freshly drawn plan as the working drawing and plays scripted lines
// against a modal dialog. What the list shows must be read or changed from the callback given to
// run, while the window exists; the drawing itself can be checked afterwards.
class PurgeDialog : public RunnerTest {
 protected:
  TestDrawing drawing;
  TemporaryFolder folder{L"purge"};

  void SetUp() override { drawPlan(drawing.db); }

  static Rows rowsOf(text::ctabledel& dialog) {
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(text::ctabledel::kRows));
    Rows rows;
    for (int i = 0; i < list->GetItemCount(); ++i)
      rows.push_back(std::wstring(list->GetItemText(i, 0).GetString()) + L"|" +
                     list->GetItemText(i, 1).GetString() + L"|" +
                     list->GetItemText(i, 2).GetString());
    return rows;
  }
  // Adds to the selection without clearing it. A name that is not listed is passed over silently,
  // so a misspelt one shows up only in the later expectations.
  static void select(text::ctabledel& dialog, std::initializer_list<const wchar_t*> names) {
    auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(text::ctabledel::kRows));
    for (int i = 0; i < list->GetItemCount(); ++i)
      for (const wchar_t* name : names)
        if (list->GetItemText(i, 0) == name) list->SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
  }
  // Plays the lines; `look` sees the dialog before the line of each index.
  INT_PTR run(text::ctabledel& dialog, std::vector<CString> lines,
              std::function<void(size_t)> look) {
    // look(n) runs after line n - 1 has taken effect and before line n is played. Answers to a
    // message box or file chooser are lines too and count in the index.
    actions.beforeAnswer = [&](size_t next) { look(next); };
    for (const CString& line : lines) actions.lines.push_back(line);
    const INT_PTR result = dialog.DoModal();
    // The callback refers to look, a parameter that is gone once run returns, so it must not stay
    // installed.
    actions.beforeAnswer = nullptr;
    return result;
  }
  // Asks the drawing rather than the list, which tells an erased record from a row that merely
  // left the control.
  static bool hasRecord(AcDbDatabase& db, int kind, const wchar_t* name) {
    Opened<AcDbSymbolTable> table((db.*text::tableKindInfo(kind).table)(), AcDb::kForRead);
    return table->has(name);
  }
};

TEST_F(PurgeDialog, EachRadioButtonListsItsTableWithTheUnusedRowsMarked) {
  struct Case {
    const wchar_t* radio;
    Rows rows;
  };
  // Records a new drawing already has, such as layer 0 or Standard, come first and carry no mark;
  // the plan's own follow in the order drawPlan adds them.
  const std::vector<Case> cases{
      {L"1019", {L"0|图层|", L"道路|图层|", L"空层|图层|可以删除", L"旧层|图层|可以删除"}},
      {L"1020",
       {L"*Model_Space|图块|", L"*Paper_Space|图块|", L"树|图块|", L"车|图块|可以删除",
        L"*D4|图块|"}},
      {L"1021", {L"Standard|字体|", L"仿宋|字体|", L"黑体|字体|可以删除"}},
      {L"1022",
       {L"ByBlock|线型|", L"ByLayer|线型|", L"Continuous|线型|", L"DASHED|线型|",
        L"CENTER|线型|可以删除"}},
      {L"1023", {L"Standard|尺寸|", L"规划|尺寸|", L"备用|尺寸|可以删除"}},
  };
  text::ctabledel dialog;
  std::vector<Rows> seen;
  std::vector<CString> lines;
  for (const Case& c : cases) lines.push_back(CString(L"click ") + c.radio);
  lines.push_back(L"menu 40005");
  ASSERT_EQ(run(dialog, lines,
                [&](size_t next) {
                  if (next > 0) seen.push_back(rowsOf(dialog));
                }),
            IDOK)
      << transcript();
  ASSERT_EQ(seen.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(seen[i], cases[i].rows) << cases[i].radio;
}

TEST_F(PurgeDialog, YesErasesTheSelectedUnusedRowsBottomUpAndRowsInUseStay) {
  text::ctabledel dialog;
  Rows afterNo, afterYes;
  ASSERT_EQ(run(dialog,
                {L"click 1019", L"click 1024", L"click no", L"click 1024", L"click yes", L"close"},
                [&](size_t next) {
                  if (next == 1) select(dialog, {L"道路", L"空层", L"旧层"});
                  if (next == 3) afterNo = rowsOf(dialog);
                  if (next == 5) afterYes = rowsOf(dialog);
                }),
            IDCANCEL)
      << transcript();
  EXPECT_TRUE(shown(L"message \"" + AfxGetAppName() + L"\" \"真的删除吗?\" yes/no"))
      << transcript();
  EXPECT_EQ(afterNo.size(), 4u);
  // The loop meets 旧层, then 空层, and erases both; 道路 was selected as well, but the text uses its
  // layer, so the filter refuses it.
  EXPECT_EQ(afterYes, (Rows{L"0|图层|", L"道路|图层|"}));
  EXPECT_TRUE(hasRecord(drawing.db, text::kLayers, L"道路")) << "in use: not erased";
  EXPECT_FALSE(hasRecord(drawing.db, text::kLayers, L"空层"));
  EXPECT_FALSE(hasRecord(drawing.db, text::kLayers, L"旧层"));
}

TEST_F(PurgeDialog, ARowThatCameIntoUseSinceListingIsNotErased) {
  text::ctabledel dialog;
  Rows left;
  ASSERT_EQ(run(dialog, {L"click 1020", L"click 1024", L"click yes", L"close"},
                [&](size_t next) {
                  if (next == 1) {
                    select(dialog, {L"车"});
                    // The lambda finds the block and closes the table again before appendToBlock
                    // gets the new reference.
                    appendToBlock(drawing.db.modelSpaceId(), [&] {
                      Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForRead);
                      AcDbObjectId car;
                      blocks->getAt(L"车", car);
                      return new AcDbBlockReference(AcGePoint3d(0, 0, 0), car);
                    }());
                  }
                  if (next == 3) left = rowsOf(dialog);
                }),
            IDCANCEL);
  // Row 3 is 车, after *Model_Space, *Paper_Space and 树. Its mark is out of date because the list
  // is refilled only by a radio click.
  EXPECT_EQ(left[3], L"车|图块|可以删除") << "still listed, as it was";
  EXPECT_TRUE(hasRecord(drawing.db, text::kBlocks, L"车"));
}

TEST_F(PurgeDialog, AnotherDrawingIsListedUnmarkedErasedInAndNeverSaved) {
  const CString file = folder.path() + L"/other.dwg";
  {
    // The same plan is drawn into both files' databases, so equal names exist in each and a
    // deletion in the wrong one would be noticed.
    AcDbDatabase other;
    drawPlan(other);
    ASSERT_EQ(other.saveAs(file.GetString()), Acad::eOk);
  }
  std::ifstream before(nativePath(file.GetString()), std::ios::binary);
  // The file's bytes are kept from before the dialog runs and compared at the end, which would
  // reveal a save of any kind that altered it.
  const std::string bytes((std::istreambuf_iterator<char>(before)), {});
  text::ctabledel dialog;
  Rows former, listed, erased;
  ASSERT_EQ(run(dialog,
                {L"click 1021", L"menu 40002", CString(L"file ") + file, L"click 1021",
                 L"click 1024", L"click yes", L"menu 40005"},
                [&](size_t next) {
                  if (next == 3) former = rowsOf(dialog);
                  if (next == 4) {
                    listed = rowsOf(dialog);
                    select(dialog, {L"仿宋", L"黑体"});
                  }
                  if (next == 6) erased = rowsOf(dialog);
                }),
            IDOK)
      << transcript();
  EXPECT_EQ(former, (Rows{L"Standard|字体|", L"仿宋|字体|", L"黑体|字体|可以删除"}))
      << "the former rows until a radio button is clicked";
  // 黑体 is as unused here as in the working drawing; it lacks the mark because a drawing from a
  // file is listed without judging.
  EXPECT_EQ(listed, (Rows{L"Standard|字体|", L"仿宋|字体|", L"黑体|字体|"}));
  // Both styles were selected. 黑体 goes although it was unmarked, and 仿宋 stays because the copied
  // plan's text uses it.
  EXPECT_EQ(erased, (Rows{L"Standard|字体|", L"仿宋|字体|"})) << "the filter still guards";
  EXPECT_TRUE(hasRecord(drawing.db, text::kTextStyles, L"黑体")) << "the working drawing";
  std::ifstream after(nativePath(file.GetString()), std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), {}), bytes);
}

TEST_F(PurgeDialog, ADrawingThatCannotBeReadGivesEmptyLists) {
  const CString file = folder.path() + L"/broken.dwg";
  std::ofstream(nativePath(file.GetString()), std::ios::binary) << "not a drawing";
  std::vector<text::TableRow> rows;
  // A database made without the default drawing has no layer table to open, so listing it fails
  // just as a null database does.
  AcDbDatabase empty(false, true);
  EXPECT_FALSE(text::listTableRows(&empty, text::kLayers, true, rows));
  EXPECT_FALSE(text::listTableRows(nullptr, text::kLayers, true, rows));
  text::ctabledel dialog;
  // Starts with a dummy row, so an empty result proves that the callback ran and read an empty
  // list.
  Rows listed{L"x"};
  ASSERT_EQ(
      run(dialog, {L"menu 40002", CString(L"file ") + file, L"click 1019", L"click 1023", L"close"},
          [&](size_t next) {
            if (next == 4) listed = rowsOf(dialog);
          }),
      IDCANCEL)
      << transcript();
  EXPECT_TRUE(listed.empty());
}

}  // namespace
