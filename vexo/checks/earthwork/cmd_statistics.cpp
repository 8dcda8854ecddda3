// tftj, tfchgtxt, tfgetnum, checkTufang: the statistics table and totals of the volume texts, a
// value added to number texts, the grid record printed, the volume areas against the red line.
#include <cmath>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "plandb/helpers/xdata.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/checks/earthwork/progress_meter.h"
#include "vexo/checks/earthwork/statistics.h"

namespace vexo {
namespace {

// The order fill volume, cut volume, fill area, cut area is shared with the units below and with
// TfStripValues; TfTabulate stores the first two values as the fill and cut totals. Change them
// together.
const std::array<CString, 4> kHeader = {L"填方量(+)", L"挖方量(-)", L"填方面积(+)", L"挖方面积(-)"};
const std::array<CString, 4> kUnits = {L"(立方米)", L"(立方米)", L"(平方米)", L"(平方米)"};
constexpr double kUnitsOffset = 0.2;

// The sums of the volume texts that a crossing polygon through the strip's rectangle selects;
// false when it selects none.
bool stripSums(const TfGridInfo& grid, int strip, bool byColumns, TfStripSums& sums) {
  const std::array<AcGePoint2d, 4> r = TfStripRectangle(grid, strip, byColumns);
  ads_point corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i][0] = r[i].x, corners[i][1] = r[i].y, corners[i][2] = 0;
  }
  ResbufChain polygon(acutBuildList(RTPOINT, corners[0], RTPOINT, corners[1], RTPOINT, corners[2],
                                    RTPOINT, corners[3], 0));
  // The selection filter reads layer names as wildcard patterns, so special characters in the name
  // are escaped to match literally.
  const std::wstring layer = pxaEscapeWildcards(TfLayer(EarthworkLayer::kVolume).GetString());
  ResbufChain filter(acutBuildList(RTDXF0, L"text", 8, layer.c_str(), 0));
  SelectionSetGuard selection;
  // A crossing polygon finds only what is on screen, so the whole strip must be in view; tftj
  // zooms to the grid for this reason.
  if (acedSSGet(L"CP", polygon.get(), nullptr, filter.get(), selection.name()) != RTNORM)
    return false;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  bool any = false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name name;
    CString text, area;
    if (acedSSName(selection.name(), i, name) != RTNORM || !TfReadText(name, text, area)) continue;
    TfAddVolumeText(sums, text, area);
    any = true;
  }
  return any;
}

}  // namespace

// Gives an area only when exactly one red line exists. None is reported to the user, while several
// return false without a message.
bool TfRedLineArea(double& area) {
  const AcDbObjectIdArray lines = TfSelectOnLayer(L"LWPOLYLINE", M_GetLayerText(L"HX-YDJ", 0));
  if (lines.isEmpty()) {
    acutPrintf(L"\n没有找到用地红线!");
    return false;
  }
  if (lines.length() > 1) return false;
  Opened<AcDbPolyline> line(lines[0], AcDb::kForRead);
  return line && line->getArea(area) == Acad::eOk;
}

TfShownValues TfTabulate(const TfGridInfo& grid, bool byColumns) {
  const CString& layer = TfLayer(EarthworkLayer::kStatistics);
  TfDrawTable(layer, grid, byColumns);
  TfWriteTableRow(layer, kHeader, grid, 0, 0, false, byColumns);
  TfWriteTableRow(layer, kUnits, grid, 0, kUnitsOffset, false, byColumns);
  const int strips = byColumns ? grid.columns : grid.rows;
  TfShownValues totals{};
  {
    // Positions run from 0 to strips - 1, so 5 strips need a range of 4; without strips the range
    // is 0 and not -1. The enclosing block ends the meter before the totals are written.
    TfMeter meter(L"正在处理", strips > 0 ? strips - 1 : 0);
    for (int i = 0; i < strips; ++i) {
      acedSetStatusBarProgressMeterPos(i);
      // After a break the total row and the two stored records cover the strips done so far.
      if (acedUsrBrk()) break;
      TfStripSums sums;
      if (!stripSums(grid, i, byColumns, sums)) continue;
      const TfShownValues shown = TfShown(sums);
      // The totals add up the shown values, not the raw sums, so the last row is built from the
      // same figures as the rows above it.
      for (std::size_t j = 0; j < totals.size(); ++j) totals[j] += shown[j];
      TfWriteTableRow(layer, TfStripValues(shown), grid, i, 0, false, byColumns);
    }
  }
  const std::array<CString, 4> values = TfStripValues(totals);
  M_SetXrecord(L"总填方量", values[0]);
  M_SetXrecord(L"总挖方量", values[1]);
  TfWriteTableRow(layer, values, grid, strips - 1, 0, true, byColumns);
  return totals;
}

