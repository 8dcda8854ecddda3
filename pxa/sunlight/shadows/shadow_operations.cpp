/*
 * Carries out the panel's shadow operations: outlines for chosen moments, the stick shadow
 * diagram, the spacing formula, and the query and erasing of drawn results. Each handler takes its
 * date, times, step and sill height from the panel as DoRiZhao last pulled them. The outline
 * handlers first have the buildings picked, then leave the drawing to ShadowOutlines or
 * ShadowOutlineAt; the stick diagram needs no buildings and draws its own lines and labels. A
 * cancelled prompt or an unusable pick ends a handler without a message.
 */
#include "pxa/sunlight/shadows/shadow_operations.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "host/base/clock.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxclass.h"
#include "host/win/message_box.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"
#include "pxa/sunlight/shadows/shadow_outlines.h"

namespace pxa {
namespace {

// The outline of one moment of the calculation date with its label, for the buildings picked.
void outlineAt(CRizhao& panel, const SunClock& clock) {
  const CString layer = CRizhao::ResultLayer(1);
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  AcDbObjectId id;
  ShadowOutlineAt(panel, layer, 1, points, casters, panel.m_sill, panel.m_date.wYear,
                  panel.m_date.wMonth, panel.m_date.wDay, clock.hour, clock.minute, clock.second,
                  1, id);
}

void addLine(const CString& layer, const AcGePoint3d& from, const AcGePoint3d& to, int colour) {
  auto line = std::make_unique<AcDbLine>(from, to);
  // Comes before the layer and colour, because the database defaults would overwrite both.
  line->setDatabaseDefaults();
  line->setLayer(layer);
  line->setColorIndex(Adesk::UInt16(colour));
  AcDbObjectId id;
  // Once appended, the line belongs to the database and is released from the pointer and closed.
  // If appending fails, the pointer still owns it and deletes it.
  if (M_Append(line.get(), id)) line.release()->close();
}

}  // namespace

// Uses the current year, not the year of the panel's date, so the result can change from one year
// to the next.
double SpacingCoefficient(const CRizhao& panel) {
  return SpacingCoefficientAt(panel.place(), pxaLocalTime().year);
}

CString SpacingFormulaText(const CRizhao& panel) {
  CString place, formula;
  place.Format(L"东经:%.2f°北纬:%.2f°\n", panel.m_jd, panel.m_wd);
  // With a coefficient of 1.5, a front building of 20 metres and a sill at 2 metres, the distance
  // is 1.5 × 18 = 27 metres.
  formula.Format(L"D = %.4f*(H1-H2)", SpacingCoefficient(panel));
  return place + L"该地区日照间距计算公式为：\n\n" + formula + L"\n\n式中" + L"\nD :日照间距(米)" +
         L"\nH1:前排房屋高度(米)" + L"\nH2:后排房屋底层南面窗台高度(米)";
}

void MultiShadowOutlines(CRizhao& panel) {
  SunCasterPoints points;
  SunCasters casters;
  if (!SelectSunCasters(points, casters)) return;
  AcDbObjectIdArray ids;
  ShadowOutlines(panel, points, casters, 1, ids);
}

void NoonShadowOutline(CRizhao& panel) {
  if (!panel.DateOk()) return;
  SunClock noon{12, 0, 0};
  // In true solar time noon is 12:00:00 by definition. In clock time it is the transit, given in
  // decimal hours: 12.43 gives hour 12, then 25.8 minutes cut to 25, then 0.8 × 60 = 48 seconds.
  if (panel.m_bTrueSolar != 1) {
    double transit = 12.0;
    panel.TransitHour(panel.m_date.wYear, panel.m_date.wMonth, panel.m_date.wDay, transit);
    noon.hour = int(std::floor(transit));
    noon.minute = int(std::floor((transit - noon.hour) * 60));
    noon.second = int(std::floor(((transit - noon.hour) * 60 - noon.minute) * 60 + 0.5));
  }
  outlineAt(panel, noon);
}

void StartShadowOutline(CRizhao& panel) {
  if (!panel.DateOk()) return;
  outlineAt(panel, {panel.m_startH, panel.m_startM, panel.m_startS});
}

void ShowShadowTime(CRizhao&) {
  // Asks for the name alone, so a query does not create the layer.
  const CString layer = CRizhao::ResultLayer(0);
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, L"REGION", 8, layer.GetString(), -4,
                                   L"AND>", 0));
  const wchar_t* prompts[2] = {L"\n选择阴影轮廓:", L""};
  // In the selection mode, :$ makes acedSSGet use the two prompts given and :S limits it to a
  // single pick.
  SelectionSetGuard selection;
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  ads_name first;
  CString time;
  // Prints nothing when the region carries no "time" data.
  if (acedSSName(selection.name(), 0, first) == RTNORM && M_GetEntXdata(first, L"time", time))
    acutPrintf(L"\n阴影轮廓时间：%s", time);
}

