// The polyline tools' work on one entity or triangle.
#include "pxa/checks/polylines/polyline_tools.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/line.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"

namespace pxa {
namespace {

constexpr double kPi = std::numbers::pi;
// The winding sum is near 0 for a point outside and near 2π or -2π for one inside, so this only
// has to absorb rounding.
constexpr double kOutsideWinding = 0.001;
constexpr double kShortSegment = 1.0;

AcGePoint3d midpoint(const AcGePoint3d& p, const AcGePoint3d& q) {
  return p + (q - p) / 2;
}

double angleTo(const AcGePoint3d& from, const AcGePoint3d& to) {
  return std::atan2(to.y - from.y, to.x - from.x);
}

// Points and bulges are read in full before the first write, because the new values overwrite
// vertices that are still to be used.
void reversePolyline(AcDbPolyline* line) {
  const unsigned n = line->numVerts();
  if (n < 2) return;
  std::vector<AcGePoint2d> points(n);
  std::vector<double> bulges(n);
  for (unsigned i = 0; i < n; ++i) {
    line->getPointAt(i, points[i]);
    line->getBulgeAt(i, bulges[i]);
  }
  for (unsigned i = 0; i < n; ++i) {
    line->setPointAt(i, points[n - 1 - i]);
    // A bulge belongs to the segment that starts at its vertex. New segment i is the old one from
    // n-2-i run backwards, so it takes that bulge with its sign changed. Four vertices with 0.5,
    // 0, -1, 0.25 become 1, 0, -0.5, -0.25 when closed; when open the last is 0.
    const double bulge = i + 1 < n ? -bulges[n - 2 - i] : line->isClosed() ? -bulges[n - 1] : 0;
    line->setBulgeAt(i, bulge);
  }
}

}  // namespace

bool CentroidOutside(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
                     const AcGePoint3dArray& polygon) {
  AcGePoint3d g;
  if (!M_Inters(a, midpoint(b, c), b, midpoint(a, c), 1, g)) return false;
  double sum = 0;
  for (int k = 0; k < polygon.length(); ++k) {
    // The first point is paired with the last, which closes the polygon without a repeated point.
    const AcGePoint3d& previous = polygon[k == 0 ? polygon.length() - 1 : k - 1];
    double d = angleTo(g, polygon[k]) - angleTo(g, previous);
    // Brings the step into the range -π to π, so that crossing the cut of atan2 does not count as
    // a full turn: from 170° to -170° is -340°, corrected to 20°.
    if (d > kPi) d -= 2 * kPi;
    if (d < -kPi) d += 2 * kPi;
    sum += d;
  }
  return std::fabs(sum) < kOutsideWinding;
}

bool SolidToOutline(const AcDbSolid* solid) {
  AcGePoint3d corners[4];
  for (Adesk::UInt16 i = 0; i < 4; ++i)
    if (solid->getPointAt(i, corners[i]) != Acad::eOk) return false;
  auto* outline = new AcDbPolyline;
  unsigned at = 0;
  // A solid stores its corners crosswise, so 3 comes before 2 to walk round the edge.
  for (int i : {0, 1, 3, 2}) outline->addVertexAt(at++, AcGePoint2d(corners[i].x, corners[i].y));
  outline->setClosed(true);
  outline->setElevation(0);
  outline->setConstantWidth(0);
  outline->setPlinegen(true);
  outline->setLayer(solid->layerId());
  if (!M_Append(outline)) {
    // Until it is appended the polyline belongs to this function; afterwards the drawing owns it
    // and it is only closed.
    delete outline;
    return false;
  }
  outline->close();
  return true;
}

void ReverseEntity(AcDbEntity* entity) {
  if (auto* line = AcDbLine::cast(entity)) {
    const AcGePoint3d start = line->startPoint();
    line->setStartPoint(line->endPoint());
    line->setEndPoint(start);
  } else if (auto* polyline = AcDbPolyline::cast(entity)) {
    reversePolyline(polyline);
  } else if (auto* reference = AcDbBlockReference::cast(entity)) {
    reference->setRotation(reference->rotation() + kPi);
  }
}

bool DropFlatVertices(AcDbPolyline* polyline, double minimumDegrees) {
  const unsigned n = polyline->numVerts();
  if (n <= 2) return false;
  const double minimum = minimumDegrees * kPi / 180;
  std::optional<AcGeVector2d> reference;
  std::vector<unsigned> marked;
  for (unsigned k = 0; k + 1 < n; ++k) {
    AcGePoint2d from, to;
    polyline->getPointAt(k, from);
    polyline->getPointAt(k + 1, to);
    const AcGeVector2d v = to - from;
    double turn = 0;
    // Without a reference yet, 2π lets the first long segment pass as kept. A short segment has a
    // turn of 0 and falls below any positive minimum; with a minimum of 0 nothing is marked.
    if (v.length() >= kShortSegment) turn = reference ? reference->angleTo(v) : 2 * kPi;
    if (minimum > turn) {
      if (k > 0) marked.push_back(k);
    } else {
      // Only kept segments become the reference, so slight turns add up: directions of 0°, 11.3°,
      // 16.7° and 21.8° with a minimum of 20° lose two vertices and keep the third.
      reference = v;
    }
  }
  // Removed from the back, so that the indices still to come stay valid.
  for (auto k = marked.rbegin(); k != marked.rend(); ++k) polyline->removeVertexAt(*k);
  return !marked.empty();
}

}  // namespace pxa