void tftj() {
  // A reference into the session memory, so the answer given becomes the default of the next call.
  // 0 tabulates by rows, any other number by columns.
  int& layout = earthworkMemory().tableLayout;
  int answer = layout;
  if (!M_GetInt(kTableLayout, layout, answer, 0)) return;
  layout = answer;
  TfLoadLayers();
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return;
  const double x = grid.origin.x, y = grid.origin.y, s = grid.spacing;
  // The view takes in the grid and six more squares to its right: 10 columns of 20 reach from x to
  // x + 320. It must come before TfTabulate, whose selections depend on what is visible.
  TfZoomGrid({x, y, 0}, {x + (grid.columns + 6) * s, y - grid.rows * s, 0});
  M_MakePxaStyle(1);
  TfTabulate(grid, answer != 0);
}

void tfchgtxt() {
  TfLoadLayers();
  double change = 0.0;
  const int answer = acedGetReal(kTextChange, &change);
  // Enter means a change of 0, which still rewrites every chosen text with two decimals.
  if (answer == RTNONE) change = 0.0;
  else if (answer != RTNORM) return;
  // The :$ mode takes two prompts, one for adding objects and one for removing them; the second is
  // left blank.
  const wchar_t* prompts[2] = {kPickNumberTexts, L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"TEXT", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  TfMeter meter(L"正在处理", count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    acedSetStatusBarProgressMeterPos(i);
    if (acedUsrBrk()) break;
    ads_name name;
    CString text, area;
    if (acedSSName(selection.name(), i, name) != RTNORM || !TfReadText(name, text, area)) continue;
    CString changed;
    // Only the leading number survives, so whatever followed it in the text is lost: 12.5 with a
    // change of 1.5 becomes 14.00.
    changed.Format(L"%.2f", TfLeadingNumber(text) + change);
    TfSetTextString(name, changed);
  }
}

void tfgetnum() {
  TfLoadLayers();
  TfGridInfo grid;
  if (!TfLoadGrid(grid)) return;
  acutPrintf(L"\n网格左上角点:(%.2f,%.2f,%.2f)", grid.origin.x, grid.origin.y, grid.origin.z);
  acutPrintf(L"\n网格间距:%.2f  网格数:横=%d  纵=%d", grid.spacing, grid.columns, grid.rows);
}

// Compares the areas kept in the extended data of the volume texts with the area of the red line.
// It needs texts from an earlier calculation, and stops when TfRedLineArea finds no single red
// line.
void checkTufang() {
  const AcDbObjectIdArray texts = TfSelectOnLayer(L"TEXT", M_GetLayerText(L"TF-TF", 0));
  if (texts.isEmpty()) {
    acutPrintf(L"\n请先用\"计算土方\"命令生成土方!");
    return;
  }
  double sum = 0;
  for (AcDbObjectId id : texts) {
    Opened<AcDbEntity> text(id, AcDb::kForRead);
    CString area;
    if (text) M_GetXdata(text.get(), kAreaApplication, area);
    // The absolute value makes fill and cut areas add up whatever sign they were stored with,
    // instead of cancelling out.
    sum += std::fabs(TfLeadingNumber(area));
  }
  double area = 0;
  if (!TfRedLineArea(area)) return;
  // The tolerance absorbs small rounding differences: 1200.00 against 1199.995 counts as equal,
  // while 1199.50 is reported with a difference of 0.50.
  if (std::fabs(area - sum) < 0.01)
    acutPrintf(L"\n土方填挖总面积与用地红线面积相等，计算结果正确！");
  else
    acutPrintf(L"\n用地红线面积：%.2f，土方填挖总面积：%.2f，二者相差：%.2f。", area, sum, area - sum);
}

}  // namespace vexo