void StickShadowDiagram(CRizhao& panel) {
  double pole = 1.0;
  ads_point picked;
  if (!M_GetReal(L"输入杆高", 1.0, pole, 0) ||
      acedGetPoint(nullptr, L"\n输入位置点:", picked) != RTNORM)
    return;
  const CString layer = CRizhao::ResultLayer(1);
  if (!panel.DateOk()) return;
  AcGePoint3d foot;
  M_ads_pt(picked, foot);
  foot.z = 0;
  const SunTimeGrid grid = TimeGrid(panel);
  // Text height grows with the step and the pole: 20 minutes and a pole of 1 give 0.02.
  const double h = panel.m_step * pole * 0.001;
  double lowX = foot.x, highX = foot.x;
  // Both ends are included, so n + 1 moments are drawn; a negative n draws none.
  for (int i = 0; i <= grid.n; ++i) {
    const SunClock clock = ClockAt(grid.start + i * grid.step);
    double altitude = 0, azimuth = 0;
    panel.SunAltAz(panel.m_date.wYear, panel.m_date.wMonth, panel.m_date.wDay, clock.hour,
                   clock.minute, clock.second, altitude, azimuth);
    const double t = std::tan(altitude);
    AcGePoint3d tip = foot;
    // The shadow is pole / tan(altitude) long, so at 45° it equals the pole. It points away from
    // the sun: azimuth 0, due south, gives the angle π/2, upwards in the drawing. At a tangent of
    // 0 the length has no value and the tip stays at the foot.
    if (t != 0) M_Polar(foot, std::numbers::pi / 2 - azimuth, pole / t, tip);
    if (i == 0) lowX = highX = tip.x;
    lowX = std::min(lowX, tip.x);
    highX = std::max(highX, tip.x);
    // A sun on or below the horizon casts no shadow to draw.
    if (altitude <= 0) continue;
    CString label;
    label.Format(L"%d:%02d", clock.hour, clock.minute);
    addLine(layer, foot, tip, MomentColour(i));
    // Turned by -azimuth, the text runs at right angles to its shadow line and sits centred on the
    // tip.
    AddLabelText(layer, tip, label, h, 0.8, -azimuth, MomentColour(i), AcDb::kTextCenter,
                 AcDb::kTextBottom);
  }
  if (grid.n >= 0) addLine(layer, {lowX, foot.y, 0}, {highX, foot.y, 0}, 7);
  CString texts[3];
  texts[0].Format(L"东经：%.2f° 北纬:%.2f°", panel.m_jd, panel.m_wd);
  texts[1].Format(L"日期：%d年%02d月%02d日", int(panel.m_date.wYear), int(panel.m_date.wMonth),
                  int(panel.m_date.wDay));
  texts[2].Format(L"杆高：%.2f米", pole);
  // The three lines stand 2h, 4h and 6h below the foot.
  for (int i = 0; i < 3; ++i)
    AddLabelText(layer, {foot.x, foot.y - 2 * (i + 1) * h, 0}, texts[i], h, 0.8, 0.0, 7,
                 AcDb::kTextLeft, AcDb::kTextBottom);
}

void SpacingFormula(CRizhao& panel) {
  panel.MessageBox(SpacingFormulaText(panel), L"日照计算公式", MB_OK);
}

void EraseLikeEntities(CRizhao&) {
  ads_name picked;
  ads_point at;
  if (acedEntSel(L"\n选择需删除的同类实体中的任一实体:", picked, at) != RTNORM) return;
  AcDbObjectId pickedId;
  if (acdbGetObjectId(pickedId, picked) != Acad::eOk) return;
  CString layer, kind;
  {
    // The block ends this read access before the loop below opens the same entity for writing.
    Opened<AcDbEntity> entity(pickedId, AcDb::kForRead);
    if (!entity) return;
    layer = M_GetEntLayer(entity.get());
    kind = entity->isA()->dxfName();
  }
  if (layer.IsEmpty() || kind.IsEmpty()) return;
  ResbufChain filter(acutBuildList(-4, L"<AND", RTDXF0, kind.GetString(), 8, layer.GetString(),
                                   -4, L"AND>", 0));
  SelectionSetGuard all;
  // Mode X searches the whole drawing, so the picked entity is found and erased along with the
  // rest.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), all.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(all.name())) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // Entities that cannot be opened for writing are passed over and the loop goes on.
    if (entity) entity->erase();
  }
}

}  // namespace pxa
