/*
 * Builds the shadow of all buildings at a moment and draws it as a region. The sun's altitude and
 * azimuth shift each building's outline once for its base and once for its top; the quads between
 * the two, with the base image, are united. The geometry half makes loose objects only, so the run
 * over the whole window can do it on several threads. The drawing half then appends region, xdata
 * and label one moment at a time, and must stay on the calling thread.
 */
#include "pxa/sunlight/shadows/shadow_outlines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "host/base/parallel_for.h"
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
  // x and y move separately, and y only rises, for a point that passes the x test. In the
  // afternoon an anchor at (10, 5) and an image at (12, 3) give (12, 5), which need not be a
  // corner of the shadow.
  if ((azimuth > 0 && top.x >= anchor.x) || (azimuth <= 0 && top.x <= anchor.x)) {
    anchor.x = top.x;
    if (top.y > anchor.y) anchor.y = top.y;
  }
}

// A closed outline for the region's geometry only: never appended, so it takes no defaults
// from the drawing (the moments are worked out on several threads).
std::unique_ptr<AcDbPolyline> closedPolyline(const AcGePoint2dArray& points) {
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i]);
  polyline->setClosed(true);
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  return polyline;
}

Point3 flat(const AcGePoint2d& p) { return {p.x, p.y, 0}; }

// The one region of every closed loop the curves make; null when they make none.
std::unique_ptr<AcDbRegion> unitedRegion(
    const std::vector<std::unique_ptr<AcDbPolyline>>& curves) {
  AcDbVoidPtrArray pointers;
  for (const auto& curve : curves) pointers.append(curve.get());
  AcDbRegion* made = nullptr;
  if (AcDbRegion::createUnitedFromCurves(pointers, made) != Acad::eOk) return nullptr;
  return std::unique_ptr<AcDbRegion>(made);
}

// Appends the region on the layer in the colour, with the time text (when not empty) as its
// "time" xdata.
bool appendRegion(std::unique_ptr<AcDbRegion> region, const CString& layer, int colour,
                  const CString& timeText, AcDbObjectId& id) {
  if (!region) return false;
  region->setDatabaseDefaults();
  region->setLayer(layer);
  region->setColorIndex(Adesk::UInt16(colour));
  // On failure the unique_ptr still deletes the region. Once appended it belongs to the drawing,
  // so it is released and closed instead, with the xdata added while it is still open.
  if (!M_Append(region.get(), id)) return false;
  AcDbRegion* appended = region.release();
  if (!timeText.IsEmpty()) M_AddXdata(appended, L"time", timeText);
  appended->close();
  return true;
}

// One moment's shadow, worked out but not yet in the drawing.
struct MomentShadow {
  std::unique_ptr<AcDbRegion> region;  // null with the sun down or no outline made
  AcGePoint3d anchor;
  double azimuth = 0;
};

MomentShadow shadowAt(const CRizhao& panel, const SunCasterPoints& points,
                      const SunCasters& casters, double h0, int year, int month, int day, int hour,
                      int minute, int second) {
  MomentShadow moment;
  double altitude = 0;
  panel.SunAltAz(year, month, day, hour, minute, second, altitude, moment.azimuth);
  const ShadowShape shape = ShadowShapeAt(points, casters, h0, altitude, moment.azimuth);
  moment.anchor = shape.anchor;
  if (shape.outlines.empty()) return moment;
  std::vector<std::unique_ptr<AcDbPolyline>> curves;
  for (const AcGePoint2dArray& outline : shape.outlines) curves.push_back(closedPolyline(outline));
  moment.region = unitedRegion(curves);
  return moment;
}

// Appends the moment's region; with label 1 the time "%d:%02d" at its anchor.
bool placeShadow(MomentShadow& moment, const CRizhao& panel, const CString& layer, int colour,
                 int hour, int minute, int label, AcDbObjectId& id) {
  CString timeText;
  timeText.Format(L"%02d:%02d", hour, minute);
  // The region is moved out, so a moment can be placed only once. A null region fails here, before
  // any label is drawn. At 9:05 the xdata reads "09:05" and the label "9:05".
  if (!appendRegion(std::move(moment.region), layer, colour, timeText, id)) return false;
  if (label == 1) {
    CString text;
    text.Format(L"%d:%02d", hour, minute);
    AddLabelText(layer, moment.anchor, text, 0.1 * panel.m_step, 0.8, -moment.azimuth, colour,
                 AcDb::kTextCenter, AcDb::kTextBottom);
  }
  return true;
}

}  // namespace

int MomentColour(int i) { return i % 255 + 1; }

