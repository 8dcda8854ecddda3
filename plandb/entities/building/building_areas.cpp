// The building's height and areas by the planning rules, its type names, the quoted names of its
// materials and text style, and the plan sampling and inside tests the display uses.
#include <algorithm>
#include <array>

#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/polygon_tests.h"

namespace plandb {

namespace {

constexpr double kFullStorey = 2.1;   // a storey higher than this counts in full, else half
constexpr double kLowestStilt = 0.5;  // a stilt floor this high or lower counts nothing
// Must stay the index of the last entry in kTypeNames, since the area methods compare m_budtype
// with it.
constexpr Adesk::UInt16 kNotCounted = 12;
constexpr double kShortestStep = 0.2;
constexpr int kMostArcPieces = 50;

constexpr std::array<const wchar_t*, 13> kTypeNames = {
    L"住宅", L"商业", L"办公", L"文化", L"体育", L"医疗",    L"学校",
    L"工业", L"仓储", L"站场", L"车库", L"市政", L"不算面积"};
const wchar_t* const kOtherType = L"其它";

double storeyArea(double height, double footprint) {
  return height > kFullStorey ? footprint : footprint * 0.5;
}

// A null outline or a failed getArea clears the flag and gives 0, so callers can leave that
// outline out of their sums.
double areaOf(const AcDbPolyline* pline, bool& available) {
  double area = 0;
  available = pline && pline->getArea(area) == Acad::eOk;
  return available ? area : 0.0;
}

}  // namespace

// Takes the highest of the top wall, the roof outlines standing on it and the slope points, then
// adds what lies below. With a top wall of 1, a roof 3 thick and a slope point at z 5, the maximum
// is 5; storeys of 30 and an elevation of 0.5 make 35.5.
double BuildingEntity::getBudHeight() const {
  assertReadEnabled();
  double h = m_topwallhgt;
  for (const auto& roof : m_roofPlines) h = std::max(h, roof->thickness() + m_topwallhgt);
  for (const AcGePoint3d& p : m_slopeFaces.points) h = std::max(h, p.z);
  return h + totalFloorHeight() + m_parkhgt + m_elev;
}

// The first outline is the outer edge and later ones are cut out of it, so the order of m_plines
// matters: 1000 followed by 50 gives 950.
double BuildingEntity::getFloorArea() const {
  assertReadEnabled();
  double area = 0;
  for (std::size_t i = 0; i < m_plines.size(); ++i) {
    bool available = false;
    const double a = areaOf(m_plines[i].get(), available);
    if (available) area += i == 0 ? a : -a;
  }
  return area;
}

double BuildingEntity::getPlanArea() const {
  assertReadEnabled();
  if (m_blankfloors > 0 || m_budtype == kNotCounted) return 0;
  return getFloorArea();
}

// For a footprint of 100, storeys of 3, 3 and 2 give 250, one underground floor adds 100 whatever
// its height, and a stilt floor of 2 adds 50, making 400.
void BuildingEntity::getBuildArea(double& total, double& balcony, double& roof,
                                  double& slope) const {
  assertReadEnabled();
  const double footprint = getFloorArea();
  double floors = 0;
  for (double h : m_floorhgts) floors += storeyArea(h, footprint);
  floors += m_underfloors * footprint;
  if (m_parkhgt > kLowestStilt) floors += storeyArea(m_parkhgt, footprint);
  // Clears only the storeys; balconies, roofs and slopes still enter the total for this type.
  if (m_budtype == kNotCounted) floors = 0;
  balcony = getBalconyBuildArea();
  roof = getRoofBuildArea();
  slope = getSlopeBuildArea();
  total = floors + balcony + roof + slope;
}

// The thickness of each roof outline serves as its storey height, so a low roof counts half.
double BuildingEntity::getRoofBuildArea() const {
  assertReadEnabled();
  double area = 0;
  for (const auto& pline : m_roofPlines) {
    bool available = false;
    const double a = areaOf(pline.get(), available);
    if (available) area += storeyArea(pline->thickness(), a);
  }
  return area;
}

double BuildingEntity::getBalconyBuildArea() const {
  assertReadEnabled();
  double area = 0;
  for (const BalconyParm& balcony : m_balconys) {
    bool available = false;
    const double a = areaOf(balcony.outline.get(), available);
    if (available) area += a * balcony.areaFactor;
  }
  return area;
}

double BuildingEntity::getSlopeBuildArea() const {
  assertReadEnabled();
  const AcGePoint3dArray& points = m_slopeFaces.points;
  const AcGeIntArray& faces = m_slopeFaces.faces;
  double area = 0;
  // A hole loop (negative count) adds nothing; the walk steps over it.
  building::forEachLoop(faces, [&](int first, int, int present) {
    AcGePoint3dArray ring;
    for (int j = 0; j < present; ++j)
      if (points.isValid(faces[first + j])) ring.append(points[faces[first + j]]);
    // partAtOrAbove looks only at neighbouring pairs, so without the repeated first point the
    // closing edge would never be cut.
    if (ring.length() > 1 && !ring.first().isEqualTo(ring.last(), m_tol)) ring.append(ring.first());
    // The entry just before a loop's first index is its signed count, and only a positive one adds
    // area.
    if (faces[first - 1] > 0) area += getRoofBuildAreabyPts(ring);
  });
  return area;
}

namespace building {

// Walks the edges of a closed ring and keeps the part at or above the level, adding a point where
// an edge crosses it. A point exactly on the level counts as above. A kept vertex is added as the
// end of one edge and the start of the next, which is why repeats are removed at the end.
AcGePoint3dArray partAtOrAbove(const AcGePoint3dArray& ring, double level) {
  AcGePoint3dArray kept;
  auto crossing = [level](const AcGePoint3d& p, const AcGePoint3d& q) {
    // The share of the edge's plan length from p to the cut: from z 1 to z 3 with level 2.1 it is
    // 0.55, or 5.5 along a plan length of 10. The equal-height case guards the division.
    const double fraction = q.z == p.z ? 0.0 : (level - p.z) / (q.z - p.z);
    const double d = AcGePoint2d(p.x, p.y).distanceTo(AcGePoint2d(q.x, q.y));
    AcGePoint3d at;
    M_Polar(p, M_Angle(p, q), d * fraction, at);
    at.z = level;
    return at;
  };
  for (int i = 1; i < ring.length(); ++i) {
    const AcGePoint3d& p = ring[i - 1];
    const AcGePoint3d& q = ring[i];
    const bool pAbove = p.z >= level, qAbove = q.z >= level;
    if (pAbove) kept.append(p);
    if (pAbove != qAbove) kept.append(crossing(p, q));
    if (qAbove) kept.append(q);
  }
  M_DelPLineRepeatPts(kept);
  return kept;
}

}  // namespace building

// The kept ring is flattened to x and y, so the result is the area in plan and not along the
// slope. Fewer than three points enclose nothing and give 0.
double BuildingEntity::getRoofBuildAreabyPts(AcGePoint3dArray ring) const {
  const AcGePoint3dArray kept = building::partAtOrAbove(ring, building::kSlopeLevel);
  if (kept.length() <= 2) return 0;
  AcDbPolyline plan(static_cast<unsigned>(kept.length()));
  for (int i = 0; i < kept.length(); ++i)
    plan.addVertexAt(static_cast<unsigned>(i), AcGePoint2d(kept[i].x, kept[i].y));
  double area = 0;
  return plan.getArea(area) == Acad::eOk ? area : 0.0;
}

// The code is unsigned, so one upper bound is enough: 12 gives the last name in the table, 13 and
// above the fallback.
CString BuildingEntity::M_GetBudTypeStr(Adesk::UInt16 code) const {
  return CString(code < kTypeNames.size() ? kTypeNames[code] : kOtherType);
}

CString BuildingEntity::M_GetMatName(AcDbHardPointerId id) const {
  return filing::quotedMaterialName(id);
}

CString BuildingEntity::M_GetStyleName(AcDbHardPointerId id) const {
  return filing::quotedRecordName(id);
}

// Returns 1 and replaces points only when at least one line or arc was sampled; otherwise it
// returns 0 and leaves the caller's array alone.
int BuildingEntity::GetArcPlineVertex(const AcDbPolyline* pline, double step,
                                      AcGePoint3dArray& points) const {
  if (!pline || pline->numVerts() == 0) return 0;
  AcGePoint3dArray samples;
  AcGePoint3d first;
  pline->getPointAt(0u, first);
  samples.append(first);
  bool sampled = false;
  for (unsigned k = 0; k < pline->numSegments(); ++k) {
    if (pline->segType(k) == AcDbPolyline::kLine) {
      AcGeLineSeg3d line;
      pline->getLineSegAt(k, line);
      samples.append(line.endPoint());
      sampled = true;
    } else if (pline->segType(k) == AcDbPolyline::kArc) {
      AcGeCircArc3d arc;
      pline->getArcSegAt(k, arc);
      const double s = arc.length();
      // The test takes the step as given, the cut its raised value.
      const double t = step * 10 > s ? s * 0.1 : std::max(step, kShortestStep);
      // An arc of length 100 with step 1 would need 100 pieces and is held to 50; length 2 with
      // step 0.1 has its step raised to 0.2 and gets 10. The zero test avoids dividing by zero on
      // an arc without length.
      const int n = t == 0 ? 0 : std::min(static_cast<int>(s / t), kMostArcPieces);
      const double from = arc.startAng(), sweep = arc.endAng() - arc.startAng();
      // The last sample is the arc's own end point, so rounding in the angles cannot leave a gap
      // before the next segment.
      for (int j = 1; j <= n; ++j)
        samples.append(j == n ? arc.endPoint() : arc.evalPoint(from + sweep * j / n));
      sampled = true;
    }
  }
  if (!sampled) return 0;
  points = std::move(samples);
  return 1;
}

// The leading colons are needed: without them the name would find this method again and not the
// free function.
int BuildingEntity::M_PtInPolygon(const AcGePoint2d& point, AcGePoint3dArray ring) const {
  return ::M_PtInPolygon(point, std::move(ring));
}

// Tests only the first vertex of a against b, whose arcs are sampled by step. The return value
// says whether the test ran; the answer itself is in where, which is left unset on 0.
int BuildingEntity::M_IsInPolyon(const AcDbPolyline* a, const AcDbPolyline* b, double step,
                                 int& where) const {
  if (!a || !b) return 0;
  AcGePoint2d first;
  if (a->getPointAt(0u, first) != Acad::eOk) return 0;
  AcGePoint3dArray ring;
  if (!GetArcPlineVertex(b, step, ring)) return 0;
  where = M_PtInPolygon(first, ring);
  return 1;
}

}  // namespace plandb
