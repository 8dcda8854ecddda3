// The layers a sheet viewport or sheet block hides: sorted rows ticked by name, the ticks read
// back in list order with the show-only flag, and the tick menu.
#include "rgix/sheets/sheet_tools/dialogs/set_tz_layer_dlg.h"

#include <gtest/gtest.h>

#include "host/db/symbolrecords.h"
#include "rgix/sheets/boundary_lines/tests/streets_fixture.h"

namespace {

using rgix::CSetTzLayerDlg;

// Runs the layer dialog modally from scripted lines and compares its rows and results. A test sets
// m_layerIds and, where it matters, the show-only flag, calls run, then checks the rows caught
// while the list was still open and the members the dialog left behind. OK writes the ticked
// layers into m_layerIds; Cancel leaves it alone.
class SetTzLayer : public streettest::StreetsTest {
 protected:
  // The rows (name, colour, linetype, ticked) just before the last action.
  struct Row {
    CString name, colour, linetype;
    bool ticked;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows;
  // The hook is told the index of the line about to be played and reads the list when that is the
  // last one. The script needs at least one line, as size() - 1 would wrap round at zero.
  INT_PTR run(CSetTzLayerDlg& dialog, std::initializer_list<const wchar_t*> lines) {
    play(lines);
    const size_t last = actions.lines.size() - 1;
    actions.beforeAnswer = [this, last, &dialog](size_t next) {
      if (next != last) return;
      auto* list = static_cast<CListCtrl*>(dialog.GetDlgItem(CSetTzLayerDlg::kList));
      rows.clear();
      for (int r = 0; r < list->GetItemCount(); ++r)
        rows.push_back({list->GetItemText(r, 0), list->GetItemText(r, 1), list->GetItemText(r, 2),
                        list->GetCheck(r) == TRUE});
    };
    const INT_PTR result = dialog.DoModal();
    // The hook holds a reference to the caller's dialog, so it must not outlive this run.
    actions.beforeAnswer = nullptr;
    return result;
  }
  static AcDbObjectId layer(const wchar_t* name, int colour) {
    const AcDbObjectId id = sheettest::makeLayer(name);
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
    AcCmColor c;
    c.setColorIndex(Adesk::UInt16(colour));
    record->setColor(c);
    return id;
  }
};

// B sorts between a and c, so case is ignored. The ids go in as c, a and come back as a, c.
TEST_F(SetTzLayer, RowsAreSortedByNameAndTickedAfterTheSort) {
  const AcDbObjectId c = layer(L"c", 3), b = layer(L"B", 1), a = layer(L"a", 2);
  CSetTzLayerDlg dialog;
  dialog.m_layerIds = {c, a};
  dialog.m_onlyShowSelected = 1;
  EXPECT_EQ(run(dialog, {L"click ok"}), IDOK);
  EXPECT_EQ(rows, (std::vector<Row>{{L"0", L"7", L"Continuous", false},
                                    {L"a", L"2", L"Continuous", true},
                                    {L"B", L"1", L"Continuous", false},
                                    {L"c", L"3", L"Continuous", true}}));
  EXPECT_EQ(dialog.m_layerIds, (AcDbObjectIdArray{a, c}));  // in list order
  EXPECT_EQ(dialog.m_onlyShowSelected, 1);
  (void)b;
}

TEST_F(SetTzLayer, NothingTickedGivesAnEmptyListAndTheFlagAsTheBoxShowsIt) {
  const AcDbObjectId a = layer(L"a", 2);
  CSetTzLayerDlg dialog;
  dialog.m_layerIds = {a};
  // The flag comes back as 1 although no layer is ticked.
  EXPECT_EQ(run(dialog, {L"rowcheck 367 a 0", L"check 409", L"click ok"}), IDOK);
  EXPECT_TRUE(dialog.m_layerIds.isEmpty());
  EXPECT_EQ(dialog.m_onlyShowSelected, 1);
}

TEST_F(SetTzLayer, CancelLeavesTheCallersValuesAndErasedLayersTickNothing) {
  const AcDbObjectId a = layer(L"a", 2), gone = layer(L"gone", 4);
  {
    Opened<AcDbLayerTableRecord> record(gone, AcDb::kForWrite);
    record->erase();
  }
  CSetTzLayerDlg dialog;
  dialog.m_layerIds = {gone};
  EXPECT_EQ(run(dialog, {L"rowcheck 367 a 1", L"click cancel"}), IDCANCEL);
  // Only the row ticked by the script may show a tick; the erased id matches none.
  for (const Row& row : rows) EXPECT_EQ(row.ticked, row.name == L"a") << row.name.str().c_str();
  EXPECT_EQ(dialog.m_layerIds, AcDbObjectIdArray{gone});
  (void)a;
}

TEST_F(SetTzLayer, TheMenuTicksAllOrTheSelectedRowsWhichTicksDoNotMakeSelected) {
  const AcDbObjectId a = layer(L"a", 2), b = layer(L"b", 3);
  {
    CSetTzLayerDlg dialog;
    // b alone comes back, so the earlier tick of all rows is gone when the selected row is ticked.
    run(dialog, {L"rclick 367", L"menu 429", L"rclick 367", L"menu 430", L"choose 367 b",
                 L"rclick 367", L"menu 431", L"click ok"});
    EXPECT_EQ(dialog.m_layerIds, AcDbObjectIdArray{b});
  }
  // A ticked row is not a selected one: "选择" stays greyed.
  CSetTzLayerDlg dialog;
  // The script is meant to fail at the menu command, hence no closing click after it.
  run(dialog, {L"rowcheck 367 a 1", L"rclick 367", L"menu 431"});
  EXPECT_TRUE(runner.failed());
  EXPECT_EQ(runner.firstError(), L"menu command 431 is disabled");
  (void)a;
}

}  // namespace
