// M_MakeBusBay: the far points of both lines found first, then the new red line, the new kerb
// with its platform, and the old stretches broken out.
#include "object/road/busbay/bus_bay.h"

#include <memory>
#include <numbers>

#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/command.h"
#include "host/ge/pi.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// Returns the point that M_Polar writes to its out parameter, so that calls can stand inside
// expressions; the angle is in radians.
AcGePoint3d polar(const AcGePoint3d& p, double angle, double d) {
  AcGePoint3d q;
  M_Polar(p, angle, d, q);
  return q;
}

// Where the line meets the segment across both lines at the bay's far end.
bool farPoint(const AcDbCurve* line, const AcGePoint3d& r2, const AcGePoint3d& c2, double depth,
              AcGePoint3d& x) {
  // The angle runs from the red line's side to the kerb's side, so a + kPi below points back from
  // the kerb to the red line.
  const double a = M_Angle(r2, c2);
  // Each end is moved by the depth towards the other line. With r2 at (100, 0), c2 at (100, -3)
  // and a depth of 5 the segment runs from y = -5 to y = 2, which is 2 past each line, so it still
  // meets lines that bend a little on the way.
  AcDbLine across(polar(r2, a, depth), polar(c2, a + kPi, depth));
  AcGePoint3dArray points;
  // Neither the line nor the segment is extended here, so a line that ends before the bay does
  // gives no point and the caller makes nothing.
  if (!M_IntersectWith(line, &across, AcDb::kOnBothOperands, points) || points.isEmpty())
    return false;
  // Should the line cross the segment more than once, the first point reported is the one used.
  x = points[0];
  return true;
}

// Removes the stretch of the entity between the two points through the host's own command, doing
// nothing when the id gives no entity name.
void breakBetween(AcDbObjectId id, const AcGePoint3d& from, const AcGePoint3d& to) {
  ads_name name;
  if (acdbGetAdsName(name, id) != Acad::eOk) return;
  ads_point a, b;
  M_pt_ads(from, a);
  M_pt_ads(to, b);
  // Naming the entity makes the command ask for the second break point next; the f option goes
  // back to ask for the first, so that both ends are the given points and not a pick on the
  // entity.
  acedCommand(RTSTR, L"_.break", RTENAME, name, RTSTR, L"f", RTPOINT, a, RTPOINT, b, RTNONE);
}

}  // namespace

// With the default settings, p0 at (0, 0), x at (100, 0) and phi pointing up, the depth is 3.5 +
// 1.5 = 5 and the line runs (0, 0), (30, 5), (60, 5), (100, 0). Distances are measured along the
// straight from p0 to x, also where the old line bends. The exit taper is not read here: it is
// whatever remains between the platform's end and x, 40 in this case.
BayOutline bayOutline(const AcGePoint3d& p0, const AcGePoint3d& x, double phi,
                      const BusBaySettings& s, bool kerb) {
  const double depth = s.laneWidth + s.platformWidth;
  const double beta = M_Angle(p0, x);
  const AcGePoint3d f1 = polar(p0, beta, s.entryTaper);
  const AcGePoint3d f2 = polar(p0, beta, s.entryTaper + s.platformLength);
  BayOutline outline;
  outline.line = {p0, polar(f1, phi, depth), polar(f2, phi, depth), x};
  if (kerb) {
    // The platform is a closed strip along the straight between p0 and x, as deep as the platform
    // width: in the example above from (30, 0) to (60, 1.5). The remaining 3.5 up to the new kerb
    // is the lane behind it. The first point is repeated at the end to close the outline.
    const AcGePoint3d g1 = polar(f1, phi, s.platformWidth), g2 = polar(f2, phi, s.platformWidth);
    outline.platform = {g1, f1, f2, g2, g1};
  }
  return outline;
}

