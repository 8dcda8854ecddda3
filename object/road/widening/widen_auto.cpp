// tuokuan's automatic mode: corners moved straight away from their arc's midpoint, the edges at
// their ends moved over the widened section and joined back by a straight taper.
#include <cmath>
#include <numbers>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/ge/matrix3d.h"
#include "host/ge/pi.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/widening/widening.h"
#include "object/road/widening/widening_commands.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Closer than this a point counts as an existing vertex, or as the end of an edge.
constexpr double kAtEnd = 0.001;

// Brings an angle into the range from 0 up to 2 pi. fmod keeps the sign, so -pi / 2 needs the
// added turn to become 3 pi / 2.
double turn(double a) {
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

// The only polyline of the layer but the corner that touches the 1 x 1 square about the point.
bool M_FindEdgeAtPoint(const CString& layer, const AcGePoint3d& point, AcDbObjectId corner,
                       AcDbObjectId& edge) {
  SelectionSetGuard near;
  if (!M_SelectNearPoint(layer, L"LWPOLYLINE", point, 0.5, near.name())) return false;
  int found = 0;
  for (AcDbObjectId id : pxaSelectionSetIds(near.name())) {
    // The corner ends at this very point and would otherwise count as a second line.
    if (id == corner) continue;
    edge = id;
    ++found;
  }
  // With several candidates edge holds the last one seen, so it is to be used only when the result
  // is true.
  return found == 1;
}

// Both from and to are included. Bulges stay as they are, so the moved stretch keeps its shape.
void moveVertices(AcDbPolyline* line, unsigned from, unsigned to, const AcGeVector3d& v) {
  for (unsigned i = from; i <= to; ++i) {
    AcGePoint2d p;
    line->getPointAt(i, p);
    line->setPointAt(i, AcGePoint2d(p.x + v.x, p.y + v.y));
  }
}

}  // namespace

// Gives the index of a vertex at the point, adding one if none is within kAtEnd. inserted tells
// the caller that the indices behind it have moved up by one.
bool M_InsertVertexAtPoint(AcDbPolyline* line, const AcGePoint3d& point, unsigned& index,
                           bool& inserted) {
  inserted = false;
  const unsigned n = line->numVerts();
  for (unsigned i = 0; i < n; ++i) {
    AcGePoint3d v;
    line->getPointAt(i, v);
    if (v.distanceTo(point) < kAtEnd) {
      index = i;
      return true;
    }
  }
  double param = 0;
  if (line->getParamAtPoint(point, param) != Acad::eOk) return false;
  // The whole part of the parameter is the segment: 2.4 lies on the segment that starts at vertex
  // 2.
  const unsigned seg = static_cast<unsigned>(std::floor(param));
  // No segment to split starts at the last vertex; the closing segment of a closed line is refused
  // here too.
  if (seg + 1 >= n) return false;
  double bulge = 0;
  line->getBulgeAt(seg, bulge);
  double first = 0, second = 0;
  if (bulge != 0) {
    AcGeCircArc3d arc;
    AcGePoint3d start;
    line->getArcSegAt(seg, arc);
    line->getPointAt(seg, start);
    // The arc is split by sweep, not by bulge: a quarter circle of bulge 0.4142 cut in half gives
    // two bulges of tan(pi / 16), about 0.1989.
    const double sweep = 4 * std::atan(std::fabs(bulge));
    const double a0 = M_Angle(arc.center(), start), a1 = M_Angle(arc.center(), point);
    // Measures from the segment's start to the point in the arc's own sense, counterclockwise for
    // a positive bulge.
    const double t1 = bulge > 0 ? turn(a1 - a0) : turn(a0 - a1);
    const double sign = bulge > 0 ? 1 : -1;
    first = sign * std::tan(t1 / 4);
    second = sign * std::tan((sweep - t1) / 4);
  }
  line->setBulgeAt(seg, first);
  line->addVertexAt(seg + 1, AcGePoint2d(point.x, point.y), second, 0, 0);
  index = seg + 1;
  inserted = true;
  return true;
}

void M_MoveCorner(AcDbEntity* corner, const AcGeVector3d& v) {
  corner->transformBy(AcGeMatrix3d::translation(v));
}

