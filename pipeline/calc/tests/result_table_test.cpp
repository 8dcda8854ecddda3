// The result tables: the heads and titles of the four kinds, the result window's grid, layout and
// buttons, and the commands that fill it from one picked pipe.
#include <algorithm>
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/office/tests/independent_python.h"
#include "host/win/dialog_actions.h"
#include "host/win/tests/runner_fixture.h"
#include "pipeline/calc/calc_commands.h"
#include "pipeline/calc/dialogs/rain_cal_dlg.h"
#include "pipeline/calc/result_tables.h"
#include "pipeline/module_state.h"
#include "pipeline/rain/rain_parm_set.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using pipeline::CRainCalDlg;
using pipeline::ResultTable;

std::string joinedTexts(const CStringArray& texts) {
  std::string out;
  for (int i = 0; i < texts.GetSize(); ++i) out += (i ? "|" : "") + wideToUtf8(texts[i].str());
  return out;
}

CStringArray textsOf(std::initializer_list<const wchar_t*> texts) {
  CStringArray out;
  for (const wchar_t* t : texts) out.Add(t);
  return out;
}

TEST(ResultTables, HeadsAndTitlesOfTheFourKinds) {
  const std::string sewer =
      "管段编号|接入管段|管长(米)|本段平均流量(升/秒)|本段集中流量(升/秒)|转输平均流量(升/"
      "秒)|总变化系数Kz|设计流量(升/秒)|管径(毫米)|宽度(毫米)|坡度|流速(米/秒)|充满度(h/"
      "D)|起点地面高(米)|终点地面高(米)|起点管底高(米)|终点管底高(米)|起点管底埋深(米)|"
      "终点管底埋深(米)|管材";
  const struct {
    ResultTable table;
    int count;
    std::string heads;
    const char* title;
  } cases[] = {
      {ResultTable::kDrain, 20, sewer, "雨污合流管水力计算结果查询"},
      {ResultTable::kSewage, 20, sewer, "污水管水力计算结果查询"},
      {ResultTable::kRain, 20,
       "管段编号|接入管段|管段长度(米)|集流时间(分钟)|暴雨强度(升/秒.公顷)|转输面积(平方米)|"
       "汇流面积(平方米)|设计流量(立方米/秒)|管径(毫米)|宽度(毫米)|坡度|流速(米/"
       "秒)|起点井坐标|终点井坐标|终点地面标高(米)|起点管底标高(米)|终点管底标高(米)|"
       "起点管底埋深(米)|终点管底埋深(米)|管材",
       "雨水管水力计算结果查询"},
      {ResultTable::kSupply, 11,
       "管段编号|管径(毫米)|管长(米)|沿线流量(升/秒)|集中流量(升/秒)|转输流量(升/秒)|"
       "总流量(升/秒)|水力坡度(毫米/米)|管段水头损失(米)|流速(米/秒)|管材",
       "给水管水力计算结果查询"},
  };
  for (const auto& c : cases) {
    CStringArray heads;
    pipeline::appendResultHeads(c.table, heads);
    EXPECT_EQ(heads.GetSize(), c.count) << c.title;
    EXPECT_EQ(joinedTexts(heads), c.heads) << c.title;
    EXPECT_EQ(wideToUtf8(pipeline::resultTitle(c.table)), c.title);
  }
}

class ResultWindow : public RunnerTest {
 protected:
  ResultWindow() { plandb::registerClassesOnce(); }

  static std::vector<int> placeOf(CWnd* control) {
    CRect r;
    control->GetWindowRect(&r);
    return {r.left, r.top, r.Width(), r.Height()};
  }
  static std::string rowsOf(const CGridCtrl& grid) {
    std::string out;
    for (int r = 0; r < grid.GetRowCount(); ++r) {
      for (int c = 0; c < grid.GetColumnCount(); ++c)
        out += (c ? "|" : "") + wideToUtf8(grid.GetItemText(r, c).str());
      out += "\n";
    }
    return out;
  }

  TestDrawing drawing;
};