int M_MakePlineOnLayer(const CString& layer, const std::vector<AcGePoint3d>& points) {
  if (points.size() < 2) return 0;
  // The pointer owns the polyline until the append succeeds, so a failed append frees it on
  // return.
  auto line = std::make_unique<AcDbPolyline>();
  for (const AcGePoint3d& p : points)
    line->addVertexAt(line->numVerts(), AcGePoint2d(p.x, p.y), 0, 0, 0);
  // The vertices keep just x and y, so the polyline lies flat at height 0 whatever z the points
  // had.
  line->setElevation(0);
  // This must come before setLayer, because the database defaults include the current layer and
  // would overwrite the one asked for.
  line->setDatabaseDefaults();
  line->setConstantWidth(0);
  line->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(line.get(), id)) return 0;
  // From here on the database owns the polyline, so the pointer lets go of it and it is closed,
  // not deleted.
  line.release()->close();
  return 1;
}

// Works in two stages: it reads both lines and settles all the geometry while they are open, then
// draws the new outlines and breaks the old lines. A return from the first stage leaves the
// drawing as it was.
int M_MakeBusBay(AcDbObjectId red, AcDbObjectId kerb, const AcGePoint3d& start,
                 const BusBaySettings& s) {
  AcGePoint3d rp, cp, xr, xc;
  CString redLayer, kerbLayer;
  double phi = 0;
  {
    // Both lines are open for this block alone, since the break command further down has to change
    // them and cannot do so while they are held open here.
    Opened<AcDbCurve> redLine(red, AcDb::kForRead), kerbLine(kerb, AcDb::kForRead);
    if (!redLine || !kerbLine) return 0;
    redLayer = M_GetEntLayer(redLine.get());
    kerbLayer = M_GetEntLayer(kerbLine.get());
    // CompareNoCase gives 0 for equal names, so a difference on either line ends the work; upper
    // and lower case do not matter.
    if (redLayer.CompareNoCase(roadLayers().red.GetString()) ||
        kerbLayer.CompareNoCase(roadLayers().edge.GetString()))
      return 0;
    // The start need not lie on a line: the bay begins at the point of each line nearest to it.
    if (!M_GetClosestPoint(redLine.get(), start, rp) ||
        !M_GetClosestPoint(kerbLine.get(), start, cp))
      return 0;
    // Theta points from the red line to the kerb, and phi, its opposite, from the kerb to the red
    // line and beyond; the bay is pushed back along phi.
    const double theta = M_Angle(rp, cp);
    phi = theta + kPi;
    const double length = s.entryTaper + s.platformLength + s.exitTaper;
    // The bay runs to the right of the direction from red line to kerb. With the red line at y = 0
    // and the kerb at y = -3, theta points down and the bay extends towards negative x, by 30 + 30
    // + 40 = 100 with the default settings.
    const AcGePoint3d r2 = polar(rp, theta - kPi / 2, length);
    const AcGePoint3d c2 = polar(cp, theta - kPi / 2, length);
    const double depth = s.laneWidth + s.platformWidth;
    // Both far points first: without both nothing is made.
    if (!farPoint(redLine.get(), r2, c2, depth, xr) || !farPoint(kerbLine.get(), r2, c2, depth, xc))
      return 0;
  }
  // Both outlines take the same phi and settings, so the red line and the kerb move back by the
  // same depth; only the kerb gets a platform.
  const BayOutline redOutline = bayOutline(rp, xr, phi, s, false);
  const BayOutline kerbOutline = bayOutline(cp, xc, phi, s, true);
  M_MakePlineOnLayer(redLayer, redOutline.line);
  M_MakePlineOnLayer(kerbLayer, kerbOutline.line);
  // The old lines are broken only after this, so they stay whole when the platform cannot be made.
  if (!M_MakePlineOnLayer(kerbLayer, kerbOutline.platform)) return 0;
  plandb::SavedModes modes;
  // The breaks use the same points at which the new outlines start and end, so the new lines meet
  // the ends left of the old ones.
  breakBetween(red, rp, xr);
  breakBetween(kerb, cp, xc);
  return 1;
}

}  // namespace object