// Moves the stretch from the corner to G by v and joins it to U with a straight taper. A has to be
// one of the edge's ends; otherwise the edge is left as it is.
void M_WidenEdgeAuto(AcDbObjectId edge, const AcGePoint3d& A, const AcGeVector3d& v, double slide,
                     const WidenLengths& lengths) {
  Opened<AcDbPolyline> line(edge, AcDb::kForWrite);
  if (!line) return;
  const double lt = curveLength(line.get());
  AcGePoint3d start, end;
  line->getStartPoint(start);
  line->getEndPoint(end);
  const bool atStart = A.distanceTo(start) < kAtEnd;
  if (!atStart && A.distanceTo(end) >= kAtEnd) return;
  // Both distances are capped at the edge's length. On an edge no longer than the section G and U
  // both fall on the far end, and the whole edge moves without a taper.
  const double g = std::min(lengths.section, lt);
  const double u = std::min(lengths.section + lengths.taper + slide, lt);
  AcGePoint3d G, U;
  if (line->getPointAtDist(atStart ? u : lt - u, U) != Acad::eOk ||
      line->getPointAtDist(atStart ? g : lt - g, G) != Acad::eOk)
    return;
  unsigned iU = 0, iG = 0;
  bool insertedU = false, insertedG = false;
  if (!M_InsertVertexAtPoint(line.get(), U, iU, insertedU) ||
      !M_InsertVertexAtPoint(line.get(), G, iG, insertedG))
    return;
  if (atStart) {
    // U was placed first and G lies before it, so a vertex inserted for G pushes U one index on.
    if (insertedG && iG <= iU) ++iU;
    moveVertices(line.get(), 0, iG, v);
    // Runs from iU - 1 down to iG + 1, so removals do not disturb the indices still to come: with
    // iG = 1 and iU = 4 it takes 3, then 2.
    for (unsigned k = iU; k-- > iG + 1;) line->removeVertexAt(k);
    line->setBulgeAt(iG, 0);
  } else {
    // Here G lies behind U, so inserting it left iU valid.
    moveVertices(line.get(), iG, line->numVerts() - 1, v);
    for (unsigned k = iG; k-- > iU + 1;) line->removeVertexAt(k);
    line->setBulgeAt(iU, 0);
  }
}

int M_WidenCornerAuto(AcDbObjectId corner, const WidenLengths& lengths, double w) {
  AcGePoint3d S, E;
  AcGePoint2d centre, middle;
  CString layer;
  {
    // Open only within this block, so the corner is closed again before it is opened for write at
    // the end.
    Opened<AcDbCurve> curve(corner, AcDb::kForRead);
    CString other;
    double r = 0;
    if (!curve || !M_GetXdata(curve.get(), kOtherSideKey, other) ||
        !M_GetArcPlineCenPt(curve.get(), centre, middle, r, 1))
      return 0;
    curve->getStartPoint(S);
    curve->getEndPoint(E);
    layer = M_GetEntLayer(curve.get());
  }
  const AcGePoint3d C(centre.x, centre.y, 0), M(middle.x, middle.y, 0);
  // Half the arc's sweep, brought to between 0 and pi whichever way the arc runs; 45 degrees for a
  // quarter circle.
  double delta = M_Angle(C, M) - M_Angle(C, S);
  if (delta < 0) delta += 2 * kPi;
  if (delta > kPi) delta = 2 * kPi - delta;
  // A half circle or more gives no sensible shift.
  if (std::cos(delta) <= 1e-6) return 0;
  // Moving by d along the bisector moves each tangent sideways by exactly w: 3.5 at 45 degrees
  // needs 4.950.
  const double d = w / std::cos(delta);
  AcGePoint3d P;
  // The negative distance leads from the centre away from the arc's middle.
  M_Polar(C, M_Angle(C, M), -d, P);
  const AcGeVector3d v = P - C;
  // The part of the shift that runs along the edge: the root of 24.5 - 12.25 is 3.5. max keeps
  // rounding from putting a negative number under the root.
  const double slide = std::sqrt(std::max(d * d - w * w, 0.0));
  for (const AcGePoint3d& end : {S, E}) {
    AcDbObjectId edge;
    // An end with no edge, or with more than one, is passed over; the corner moves all the same.
    if (M_FindEdgeAtPoint(layer, end, corner, edge)) M_WidenEdgeAuto(edge, end, v, slide, lengths);
  }
  Opened<AcDbEntity> moved(corner, AcDb::kForWrite);
  if (moved) M_MoveCorner(moved.get(), v);
  return 1;
}

// Returns 0 when nothing was selected, which ends the repeating in tuokuan, and 1 after a
// selection even if it was interrupted.
int M_WidenCornersAuto(const WidenLengths& lengths, double w) {
  const RoadLayersMemory& layers = roadLayers();
  // The layer has to match and the type has to match. Edges pass this filter too;
  // M_WidenCornerAuto sorts them out by the missing tag.
  ResbufChain filter(roadFilter({{-4, L"<AND"},
                                 {-4, L"<OR"},
                                 {8, layers.edge},
                                 {8, layers.red},
                                 {-4, L"OR>"},
                                 {-4, L"<OR"},
                                 {0, L"line"},
                                 {0, L"arc"},
                                 {0, L"LWPOLYLINE"},
                                 {-4, L"OR>"},
                                 {-4, L"AND>"}}));
  const wchar_t* prompts[2] = {kSelectJunctionArcs, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
  const AcDbObjectIdArray corners = pxaSelectionSetIds(selection.name());
  acedSetStatusBarProgressMeter(L"正在处理", 0, corners.length());
  for (int i = 0; i < corners.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // Corners done before the break keep their new place, and the status bar is still restored.
    if (acedUsrBrk()) break;
    M_WidenCornerAuto(corners[i], lengths, w);
  }
  acedRestoreStatusBar();
  return 1;
}

}  // namespace object
