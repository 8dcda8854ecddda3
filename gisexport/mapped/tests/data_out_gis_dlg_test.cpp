// The mapped-layer export dialog: its list of mappings, the rows it ticks, the message box, the
// list's shortcut menu and double click, and what it does without a mapping database.
#include <gtest/gtest.h>


#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using gisexport::CDataOutGisDlg;
using gisexport::layerRow;

// Drives the real dialog with scripted answers and looks into its controls through a hook called
// before each answer. Each test installs a mapping table, queues its lines, runs DoModal and
// compares what the hook captured. State has to be read inside the hook, while the dialog is open,
// so the tests copy it into locals and check those after DoModal returns.
class DataOutGisDialog : public RunnerTest {
 protected:
  TestDrawing drawing;
  gisexport::MappingInstallation installation;
  CDataOutGisDlg dialog;

  // IDs 1 to 8, listed by sort number: 8, 7, ..., 1.
  void writeEightRows() {
    plandb::MappingTable table;
    // The sort number runs against the id: id 8 gets 1 and id 1 gets 8, so a list ordered by id
    // would be told apart from one ordered by sort number.
    for (long id = 1; id <= 8; ++id) table.layers.push_back(layerRow(id, 9 - id));
    installation.write(table);
  }
  // Runs the dialog; `look` sees it open before the first action.
  INT_PTR run(std::initializer_list<const wchar_t*> lines, std::function<void()> look = {}) {
    // Lines already queued shift the index, so the first answer of this run is the current size.
    // The hook gets the index of the answer about to be used; first and look are copied into it
    // because the hook stays in actions after run has returned.
    const size_t first = actions.lines.size();
    actions.beforeAnswer = [&, first, look](size_t next) {
      if (next == first && look) look();
    };
    play(lines);
    return dialog.DoModal();
  }
  std::vector<int> tickedIds() const {
    std::vector<int> ids;
    for (int row = 0; row < dialog.m_layerList.GetItemCount(); ++row)
      if (dialog.m_layerList.GetCheck(row)) ids.push_back(dialog.RowLayerId(row));
    return ids;
  }
  std::vector<int> listedIds() const {
    std::vector<int> ids;
    for (int row = 0; row < dialog.m_layerList.GetItemCount(); ++row)
      ids.push_back(dialog.RowLayerId(row));
    return ids;
  }
};

TEST_F(DataOutGisDialog, SevenColumnsWithTheirHeadingsWidthsAndStylesAlsoOverAnEmptyTable) {
  installation.write({});
  std::vector<ReportColumn> columns;
  DWORD styles = 0;
  int rows = -1, w = 0;
  EXPECT_EQ(run({L"close"},
                [&] {
                  const auto* list =
                      static_cast<const ReportState*>(dialog.control(CDataOutGisDlg::kLayerList));
                  columns = list->columns;
                  styles = list->extendedStyle;
                  rows = int(list->rows.size());
                  w = dialog.m_layerList.GetStringWidth(L"0");
                }),
            IDCANCEL);
  EXPECT_TRUE(shown(L"open 207 \"数据导出至ArcGIS\"")) << transcript();
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(columns.size(), 7u);
  struct Expected {
    const wchar_t* heading;
    int characters;
    int format;
  };
  const Expected expected[] = {
      {L"ID", 6, LVCFMT_CENTER},           {L"名称", 16, LVCFMT_LEFT},
      {L"CAD图层", 16, LVCFMT_CENTER},     {L"CAD对象类型", 16, LVCFMT_CENTER},
      {L"CAD对象名称", 16, LVCFMT_CENTER}, {L"GIS图层名称", 16, LVCFMT_CENTER},
      {L"GIS图层类型", 16, LVCFMT_CENTER},
  };
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_STREQ(columns[i].heading, expected[i].heading) << i;
    // Widths follow the font: the ID column is six times the width of "0" plus 15, the others
    // sixteen times plus 15.
    EXPECT_EQ(columns[i].width, expected[i].characters * w + 15) << i;
    EXPECT_EQ(columns[i].format, expected[i].format) << i;
  }
  // Only the bits of the mask are compared; further style bits would not fail the test.
  EXPECT_EQ(styles & 0x2035u, 0x2035u);
}

