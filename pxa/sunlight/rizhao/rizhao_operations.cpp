/*
 * Holds the table that ties each operation code to its menu item and handler, and runs the chosen
 * one. The panel's menu is built from the table, and a choice there leads through
 * RizhaoOperationOfMenu to a code in m_op. DoRiZhao later reads that code from the open panel and
 * calls the handler with it. Three handlers live here and open modal dialogs on the panel's place
 * values; the others come from the neighbouring areas.
 */
#include "pxa/sunlight/rizhao/rizhao_operations.h"

#include <array>

#include "host/base/clock.h"
#include "host/win/data_exchange.h"
#include "pxa/common/module_resources.h"
#include "pxa/sunlight/calendar/calendar_dialogs.h"
#include "pxa/sunlight/casters/building_operations.h"
#include "pxa/sunlight/grid/equal_sun_lines.h"
#include "pxa/sunlight/grid/grid_sunlight.h"
#include "pxa/sunlight/hours/hours_operations.h"
#include "pxa/sunlight/place/place_dialogs.h"
#include "pxa/sunlight/rizhao/rizhao_commands.h"
#include "pxa/sunlight/shadows/shadow_operations.h"
#include "pxa/sunlight/windows/window_placement.h"
#include "pxa/sunlight/windows/window_table.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

void sunCalendar(CRizhao& panel) {
  ModuleResources resources;
  CRizhaoClend calendar(&panel);
  calendar.m_jd = panel.m_jd;
  calendar.m_wd = panel.m_wd;
  calendar.m_hgt = panel.m_hgt;
  calendar.m_press = panel.m_press;
  calendar.m_temp = panel.m_temp;
  calendar.DoModal();
}

// Starts from the current year, not from the year of the panel's date.
void solarTerms(CRizhao& panel) {
  ModuleResources resources;
  CSolarTerm terms({std::begin(kSolarTermNames), std::end(kSolarTermNames)});
  terms.m_year = pxaLocalTime().year;
  terms.m_jd = panel.m_jd;
  terms.m_wd = panel.m_wd;
  terms.m_hgt = panel.m_hgt;
  terms.m_press = panel.m_press;
  terms.m_temp = panel.m_temp;
  terms.DoModal();
}

void placeSettings(CRizhao& panel) {
  ModuleResources resources;
  CRizhaoPlace place(&panel);
  // Leaving by anything but OK skips the copying, so the panel, its saved settings and its report
  // stay as they were.
  if (place.DoModal() != IDOK) return;
  panel.m_jd = place.m_jd;
  panel.m_wd = place.m_wd;
  panel.m_hgt = place.m_hgt;
  panel.m_place = place.m_place;
  panel.m_press = place.m_press;
  panel.m_temp = place.m_temp;
  // Saved at once, so the new place does not depend on the panel being closed later.
  panel.SaveSettings();
  panel.RefreshReport();
}

// DoRiZhao uses the code as an index, so the row position must equal the code: code 12 has to be
// the thirteenth row. A new operation goes at the end, with the array size raised to match.
const std::array<RizhaoOperation, 19> kOperations{{
    {0, 246, L"建筑高度设置(&H)", true, &SetBuildingHeights},
    {1, 249, L"多阴影轮廓(&Y)", false, &MultiShadowOutlines},
    {2, 247, L"单点分析(&S)", false, &PointSunlight},
    {3, 248, L"多点分析(&M)", false, &GridSunlight},
    {4, 250, L"等照时线(&T)", false, &EqualSunLines},
    {5, 252, L"正午阴影轮廓(&N)", false, &NoonShadowOutline},
    {6, 253, L"日照间距公式(&C)", false, &SpacingFormula},
    {7, 254, L"单阴影轮廓(&D)", false, &StartShadowOutline},
    {8, 255, L"修改建筑阴影(&G)", false, &SetBuildingShadows},
    {9, 262, L"棒影日照图(&B)", false, &StickShadowDiagram},
    {10, 263, L"单点分析结果输出(&O)", false, &ExportPointResults},
    {11, 264, L"沿线分析(&L)", false, &CurveSunlight},
    {12, 265, L"布置窗户(&W)", true, &PlaceWindows},
    {13, 266, L"窗户分析(&W)", false, &WindowSunlight},
    {14, 257, L"阴影轮廓信息查询(&I)", false, &ShowShadowTime},
    {15, 267, L"实体擦除(&E)", false, &EraseLikeEntities},
    {16, 268, L"太阳位置查询(&P)", false, &sunCalendar},
    {17, 271, L"节气时间查询(&J)", false, &solarTerms},
    {18, 256, L"地理位置设置(&P)", true, &placeSettings},
}};

}  // namespace

std::span<const RizhaoOperation> RizhaoOperations() { return kOperations; }

const RizhaoOperation* RizhaoOperationOfMenu(UINT menuId) {
  for (const RizhaoOperation& operation : kOperations)
    if (operation.menuId == menuId) return &operation;
  return nullptr;
}

void DoRiZhao() {
  CRizhao* panel = rizhaoDialog();
  if (!panel) return;
  panel->UpdateData(TRUE);  // a refused range leaves the members as they stand
  // m_op is a public int, so its range is tested before it indexes the table; with 19 rows, 0 to
  // 18 pass.
  if (panel->m_op < 0 || panel->m_op >= int(kOperations.size())) return;
  if (auto handler = kOperations[panel->m_op].handler) handler(*panel);
}

}  // namespace pxa
