/*
 * Works out the sunlight at both ends of the selected window markers and writes it as a table in
 * the drawing. WindowSunlight collects the markers and the sun casters and passes them to
 * WindowTable, which gets the cells from WindowCells and then asks where to put the sheet. Windows
 * travel as two parallel lists, with the ends of window w at 2w and 2w + 1, so both lists must
 * grow together and neither may be reordered alone. Each end is analysed separately and
 * WindowEndText formats its result.
 */
#include "pxa/sunlight/windows/window_table.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <numeric>

#include "host/db/opened.h"
#include "host/db/solid.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

constexpr int kColumns = 4;

int numberOf(const CString& text) { return int(std::wcstol(text.GetString(), nullptr, 10)); }

// The sunlight text of one end analysed on its own.
CString endText(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                const AcGePoint3d& end) {
  const SunTimeGrid grid = TimeGrid(panel);
  // The sample carries only the position in plan; the height of the end goes to RunSunSamples as a
  // separate argument.
  std::vector<SunSample> samples{{end.x, end.y, 0}};
  std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
  std::vector<double> run;
  RunSunSamples(panel, grid.n, grid.step, end.z, points, casters, 0, samples, tallies, run);
  return WindowEndText(panel, tallies[0], grid.step, run);
}

}  // namespace

CString WindowEndText(const CRizhao& panel, const SunTally& tally, double step,
                      const std::vector<double>& run) {
  const double value =
      panel.m_bLongest == 1 ? step * (tally.longestRun - 1) : step * tally.sunlit;
  // An empty run would come out as minus one step, so it is raised to 0. Fractions of a minute are
  // cut off.
  const int minutes = int(std::max(0.0, value));
  CString text;
  if (panel.m_bLongest != 1) {
    text.Format(L"%d:%02d", minutes / 60, minutes % 60);
    return text;
  }
  // The first four values of run are the hour and minute of the start, then of the end. With fewer
  // than eight values the times stay 0:00-0:00.
  double best[4] = {0, 0, 0, 0};
  if (run.size() >= 8) std::copy(run.begin(), run.begin() + 4, best);
  text.Format(L"%d:%02d(%d:%02d-%d:%02d)", minutes / 60, minutes % 60, int(best[0]), int(best[1]),
              int(best[2]), int(best[3]));
  return text;
}

CStringArray WindowCells(const CRizhao& panel, const SunCasterPoints& points,
                         const SunCasters& casters, const std::vector<AcGePoint3d>& ends,
                         const std::vector<WindowId>& ids) {
  CStringArray cells;
  if (ids.empty() || ends.size() != 2 * ids.size()) return cells;
  std::vector<size_t> order(ids.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Sorts indices rather than the ids, so each row still finds its pair of ends. The key puts the
  // number first and the floor second as long as floors stay below 1000: window 1 floor 2 gives
  // 1002, ahead of window 2 floor 1 with 2001.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return ids[a].number * 1000 + ids[a].floor < ids[b].number * 1000 + ids[b].floor;
  });
  for (const wchar_t* head : {L"窗户编号", L"窗台高(米)", L"左端日照时间", L"右端日照时间"})
    cells.Add(head);
  for (size_t w : order) {
    CString name, sill;
    name.Format(L"C%d-%d", ids[w].number, ids[w].floor);
    // The sill height is the z of the left end, where the marker's solid starts.
    sill.Format(L"%.2f", ends[2 * w].z);
    cells.Add(name);
    cells.Add(sill);
    cells.Add(endText(panel, points, casters, ends[2 * w]));
    cells.Add(endText(panel, points, casters, ends[2 * w + 1]));
  }
  return cells;
}

CString WindowTableTitle(const CRizhao& panel) {
  return CString(L"窗日照分析表") + (panel.m_bTrueSolar == 1 ? L"(真太阳时)" : L"(北京时间)");
}

bool WindowTable(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                 const std::vector<AcGePoint3d>& ends, const std::vector<WindowId>& ids) {
  // The cells are computed before the prompt, so without windows the user is not asked for a
  // point.
  CStringArray cells = WindowCells(panel, points, casters, ends, ids);
  if (cells.GetSize() == 0) return false;
  ads_point picked;
  if (acedGetPoint(nullptr, L"\n输入表格插入点:", picked) != RTNORM) return false;
  AcGePoint3d at;
  M_ads_pt(picked, at);
  at.z = 0;
  auto sheet = std::make_unique<AcdbPxaSheet>();
  // The head row is among the cells: 16 of them make 4 rows, 3 of which are windows.
  sheet->createSheet(at, int(cells.GetSize()) / kColumns, kColumns, 0.5, cells,
                     WindowTableTitle(panel));
  sheet->setDatabaseDefaults();
  sheet->setLayer(CRizhao::ResultLayer(1));
  AcDbObjectId id;
  if (!M_Append(sheet.get(), id)) return false;
  // The database owns the sheet from here on, so it is closed and not deleted.
  sheet.release()->close();
  return true;
}

// Goes on to the casters even if no selected solid is a marker; WindowTable then returns false
// without a prompt.
void WindowSunlight(CRizhao& panel) {
  const CString layer = M_GetLayerText(L"XG-BUD", 0);
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"SOLID", 8, layer.GetString(), -4,
                                   L"AND>", 0));
  const wchar_t* prompts[2] = {L"\n选择窗户:", L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  std::vector<AcGePoint3d> ends;
  std::vector<WindowId> ids;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbSolid> solid(id, AcDb::kForRead);
    CString number, floor;
    // The filter sees only type and layer. Solids lacking either xdata entry are not window
    // markers and are left out.
    if (!solid || !M_GetXdata(solid.get(), L"itemnum", number) ||
        !M_GetXdata(solid.get(), L"floor", floor))
      continue;
    // MakeWindowStack stores the outer left and right ends in corners 0 and 1.
    AcGePoint3d left, right;
    solid->getPointAt(0, left);
    solid->getPointAt(1, right);
    ends.push_back(left);
    ends.push_back(right);
    ids.push_back({numberOf(number), numberOf(floor)});
  }
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  WindowTable(panel, points, casters, ends, ids);
}

}  // namespace pxa
