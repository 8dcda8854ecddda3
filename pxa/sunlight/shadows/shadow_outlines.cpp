#include "pxa/sunlight/shadows/shadow_outlines.h"

#include <cmath>
#include <numbers>

#include "host/db/region.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"
#include "pxa/sunlight/hours/sun_hours.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

// The anchor follows the far end of the shadows: east in the afternoon, west in the morning.
void followAnchor(AcGePoint3d& anchor, const AcGePoint2d& top, double azimuth) {
  if ((azimuth > 0 && top.x >= anchor.x) || (azimuth <= 0 && top.x <= anchor.x)) {
    anchor.x = top.x;
    if (top.y > anchor.y) anchor.y = top.y;
  }
}

std::unique_ptr<AcDbPolyline> closedPolyline(const AcGePoint2dArray& points) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i]);
  polyline->setClosed(true);
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  return polyline;
}

Point3 flat(const AcGePoint2d& p) { return {p.x, p.y, 0}; }

}  // namespace

int MomentColour(int i) { return i % 255 + 1; }

ShadowShape ShadowShapeAt(const SunCasterPoints& points, const SunCasters& casters, double h0,
                          double altitude, double azimuth) {
  ShadowShape shape;
  const double t = std::tan(altitude);
  if (t == 0 || altitude < 0) return shape;
  const double theta = std::numbers::pi / 2 - azimuth;
  const AcGeVector2d direction(std::cos(theta), std::sin(theta));
  bool anchored = false;
  for (size_t k = 0; k < casters.size(); ++k) {
    const double dBase = casters[k].baseLevel - h0;
    const double dTop = dBase + casters[k].buildingHeight;
    if (dTop <= 0) continue;
    const AcGeVector2d bottomShift = dBase > 0 ? direction * (dBase / t) : AcGeVector2d(0, 0);
    const AcGeVector2d topShift = direction * (dTop / t);
    const size_t first = size_t(casters[k].firstPoint) + 4;
    const size_t end = k + 1 < casters.size() ? size_t(casters[k + 1].firstPoint) : points.size();
    AcGePoint2dArray bottom, top;
    for (size_t i = first; i < end; ++i) {
      bottom.append(points[i] + bottomShift);
      top.append(points[i] + topShift);
    }
    for (const AcGePoint2d& image : top) {
      if (!anchored) {
        shape.anchor = {image.x, image.y, 0};
        anchored = true;
      }
      followAnchor(shape.anchor, image, azimuth);
    }
    const int n = bottom.length();
    for (int j = 0; j < n; ++j) {
      const int next = j + 1 == n ? 0 : j + 1;
      if (std::fabs(CRizhao::TurnSign(flat(bottom[j]), flat(bottom[next]), flat(top[next]))) > 0.001)
        shape.outlines.push_back({bottom[j], bottom[next], top[next], top[j]});
    }
    if (n > 0) shape.outlines.push_back(bottom);
  }
  return shape;
}

bool MakeShadowRegion(const CString& layer, int colour, const CString& timeText,
                      const std::vector<std::unique_ptr<AcDbPolyline>>& curves, AcDbObjectId& id) {
  AcDbVoidPtrArray pointers, made;
  for (const auto& curve : curves) pointers.append(curve.get());
  AcDbRegion::createFromCurves(pointers, made);
  std::vector<std::unique_ptr<AcDbRegion>> regions;
  for (void* region : made) regions.emplace_back(static_cast<AcDbRegion*>(region));
  if (regions.empty()) return false;
  // United in pairs, then pairs of pairs: the same area as one by one, without uniting every
  // piece with an ever larger region.
  for (size_t width = 1; width < regions.size(); width *= 2)
    for (size_t i = 0; i + width < regions.size(); i += 2 * width)
      regions[i]->booleanOper(AcDb::kBoolUnite, regions[i + width].get());
  auto united = std::make_unique<AcDbRegion>();
  united->setDatabaseDefaults();
  united->booleanOper(AcDb::kBoolUnite, regions.front().get());
  united->setLayer(layer);
  united->setColorIndex(Adesk::UInt16(colour));
  if (!M_Append(united.get(), id)) return false;
  AcDbRegion* appended = united.release();
  if (!timeText.IsEmpty()) M_AddXdata(appended, L"time", timeText);
  appended->close();
  return true;
}

bool ShadowOutlineAt(const CRizhao& panel, const CString& layer, int colour,
                     const SunCasterPoints& points, const SunCasters& casters, double h0,
                     int year, int month, int day, int hour, int minute, int second, int label,
                     AcDbObjectId& id) {
  double altitude = 0, azimuth = 0;
  panel.SunAltAz(year, month, day, hour, minute, second, altitude, azimuth);
  CString timeText;
  timeText.Format(L"%02d:%02d", hour, minute);
  const ShadowShape shape = ShadowShapeAt(points, casters, h0, altitude, azimuth);
  if (shape.outlines.empty()) return false;
  std::vector<std::unique_ptr<AcDbPolyline>> curves;
  for (const AcGePoint2dArray& outline : shape.outlines) curves.push_back(closedPolyline(outline));
  if (!MakeShadowRegion(layer, colour, timeText, curves, id)) return false;
  if (label == 1) {
    CString text;
    text.Format(L"%d:%02d", hour, minute);
    AddLabelText(layer, shape.anchor, text, 0.1 * panel.m_step, 0.8, -azimuth, colour,
                 AcDb::kTextCenter, AcDb::kTextBottom);
  }
  return true;
}

bool ShadowOutlines(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                    int label, AcDbObjectIdArray& ids) {
  if (!panel.DateOk()) return false;
  const SunTimeGrid grid = TimeGrid(panel);
  const CString layer = CRizhao::ResultLayer(1);
  acedSetStatusBarProgressMeter(L"正在处理", 0, std::max(0, grid.n + 1));
  bool made = false;
  for (int i = 0; i <= grid.n; ++i) {
    if (acedUsrBrk()) break;
    acedSetStatusBarProgressMeterPos(i);
    const SunClock clock = ClockAt(grid.start + i * grid.step);
    AcDbObjectId id;
    if (ShadowOutlineAt(panel, layer, MomentColour(i), points, casters, panel.m_sill,
                        panel.m_date.wYear, panel.m_date.wMonth, panel.m_date.wDay, clock.hour,
                        clock.minute, clock.second, label, id)) {
      ids.append(id);
      made = true;
    }
  }
  acedRestoreStatusBar();
  return made;
}

}  // namespace pxa