// Heads in row 0 and whole rows of cells below; the first row and column fixed, every cell
// centred in one line; cells past the last full row left out; no heads or no cells, no grid.
TEST_F(ResultWindow, TheGridHoldsTheHeadsAndWholeRowsOfCells) {
  const struct {
    const char* what;
    int heads, cells;
    int rows;  // -1: no grid
  } cases[] = {
      {"11 heads, 22 cells", 11, 22, 3},
      {"20 heads, 21 cells", 20, 21, 2},
      {"no cells", 11, 0, -1},
      {"no heads", 0, 11, -1},
  };
  for (const auto& c : cases) {
    CRainCalDlg dialog;
    for (int i = 0; i < c.heads; ++i) dialog.m_heads.Add(L"头");
    for (int i = 0; i < c.cells; ++i) dialog.m_cells.Add(CString(std::to_wstring(i).c_str()));
    ASSERT_TRUE(dialog.Create(nullptr)) << c.what;
    CGridCtrl* grid = dialog.grid();
    if (c.rows < 0) {
      EXPECT_EQ(grid, nullptr) << c.what;
      dialog.DestroyWindow();
      continue;
    }
    ASSERT_NE(grid, nullptr) << c.what;
    EXPECT_EQ(grid->GetRowCount(), c.rows) << c.what;
    EXPECT_EQ(grid->GetColumnCount(), c.heads) << c.what;
    EXPECT_EQ(grid->GetFixedRowCount(), 1) << c.what;
    EXPECT_EQ(grid->GetFixedColumnCount(), 1) << c.what;
    EXPECT_EQ(grid->GetItemText(1, 0), L"0") << c.what;
    EXPECT_EQ(grid->GetItemText(c.rows - 1, c.heads - 1),
              CString(std::to_wstring((c.rows - 1) * c.heads - 1).c_str()))
        << c.what;
    const UINT centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    EXPECT_EQ(grid->GetItemFormat(0, 3), centred) << c.what;
    EXPECT_EQ(grid->GetItemFormat(1, 3), centred) << c.what;
    // The grid lies over the frame.
    EXPECT_EQ(placeOf(grid), placeOf(dialog.GetDlgItem(CRainCalDlg::kFrame))) << c.what;
    dialog.DestroyWindow();
  }
}

TEST_F(ResultWindow, TheTitleReplacesTheCaptionEvenWhenEmpty) {
  for (const wchar_t* title : {L"雨水管水力计算结果查询", L""}) {
    CRainCalDlg dialog;
    dialog.m_title = title;
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(dialog.GetWindowText(), title);
    dialog.DestroyWindow();
  }
}

// The buttons keep the size of "文件输出" (75 x 22 pixels as the window opens) along the bottom
// edge, "确定" and "取消" from the right; the frame and the grid take the rest, also when the
// window is narrower than the buttons.
TEST_F(ResultWindow, ResizingPlacesTheSixControlsAndTheGrid) {
  const struct {
    int cx, cy;
    std::vector<std::vector<int>> places;  // file out, file in, draw, ok, cancel, frame
  } cases[] = {
      {600,
       400,
       {{7, 374, 75, 22},
        {87, 374, 75, 22},
        {167, 374, 75, 22},
        {421, 374, 75, 22},
        {507, 374, 75, 22},
        {7, 7, 586, 364}}},
      {200,
       100,
       {{7, 74, 75, 22},
        {87, 74, 75, 22},
        {167, 74, 75, 22},
        {21, 74, 75, 22},
        {107, 74, 75, 22},
        {7, 7, 186, 64}}},
  };
  const int ids[] = {
      CRainCalDlg::kFileOut, CRainCalDlg::kFileIn, CRainCalDlg::kDrawTable, IDOK, IDCANCEL,
      CRainCalDlg::kFrame};
  CRainCalDlg dialog;
  dialog.m_heads.Append(textsOf({L"管段编号", L"管径(毫米)"}));
  dialog.m_cells.Append(textsOf({L"1～2", L"300"}));
  ASSERT_TRUE(dialog.Create(nullptr));
  EXPECT_EQ(placeOf(dialog.GetDlgItem(CRainCalDlg::kFileOut)), (std::vector<int>{10, 281, 75, 22}));
  for (const auto& c : cases) {
    CString size;
    size.Format(L"size %d %d", c.cx, c.cy);
    ASSERT_TRUE(runner.play(dialog, size)) << transcript();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(placeOf(dialog.GetDlgItem(ids[i])), c.places[i]) << c.cx << " control " << ids[i];
    EXPECT_EQ(placeOf(dialog.grid()), c.places[5]) << c.cx;
  }
  const std::vector<CString> described = describeDialog(dialog);
  for (const wchar_t* line : {L"  101 button \"文件输出\" at 7,74 75x22",
                              L"  102 button \"文件输入\" at 87,74 75x22 (disabled)",
                              L"  100 grid 2x2, fixed 1,1 at 7,7 186x64",
                              L"      1: 1～2 | 300  {centre, middle, single line, end ellipsis}"})
    EXPECT_NE(std::find(described.begin(), described.end(), CString(line)), described.end())
        << wideToUtf8(line);
  dialog.DestroyWindow();
}

