/*
 * Runs the analysis for picked points or for points sampled along curves, and writes stored point
 * results to a workbook. The point operation gathers the casters once, then for each pick makes
 * one sample, runs the time loop, words the tally and, when the panel asks for it, leaves a point
 * entity with the values as xdata. The export reads the same xdata names back, so both sides must
 * agree on them and on the layer. The curve operation only samples the curves and leaves analysis
 * and labels to LabelSunHours.
 */
#include "pxa/sunlight/hours/hours_operations.h"

#include <cmath>
#include <memory>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

// The ids of the entities the planner selects with the prompt and filter; empty on a cancel.
AcDbObjectIdArray selectedIds(const wchar_t* prompt, const resbuf* filter) {
  // The ":$" mode makes acedSSGet take its prompts from this pair, one for adding objects and one
  // for removing them.
  const wchar_t* prompts[2] = {prompt, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter, selection.name()) != RTNORM) return {};
  return pxaSelectionSetIds(selection.name());
}

CString hoursMinutes(int minutes) {
  CString text;
  text.Format(L"%d:%02d", minutes / 60, minutes % 60);
  return text;
}

// Marks the analysed point with its values and writes the result text beside it.
void markPoint(const AcGePoint3d& at, const PointResult& result, const CString& layer) {
  int mode = 0;
  double size = 0;
  // Both variables govern how every point entity in the drawing is shown, not just this one; they
  // are written only when they differ.
  if (!M_GetSysVar(L"PDMODE", mode) || mode != 34) M_SetSysVar(L"PDMODE", 34);
  if (!M_GetSysVar(L"PDSIZE", size) || size != 0.4) M_SetSysVar(L"PDSIZE", 0.4);
  auto point = std::make_unique<AcDbPoint>(at);
  point->setDatabaseDefaults();
  point->setLayer(layer);
  AcDbObjectId id;
  // The unique_ptr owns the point until the append succeeds; after that it is released and closed,
  // not deleted. The xdata goes on while the point is still open.
  if (M_Append(point.get(), id)) {
    M_AddXdata(point.get(), L"time1", result.total);
    M_AddXdata(point.get(), L"time2", result.longest);
    M_AddXdata(point.get(), L"time3", result.period);
    point.release()->close();
  }
  AddLabelText(layer, {at.x + 0.8, at.y - 0.4, at.z}, result.text, 0.8, 0.8, 0.0, -1,
               AcDb::kTextLeft, AcDb::kTextBase);
}

// The value of one xdata text for the workbook: a single space when missing.
CString storedText(const AcDbObjectId& id, const wchar_t* application) {
  ads_name name;
  CString value;
  if (acdbGetAdsName(name, id) != Acad::eOk || !M_GetEntXdata(name, application, value))
    return L" ";
  return value;
}

}  // namespace

std::vector<AcGePoint3d> CurveSamplePoints(const AcDbCurve& curve, double spacing) {
  double first = 0, last = 0, length = 0;
  if (curve.getStartParam(first) != Acad::eOk || curve.getEndParam(last) != Acad::eOk ||
      curve.getDistAtParam(last, length) != Acad::eOk || spacing <= 0)
    return {};
  // Only whole spacings count: an arc 10.47 long at spacing 1 gets 10 samples, and a curve shorter
  // than the spacing gets none, so the division by count below is not reached.
  const int count = int(std::floor(length / spacing));
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < count; ++i) {
    AcGePoint3d point;
    // The steps are equal in parameter, not in measured length. An arc from 30 to 90 degrees with
    // 10 samples steps by 6 degrees and ends at 84.
    if (curve.getPointAtParam(first + i * (last - first) / count, point) == Acad::eOk)
      points.push_back(point);
  }
  return points;
}

PointResult PointResultOf(const SunTally& tally, double step, const std::vector<double>& run) {
  // The tally starts at the number of intervals but loses one per shaded moment, and there is one
  // moment more than there are intervals; ground shaded throughout ends at -1, which is shown as
  // 0.
  const int total = std::max(0, int(std::floor(step * tally.sunlit)));
  // A run of k moments covers k - 1 intervals: 7 sunlit moments at step 60 make 360 minutes. A
  // single sunlit moment gives 0 and takes the branch without a period.
  const int longest = int(std::floor((tally.longestRun - 1) * step));
  PointResult result;
  result.total = hoursMinutes(total);
  if (longest > 0 && run.size() >= 8) {
    result.text.Format(L"总日照:%d时%02d分；最长连续日照:%d时%02d分；日照时段:%d:%02d-%d:%02d；",
                       total / 60, total % 60, longest / 60, longest % 60, int(run[0]),
                       int(run[1]), int(run[2]), int(run[3]));
    result.longest = hoursMinutes(longest);
    result.period.Format(L"%d:%02d-%d:%02d", int(run[0]), int(run[1]), int(run[2]),
                         int(run[3]));
  } else {
    result.text.Format(L"总日照:%d时%02d分；最长连续日照:%d时%02d分；", total / 60, total % 60, 0,
                       0);
    result.longest = hoursMinutes(0);
  }
  return result;
}