ShadowShape ShadowShapeAt(const SunCasterPoints& points, const SunCasters& casters, double h0,
                          double altitude, double azimuth) {
  ShadowShape shape;
  const double t = std::tan(altitude);
  // The shifts below divide by t, so a sun on the horizon has to leave here with an empty shape.
  if (t == 0 || altitude < 0) return shape;
  // The azimuth counts from south and the shadow points away from the sun: azimuth 0 gives 90°,
  // straight up the y axis, and 30° gives 60°, leaning to positive x.
  const double theta = std::numbers::pi / 2 - azimuth;
  const AcGeVector2d direction(std::cos(theta), std::sin(theta));
  bool anchored = false;
  for (size_t k = 0; k < casters.size(); ++k) {
    const double dBase = casters[k].baseLevel - h0;
    const double dTop = dBase + casters[k].buildingHeight;
    // A building whose top is not above the plane casts nothing on it, and one whose base is not
    // above it starts its shadow at its own outline. With the sun at 45°, a base 3 above the plane
    // and a height of 20, the shifts are 3 and 23.
    if (dTop <= 0) continue;
    const AcGeVector2d bottomShift = dBase > 0 ? direction * (dBase / t) : AcGeVector2d(0, 0);
    const AcGeVector2d topShift = direction * (dTop / t);
    // The outline starts four entries after firstPoint and runs up to the next caster's
    // firstPoint, so the casters must stay in the order of their points.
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
      // An edge in line with the shadow sweeps no area; its near-zero turn keeps that flat loop
      // out of the union.
      if (std::fabs(CRizhao::TurnSign(flat(bottom[j]), flat(bottom[next]), flat(top[next]))) > 0.001)
        shape.outlines.push_back({bottom[j], bottom[next], top[next], top[j]});
    }
    // The top image needs no loop of its own: each point in it lies in the base image or was
    // crossed by an edge on the way.
    if (n > 0) shape.outlines.push_back(bottom);
  }
  return shape;
}

bool MakeShadowRegion(const CString& layer, int colour, const CString& timeText,
                      const std::vector<std::unique_ptr<AcDbPolyline>>& curves, AcDbObjectId& id) {
  return appendRegion(unitedRegion(curves), layer, colour, timeText, id);
}

bool ShadowOutlineAt(const CRizhao& panel, const CString& layer, int colour,
                     const SunCasterPoints& points, const SunCasters& casters, double h0,
                     int year, int month, int day, int hour, int minute, int second, int label,
                     AcDbObjectId& id) {
  MomentShadow moment =
      shadowAt(panel, points, casters, h0, year, month, day, hour, minute, second);
  return placeShadow(moment, panel, layer, colour, hour, minute, label, id);
}

bool ShadowOutlines(const CRizhao& panel, const SunCasterPoints& points, const SunCasters& casters,
                    int label, AcDbObjectIdArray& ids) {
  if (!panel.DateOk()) return false;
  const SunTimeGrid grid = TimeGrid(panel);
  // n counts steps, so 9:00 to 15:00 by 60 minutes is n = 6 and 7 moments.
  const std::size_t count = std::size_t(std::max(0, grid.n + 1));
  // The moments are worked out side by side (each one's union is independent of the others)
  // and then put into the drawing in turn.
  std::vector<MomentShadow> moments(count);
  // Each index writes only its own slot of the presized vector, so no lock is needed.
  pxaParallelFor(count, 1, [&](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
      const SunClock clock = ClockAt(grid.start + int(i) * grid.step);
      moments[i] = shadowAt(panel, points, casters, panel.m_sill, panel.m_date.wYear,
                            panel.m_date.wMonth, panel.m_date.wDay, clock.hour, clock.minute,
                            clock.second);
    }
  });
  const CString layer = CRizhao::ResultLayer(1);
  acedSetStatusBarProgressMeter(L"正在处理", 0, int(count));
  bool made = false;
  for (std::size_t i = 0; i < count; ++i) {
    // A break, not a return, so that the status bar is restored; outlines already placed stay,
    // with their ids recorded.
    if (acedUsrBrk()) break;
    acedSetStatusBarProgressMeterPos(int(i));
    const SunClock clock = ClockAt(grid.start + int(i) * grid.step);
    AcDbObjectId id;
    // The colour goes by the moment's index, so a moment without a region leaves a gap and does
    // not shift later colours.
    if (placeShadow(moments[i], panel, layer, MomentColour(int(i)), clock.hour, clock.minute,
                    label, id)) {
      ids.append(id);
      made = true;
    }
  }
  acedRestoreStatusBar();
  return made;
}

}  // namespace pxa