// Without a grid the output and drawing buttons do nothing: no chooser, no table.
TEST_F(ResultWindow, WithoutAGridTheButtonsDoNothing) {
  CRainCalDlg dialog;
  dialog.m_heads.Append(textsOf({L"管段编号"}));
  play({L"click 101", L"click 103", L"click ok"});
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(transcript().find("choose-file"), std::string::npos) << transcript();
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  EXPECT_TRUE(space->entityIds().empty());
}

// "文件输出" writes the grid, edits included, as typed rows that openpyxl reads back; the pipe is
// never touched by the grid's edits.
TEST_F(ResultWindow, FileOutputWritesTheGridAsShown) {
  TemporaryFolder folder{L"pxa-result-window"};
  const CString path = joinPath(folder.path(), L"结果.xlsx");
  CRainCalDlg dialog;
  dialog.m_heads.Append(textsOf({L"管段编号", L"管径(毫米)", L"管材"}));
  dialog.m_cells.Append(textsOf({L"1～2", L"300", L"钢筋混凝土管", L"2～3", L"400", L""}));
  play({L"cell 100 2 1 500", L"click 101", L"file #3 " + quoted(path), L"click ok",
        L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_TRUE(shown(L"message \"\" \"输出成功!\" ok")) << transcript();
  const office_test::PythonRun run = office_test::runPython(R"(import sys, openpyxl
for row in openpyxl.load_workbook(sys.argv[1]).active.iter_rows(values_only=True):
    print('|'.join('' if v is None else str(v) for v in row))
)",
                                                            {path.str()});
  ASSERT_TRUE(run.ok) << run.output;
  EXPECT_EQ(run.output, "管段编号|管径(毫米)|管材\n1～2|300|钢筋混凝土管\n2～3|500|\n");
}

class ResultCommands : public ResultWindow {
 protected:
  ResultCommands() { pipeline::resetModuleState(); }
  ~ResultCommands() override { pipeline::resetModuleState(); }

  // Wells 100 apart along y = at, ground 10, inverts 0.
  template <class T>
  static T* newRun(double at, int wells) {
    auto* pipe = new T;
    AcGePoint3dArray points;
    for (int i = 0; i < wells; ++i) points.append(AcGePoint3d(100.0 * i, at, 10));
    static_cast<plandb::PipeRun*>(pipe)->setWellPoints(points);
    pipe->setDatabaseDefaults();
    return pipe;
  }
  static AcDbObjectId append(AcDbEntity* pipe) {
    AcDbObjectId id;
    EXPECT_EQ(M_Append(pipe, id), 1);
    pipe->close();
    return id;
  }
  // The window's title line and its grid's rows while it is open, "(not opened)" when it does
  // not open; the window is closed.
  std::string tableShown(void (*command)()) {
    std::string seen = "(not opened)";
    const size_t from = runner.transcript().size();
    actions.beforeAnswer = [&](size_t) {
      seen = "";
      const std::vector<CString>& lines = runner.transcript();
      for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].Find(L"      ") == 0 || lines[i].Find(L"== ") == 0)
          seen += wideToUtf8(lines[i].str()) + "\n";
    };
    play({L"show", L"click ok"});
    command();
    actions.beforeAnswer = nullptr;
    return seen;
  }
};