void PointSunlight(CRizhao& panel) {
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  const CString layer = CRizhao::ResultLayer(1);
  const SunTimeGrid grid = TimeGrid(panel);
  double height = panel.m_sill;
  ads_point picked;
  while (acedGetPoint(nullptr, L"\n输入计算点的位置:", picked) == RTNORM) {
    double answer = height;
    // A refused height goes back to the next pick and keeps the last height, which is also the
    // default offered for the next point.
    if (!M_GetReal(L"输入该点的标高", height, answer, 0)) continue;
    height = answer;  // a point below the datum (a sunken courtyard) keeps its height
    AcGePoint3d at;
    M_ads_pt(picked, at);
    at.z = height;
    std::vector<SunSample> samples{{at.x, at.y, 0}};
    std::vector<SunTally> tallies{{double(grid.n), 0, 0}};
    std::vector<double> run;
    RunSunSamples(panel, grid.n, grid.step, height, points, casters, 0, samples, tallies, run);
    const PointResult result = PointResultOf(tallies[0], grid.step, run);
    acutPrintf(L"\n%s", result.text);
    if (panel.m_bMarkPoint == 1) markPoint(at, result, layer);
  }
}

void ExportPointResults(CRizhao& panel) {
  const CString layer = CRizhao::ResultLayer(0);
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"POINT", 8, layer.GetString(), -4,
                                   L"AND>", 0));
  const AcDbObjectIdArray ids = selectedIds(L"\n选择单点日照分析点:", filter.get());
  if (ids.isEmpty()) return;
  CString path;
  if (!M_GetExcelOutFileName(path)) return;
  CStringArray rows;
  rows.Add(L"\"序号\",\"计算点位置\",\"计算点高度\",\"总日照时间\",\"最长日照时间\",\"日照时段\"");
  rows.Add(L"\"序号\" INT,\"计算点位置\" TEXT,\"计算点高度\" TEXT,\"总日照时间\" TEXT,"
           L"\"最长日照时间\" TEXT,\"日照时段\" TEXT");
  // The number in the first column is the index in the selection, so a point that cannot be opened
  // leaves a gap.
  for (int i = 0; i < ids.length(); ++i) {
    AcGePoint3d at;
    {
      Opened<AcDbPoint> point(ids[i], AcDb::kForRead);
      if (!point) continue;
      at = point->position();
    }
    CString row;
    row.Format(L"%d,'%.2f,%.2f','%.2f','%s','%s','%s'", i, at.y, at.x, at.z,
               storedText(ids[i], L"time1"), storedText(ids[i], L"time2"),
               storedText(ids[i], L"time3"));
    rows.Add(row);
  }
  CString why;
  const bool written = M_WriteToExcel(path, rows, &why) != 0;
  if (!written && !why.IsEmpty()) acutPrintf(L"\n%s", why);
  panel.MessageBox(written ? L"输出成功!" : L"输出失败!");
}

void CurveSunlight(CRizhao& panel) {
  ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0, L"circle",
                                   RTDXF0, L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0, L"ELLIPSE",
                                   RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  const AcDbObjectIdArray curves = selectedIds(L"\n按次序选择曲线实体:", filter.get());
  if (curves.isEmpty()) return;
  double spacing = 1.0;
  if (!M_GetDist(L"输入采样点间距", 1.0, spacing, 0)) return;
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  const CString layer = CRizhao::ResultLayer(1);
  acedSetStatusBarProgressMeter(L"正在处理", 0, curves.length());
  for (int i = 0; i < curves.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Leaves the loop rather than the function, so the status bar is still restored; labels of
    // earlier curves stay in the drawing.
    if (acedUsrBrk()) break;
    std::vector<AcGePoint3d> along;
    {
      Opened<AcDbCurve> curve(curves[i], AcDb::kForRead);
      if (!curve) continue;
      along = CurveSamplePoints(*curve.get(), spacing);
    }
    if (!along.empty()) LabelSunHours(panel, layer, spacing, points, casters, along);
  }
  acedRestoreStatusBar();
}

}  // namespace pxa