TEST_F(DataOutGisDialog, RowsComeBySortNumberAndTheExportedIdsAreTickedWhereverTheyStand) {
  writeEightRows();
  dialog.m_exportedLayerIds = {3, 7, 42};
  std::vector<int> listed, ticked;
  CString secondRowName;
  run({L"close"}, [&] {
    listed = listedIds();
    ticked = tickedIds();
    secondRowName = dialog.m_layerList.GetItemText(1, 1);
  });
  EXPECT_EQ(listed, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
  // The ticks come back in row order, not in the order of m_exportedLayerIds: id 7 stands in row 1
  // and id 3 in row 5.
  EXPECT_EQ(ticked, (std::vector<int>{7, 3})) << "42 has no row and is not ticked";
  EXPECT_STREQ(secondRowName, L"映射7");
  EXPECT_EQ(dialog.m_exportedLayerIds, (std::vector<int>{3, 7, 42})) << "handed back unchanged";
}

TEST_F(DataOutGisDialog, EnterDoesNotCloseAndAnUnlistedOutputTypeIsShownAndKept) {
  writeEightRows();
  dialog.m_outputType = L"GeoJSON";
  CString shownType;
  EXPECT_EQ(run({L"focus 244", L"click 1", L"close"},
                [&] { shownType = dialog.m_outputTypeBox.GetWindowText(); }),
            IDCANCEL);
  EXPECT_STREQ(shownType, L"GeoJSON");
  // Three answers used means that "close" was still asked for after "click 1"; a dialog ended by
  // that click would have stopped at two.
  EXPECT_EQ(actions.answered(), 3u) << "the dialog was still open after Enter";
  EXPECT_STREQ(dialog.m_outputType, L"GeoJSON") << "closing takes nothing from the controls";
}

TEST_F(DataOutGisDialog, TwoMessagesStandOnTwoLinesAndAnEmptyOneAddsNothing) {
  writeEightRows();
  CString text;
  run({L"close"}, [&] {
    dialog.AppendMessage(L"");
    dialog.AppendMessage(L"数据库连接失败!");
    dialog.AppendMessage(L"");
    dialog.AppendMessage(L"没有选择需要输出的内容!");
    text = dialog.m_messageBox.GetWindowText();
  });
  // Empty messages were sent both before the first text and between the two, so neither a leading
  // nor a doubled line break may appear.
  EXPECT_STREQ(text, L"数据库连接失败!\r\n没有选择需要输出的内容!");
}

TEST_F(DataOutGisDialog, FindLayerRowGivesTheRowsValuesOrFalse) {
  plandb::MappingTable table;
  table.layers = {layerRow(1, 1), layerRow(2, 2, L"TX-TXT", L"ALLTEXT", L"注记")};
  installation.write(table);
  // Both flags start at the failing value, so a hook that never ran cannot pass. The missing flag
  // also stays true if the failed lookup changed its output argument.
  bool found = false, missing = true;
  CString layer, key, gisLayer, kind;
  run({L"close"}, [&] {
    found = dialog.FindLayerRow(2, layer, key, gisLayer, kind);
    CString a = L"kept", b, c, d;
    missing = dialog.FindLayerRow(9, a, b, c, d) || a != L"kept";
  });
  EXPECT_TRUE(found);
  EXPECT_FALSE(missing);
  EXPECT_STREQ(layer, L"TX-TXT");
  EXPECT_STREQ(key, L"ALLTEXT");
  EXPECT_STREQ(gisLayer, L"GIS2");
  EXPECT_STREQ(kind, L"注记");
}

// A database that is missing or no database: the framework's box, an empty list, a dialog that
// still takes its output type.
TEST_F(DataOutGisDialog, WithoutAReadableMappingDatabaseTheBoxIsShownAndTheListStaysEmpty) {
  // The null case has to come first: writeBytes puts a file into the installation that both passes
  // share.
  for (const char* bytes : {static_cast<const char*>(nullptr), "not a database at all"}) {
    if (bytes) installation.writeBytes(bytes);
    CDataOutGisDlg fresh;
    int rows = -1;
    const size_t first = actions.lines.size();
    actions.beforeAnswer = [&](size_t next) {
      // The first answer goes to the message box, so the rows are counted one answer later, when
      // the box has been dismissed.
      if (next == first + 1) rows = fresh.m_layerList.GetItemCount();
    };
    // Without this the second pass could find the message line left by the first.
    runner.clearTranscript();
    play({L"click ok", L"set 200 ArcSDE", L"rclick 244", L"menu 32787", L"close"});
    EXPECT_EQ(fresh.DoModal(), IDCANCEL) << transcript();
    EXPECT_FALSE(runner.failed()) << transcript();
    EXPECT_EQ(rows, 0);
    bool boxShown = false;
    for (const CString& line : runner.transcript()) boxShown |= line.Find(L"message ") == 0;
    EXPECT_TRUE(boxShown) << transcript();
  }
}

TEST_F(DataOutGisDialog, TheShortcutMenuTicksAllNoneOrTheHighlightedRows) {
  writeEightRows();
  std::vector<std::vector<int>> after;
  auto keep = [&] { after.push_back(tickedIds()); };
  const size_t first = actions.lines.size();
  actions.beforeAnswer = [&](size_t next) {
    // Right clicks fall on even steps and menu choices on odd ones, so the effect of a choice is
    // seen at the next even step: the choice at step 1 is read at step 2, the last one at step 8,
    // just before "close".
    const size_t step = next - first;
    if (step == 0) {
      dialog.m_layerList.SetCheck(0, TRUE);  // ID 8
      dialog.m_layerList.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);  // ID 6
      dialog.m_layerList.SetItemState(5, LVIS_SELECTED, LVIS_SELECTED);  // ID 3
    }
    if (step == 2 || step == 4 || step == 6 || step == 8) keep();
  };
  play({L"rclick 244", L"menu 32789", L"rclick 244", L"menu 32790", L"rclick 244", L"menu 32787",
        L"rclick 244", L"menu 32788", L"close"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  ASSERT_EQ(after.size(), 4u);
  // Row 0, ticked by hand, keeps its tick while the highlighted rows 2 and 5 gain theirs.
  EXPECT_EQ(after[0], (std::vector<int>{8, 6, 3}));
  // Only the highlighted rows lose their ticks; id 8 was ticked but not highlighted.
  EXPECT_EQ(after[1], (std::vector<int>{8}));
  EXPECT_EQ(after[2], (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(after[3], (std::vector<int>{}));
  EXPECT_TRUE(shown(L"menu 32787,32788,32789,32790,32793,3")) << transcript();
}

TEST_F(DataOutGisDialog, ADoubleClickTogglesTheRowsTick) {
  writeEightRows();
  std::vector<int> once, twice;
  const size_t first = actions.lines.size();
  actions.beforeAnswer = [&](size_t next) {
    // Each state is read just before the following action, so once holds the result of the first
    // double click and twice that of the second. Row 1 is id 7.
    if (next == first + 1) once = tickedIds();
    if (next == first + 2) twice = tickedIds();
  };
  play({L"dblclick 244 #1", L"dblclick 244 #1", L"close"});
  dialog.DoModal();
  EXPECT_EQ(once, (std::vector<int>{7}));
  EXPECT_EQ(twice, (std::vector<int>{}));
}

}  // namespace