// A hand-built supply pipe of three nodes: two rows of 11 cells, worked out by Hazen-Williams
// with C = 100; a one-node pipe opens the window without a grid.
TEST_F(ResultCommands, SupplyRowsAgainstHandWorkedValues) {
  AcdbPxaxgSupwt* supply = newRun<AcdbPxaxgSupwt>(0, 3);
  supply->setRoughness(100);
  supply->setPipemat(L"球墨铸铁管");
  const struct {
    int code, well;
    double value;
  } fields[] = {{4, 1, 200}, {7, 1, 20}, {8, 1, 6}, {9, 1, 5.416}, {4, 2, 150}, {7, 2, 10}};
  for (const auto& f : fields) supply->setWellData(f.code, f.well, f.value);
  append(supply);
  ScriptedAnswers pick{L"ALL"};
  const std::string shownRows = tableShown(&pipeline::GetSupwtCal);
  EXPECT_NE(shownRows.find("1: 1～2 | 200 | 100.00 | 20.000 | 6.000 | 5.416 | 31.416 | 8.805 | "
                           "0.880 | 1.000 | 球墨铸铁管"),
            std::string::npos)
      << shownRows;
  EXPECT_NE(shownRows.find("2: 2～3 | 150 | 100.00 | 10.000 | 0.000 | 0.000 | 10.000 | 4.290 | "
                           "0.429 | 0.566 | 球墨铸铁管"),
            std::string::npos)
      << shownRows;
  EXPECT_NE(shownRows.find("== dialog 229 \"给水管水力计算结果查询\" =="), std::string::npos);
}

TEST_F(ResultCommands, AOneNodePipeOpensTheWindowWithoutAGrid) {
  append(newRun<AcdbPxaxgSupwt>(0, 1));
  ScriptedAnswers pick{L"ALL"};
  EXPECT_EQ(tableShown(&pipeline::GetSupwtCal), "== dialog 229 \"给水管水力计算结果查询\" ==\n");
}

// Only a single pick is taken: a window over two sewage pipes opens nothing; nor does a pipe of
// another kind.
TEST_F(ResultCommands, OnlyOnePipeOfTheKindOpensTheTable) {
  append(newRun<AcdbPxaxgSewage>(0, 3));
  append(newRun<AcdbPxaxgSewage>(50, 3));
  {
    ScriptedAnswers pick{L"ALL", L"left over"};
    EXPECT_EQ(tableShown(&pipeline::GetSewgCal), "(not opened)");
    EXPECT_EQ(pick.remaining(), 1u);
  }
  ScriptedAnswers none{L"ALL", L""};
  EXPECT_EQ(tableShown(&pipeline::GetDrainCal), "(not opened)");
}

// The rain rows follow the storm parameters as they are now: twice the a, twice the intensity.
TEST_F(ResultCommands, TheRainTableUsesTheCurrentStormParameters) {
  AcdbPxaxgRain* rain = newRun<AcdbPxaxgRain>(0, 3);
  for (int i = 0; i < 3; ++i) rain->setWellData(4, i, 5000);  // catchment areas
  for (int i = 1; i < 3; ++i) rain->setWellData(3, i, 300);   // diameters
  append(rain);
  auto intensity = [&] {
    ScriptedAnswers pick{L"ALL"};
    const std::string rows = tableShown(&pipeline::GetRainCal);
    EXPECT_NE(rows.find("== dialog 229 \"雨水管水力计算结果查询\" =="), std::string::npos);
    // Row 1's fifth cell.
    const size_t at = rows.find("1: ");
    std::string cell = rows.substr(at);
    for (int i = 0; i < 4; ++i) cell = cell.substr(cell.find(" | ") + 3);
    return std::stod(cell.substr(0, cell.find(" | ")));
  };
  const double first = intensity();
  EXPECT_GT(first, 0);
  pipeline::rainParmSet().a *= 2;
  EXPECT_NEAR(intensity(), 2 * first, 0.002);
}

}  // namespace
