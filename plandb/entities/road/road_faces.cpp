// The road's stored surface: the carriageway, sidewalk and kerb-wall shells and the two fill
// regions, built from the lines and the shown junction corners; and the mirror of its sides.
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/ge/circarc3d.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_lines.h"
#include "plandb/helpers/polygon_tests.h"

namespace {

using plandb::road::RoadData;

constexpr double kNear = 1e-4;
// Stays at 5 because kPicks in M_GetHalfArc indexes samples 0 to 4 and takes 2 as the arc's
// middle.
constexpr int kHalfArcSamples = 5;
constexpr int kLeastRingSamples = 5;
constexpr int kLeastFanSamples = 3;
// The same numbers select shells and fill regions; kKerbWalls has no region, so regionOf returns
// null pointers for it.
enum { kCarriageway = 0, kSidewalk = 1, kKerbWalls = 2 };

// A point list with its face list.
struct Store {
  AcGePoint3dArray* points;
  // Each face is its vertex count followed by that many indices into points, so a triangle takes
  // four entries.
  AcGeIntArray* faces;
};

Store shellOf(RoadData& d, int shell) {
  switch (shell) {
    case kCarriageway: return {&d.zxpoints, &d.zxfaces};
    case kSidewalk: return {&d.bxpoints, &d.bxfaces};
    case kKerbWalls: return {&d.hxpoints, &d.hxfaces};
    default: return {nullptr, nullptr};
  }
}

Store regionOf(RoadData& d, int region) {
  switch (region) {
    case kCarriageway: return {&d.zxfillpts, &d.zxfillfaces};
    case kSidewalk: return {&d.bxfillpts, &d.bxfillfaces};
    default: return {nullptr, nullptr};
  }
}

bool tooClose(const AcGePoint3d& a, const AcGePoint3d& b) {
  const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < kNear * kNear;
}

// Room for `faces` more faces of `size` vertices each.
void reserve(const Store& s, int faces, int size) {
  s.points->setPhysicalLength(s.points->length() + faces * size);
  s.faces->setPhysicalLength(s.faces->length() + faces * (size + 1));
}

bool atPlanOrigin(const AcGePoint3d& p) { return std::fabs(p.x) < kNear && std::fabs(p.y) < kNear; }

AcGePoint3d raisedFacePoint(const AcGePoint3d& p, double by) { return AcGePoint3d(p.x, p.y, p.z + by); }

AcGeDoubleArray straight(int n) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < n; ++i) bulges.append(0.0);
  return bulges;
}

// n samples of the 3D arc through the three points, from the first to the third.
AcGePoint3dArray arcSamples(const AcGeCircArc3d& arc, int n) {
  AcGePoint3dArray samples;
  arc.getSamplePoints(n, samples);
  return samples;
}

// One junction corner: a red-line arc and a kerb arc with the halves asked of each, which of the
// two the carriageway fan runs from, the centre-line end it fans to and the fan's order.
struct Corner {
  int first, second, half;
  bool atEnd, fanFromFirst;
  int order;
};

// The fan runs from the kerb arc, positions 2 to 5: the second arc in the first two rows, the
// first arc in the last two.
constexpr Corner kCorners[] = {{0, 2, 0, false, false, 0},
                               {1, 3, 1, true, false, 0},
                               {4, 6, 0, false, true, 1},
                               {5, 7, 1, true, true, 1}};

}  // namespace

// Drops a triangle with two corners closer than kNear, leaving both lists alone. Otherwise three
// new points are added, shared with no other face: with 6 points stored, the face entries are 3,
// 6, 7, 8.
void AcdbPxaxgRoad::M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                               AcGePoint3dArray& points, AcGeIntArray& faces) const {
  if (tooClose(p1, p2) || tooClose(p2, p3) || tooClose(p1, p3)) return;
  faces.append(3);
  for (const AcGePoint3d* p : {&p1, &p2, &p3}) {
    faces.append(points.length());
    points.append(*p);
  }
}

void AcdbPxaxgRoad::M_AddPoint(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                               int shell) {
  const Store s = shellOf(fields(), shell);
  if (!s.points || atPlanOrigin(p1) || atPlanOrigin(p2) || atPlanOrigin(p3)) return;
  M_AddPoint(p1, p2, p3, *s.points, *s.faces);
}

// Joins two lines that run the same way into one polygon, a backwards and then b forwards. Lines
// A0, A1 and B0, B1 give A1, A0, B0, B1 under a count of 4; the closing edge is implied.
void AcdbPxaxgRoad::M_AddPointToHatch(const AcGePoint3dArray& a, const AcGePoint3dArray& b,
                                      int region) {
  const Store s = regionOf(fields(), region);
  if (!s.points || a.isEmpty() || b.isEmpty()) return;
  s.faces->append(a.length() + b.length());
  for (int i = a.length() - 1; i >= 0; --i) {
    s.faces->append(s.points->length());
    s.points->append(a[i]);
  }
  for (const AcGePoint3d& p : b) {
    s.faces->append(s.points->length());
    s.points->append(p);
  }
}

void AcdbPxaxgRoad::M_AddPointToHatch(const AcGePoint3dArray& points, const AcGePoint3d& point) {
  if (points.isEmpty()) return;
  const Store s = regionOf(fields(), kCarriageway);
  s.faces->append(points.length() + 1);
  for (const AcGePoint3d& p : points) {
    s.faces->append(s.points->length());
    s.points->append(p);
  }
  s.faces->append(s.points->length());
  s.points->append(point);
}

// Swapping the two lines reverses the winding of every triangle, so the argument order matters.
void AcdbPxaxgRoad::M_GetRoadFaces(const AcGePoint3dArray& pointsA, const AcGeDoubleArray& bulgesA,
                                   const AcGePoint3dArray& pointsB, const AcGeDoubleArray& bulgesB,
                                   double offset, int shell) {
  AcGePoint3dArray a, b;
  if (!M_GetPlinePts(pointsA, bulgesA, a) || !M_GetPlinePts(pointsB, bulgesB, b) ||
      a.length() < 2 || b.length() < 2)
    return;
  // Comes before the offset is applied, so the fill polygon keeps the lines' own heights while the
  // shell is raised.
  if (shell != kKerbWalls) M_AddPointToHatch(a, b, shell);
  for (AcGePoint3d& p : a) p = raisedFacePoint(p, offset);
  for (AcGePoint3d& p : b) p = raisedFacePoint(p, offset);
  if (const Store s = shellOf(fields(), shell); s.points)
    reserve(s, 2 * std::max(a.length(), b.length()), 3);
  // Sample i of one line pairs with sample i of the other; the longer line's surplus fans from
  // the shorter one's last sample.
  const int m = std::min(a.length(), b.length());
  // With 3 samples in a and 5 in b, this loop makes 4 triangles and the last loop below adds 2
  // more from a.last().
  for (int i = 1; i < m; ++i) {
    M_AddPoint(a[i - 1], b[i - 1], b[i], shell);
    M_AddPoint(a[i - 1], b[i], a[i], shell);
  }
  for (int j = b.length(); j < a.length(); ++j) M_AddPoint(a[j - 1], b.last(), a[j], shell);
  for (int j = a.length(); j < b.length(); ++j) M_AddPoint(a.last(), b[j - 1], b[j], shell);
}

// Stands a wall of height sidehgt on the sampled line. Side 0 follows the line; any other value
// swaps the ends of each piece and so turns its faces round.
void AcdbPxaxgRoad::M_GetLineFaces(const AcGePoint3dArray& points, const AcGeDoubleArray& bulges,
                                   int side) {
  AcGePoint3dArray samples;
  if (!M_GetPlinePts(points, bulges, samples)) return;
  const double height = data().sidehgt;
  reserve(shellOf(fields(), kKerbWalls), 2 * samples.length(), 3);
  for (int i = 1; i < samples.length(); ++i) {
    const AcGePoint3d& p = side == 0 ? samples[i - 1] : samples[i];
    const AcGePoint3d& q = side == 0 ? samples[i] : samples[i - 1];
    // Both triangles share the diagonal from p to the raised q. With a height of 0 each has two
    // equal corners, and M_AddPoint drops it.
    M_AddPoint(p, q, raisedFacePoint(q, height), kKerbWalls);
    M_AddPoint(p, raisedFacePoint(q, height), raisedFacePoint(p, height), kKerbWalls);
  }
}

// Half 0 runs from the arc's middle to p3, any other value from p1 to the middle. Collinear points
// return 0 and leave the outputs unchanged.
int AcdbPxaxgRoad::M_GetHalfArc(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3,
                                int half, AcGePoint3d& out1, AcGePoint3d& out2,
                                AcGePoint3d& out3) const {
  if (M_IsLine(p1, p2, p3)) return 0;
  const AcGePoint3dArray s = arcSamples(AcGeCircArc3d(p1, p2, p3), kHalfArcSamples);
  if (s.length() != kHalfArcSamples) return 0;
  const bool atStart = p1.distanceTo(s[0]) < kNear;
  if (!atStart && p1.distanceTo(s[4]) >= kNear) return 0;
  // The half touching p1 runs from p1's end to the middle; the other from the middle away.
  static constexpr int kPicks[2][2][3] = {{{2, 1, 0}, {2, 3, 4}}, {{4, 3, 2}, {0, 1, 2}}};
  // If the samples start at p1, half 0 picks 2, 3, 4 and half 1 picks 0, 1, 2; if they end there,
  // the picks are 2, 1, 0 and 4, 3, 2.
  const int* pick = kPicks[half != 0 ? 1 : 0][atStart ? 1 : 0];
  out1 = s[pick[0]], out2 = s[pick[1]], out3 = s[pick[2]];
  return 1;
}

void AcdbPxaxgRoad::M_GetArcFaces(const AcGePoint3d& a0, const AcGePoint3d& a1,
                                  const AcGePoint3d& a2, const AcGePoint3d& b0,
                                  const AcGePoint3d& b1, const AcGePoint3d& b2, int sideA,
                                  int sideB) {
  if (M_IsLine(a0, a1, a2) || M_IsLine(b0, b1, b2)) return;
  const AcGeCircArc3d arcA(a0, a1, a2), arcB(b0, b1, b2);
  // One count for both arcs lets their samples pair off with no surplus. Radii 8.7 and 12.4 give
  // 12 samples; small radii give 5.
  const int n =
      std::max(kLeastRingSamples, static_cast<int>(std::max(arcA.radius(), arcB.radius())));
  const AcGePoint3dArray sa = arcSamples(arcA, n), sb = arcSamples(arcB, n);
  // Zero bulges make M_GetPlinePts pass the samples through as they are instead of curving between
  // them again.
  const AcGeDoubleArray flat = straight(n);
  M_GetRoadFaces(sa, flat, sb, flat, data().sidehgt, kSidewalk);
  M_GetLineFaces(sa, flat, sideA);
  M_GetLineFaces(sb, flat, sideB);
}

// The order value swaps the last two corners of each triangle, which reverses its winding.
void AcdbPxaxgRoad::M_GetArcFaces(const AcGePoint3d& p0, const AcGePoint3d& p1,
                                  const AcGePoint3d& p2, const AcGePoint3d& centre, int order) {
  if (M_IsLine(p0, p1, p2)) return;
  const AcGeCircArc3d arc(p0, p1, p2);
  const int n = std::max(kLeastFanSamples, static_cast<int>(arc.radius()));
  const AcGePoint3dArray s = arcSamples(arc, n);
  M_AddPointToHatch(s, centre);
  for (int i = 1; i < s.length(); ++i) {
    if (order == 0)
      M_AddPoint(s[i - 1], centre, s[i], kCarriageway);
    else
      M_AddPoint(s[i - 1], s[i], centre, kCarriageway);
  }
}

void AcdbPxaxgRoad::M_GetRoadArcFaces() {
  const AcGePoint3dArray& centre = data().cenpts;
  if (centre.length() < 2) return;
  const auto& arcs = data().arcpts;
  auto halfOf = [&](int position, int half, AcGePoint3d(&out)[3]) {
    const auto at = static_cast<size_t>(3 * position);
    return M_GetHalfArc(arcs[at], arcs[at + 1], arcs[at + 2], half, out[0], out[1], out[2]) != 0;
  };
  for (const Corner& c : kCorners) {
    AcGePoint3d first[3], second[3];
    // A corner needs both arcs, each with its shown bit set. Three coinciding points count as a
    // line, so an arc left at its default points is skipped here.
    if (!halfOf(c.first, c.half, first) || !halfOf(c.second, c.half, second) ||
        !M_GetArcShow(c.first) || !M_GetArcShow(c.second))
      continue;
    M_GetArcFaces(first[0], first[1], first[2], second[0], second[1], second[2], 1, 0);
    const AcGePoint3d(&kerb)[3] = c.fanFromFirst ? first : second;
    M_GetArcFaces(kerb[0], kerb[1], kerb[2], c.atEnd ? centre.last() : centre.first(), c.order);
  }
}

// Rebuilds the stored surface from the lines, arcs and sidehgt. M_SetRoadPline and setArcpts
// change those inputs without calling it, so until it runs the shells and the area from M_GetArea
// keep their old state.
void AcdbPxaxgRoad::M_CalMesh() {
  assertWriteEnabled();
  RoadData& d = fields();
  // The helpers below only append; without this clearing, a second run would store every face
  // twice.
  for (int i = 0; i < 3; ++i) {
    shellOf(d, i).points->removeAll();
    shellOf(d, i).faces->removeAll();
  }
  for (int i = 0; i < 2; ++i) {
    regionOf(d, i).points->removeAll();
    regionOf(d, i).faces->removeAll();
  }
  // Each strip passes its left line first, which keeps one winding across all four. The
  // carriageway is two strips that meet at the centre line.
  M_GetRoadFaces(d.lbxpts, d.lbxbugs, d.cenpts, d.cenbugs, 0, kCarriageway);
  M_GetRoadFaces(d.cenpts, d.cenbugs, d.rbxpts, d.rbxbugs, 0, kCarriageway);
  M_GetRoadFaces(d.lhxpts, d.lhxbugs, d.lbxpts, d.lbxbugs, d.sidehgt, kSidewalk);
  M_GetRoadFaces(d.rbxpts, d.rbxbugs, d.rhxpts, d.rhxbugs, d.sidehgt, kSidewalk);
  M_GetRoadArcFaces();
  // Every kerb wall faces away from the sidewalk it bounds.
  M_GetLineFaces(d.lhxpts, d.lhxbugs, 1);
  M_GetLineFaces(d.lbxpts, d.lbxbugs, 0);
  M_GetLineFaces(d.rbxpts, d.rbxbugs, 1);
  M_GetLineFaces(d.rhxpts, d.rhxbugs, 0);
}

// Exchanges the roles of the left and right sides. No coordinate changes: arcs, shown bits and
// lines trade places, and the stored faces are reversed instead of rebuilt.
void AcdbPxaxgRoad::M_Reverse3dFace() {
  assertWriteEnabled();
  RoadData& d = fields();
  for (size_t k = 0; k < 6; ++k) {
    // With the line above, arc 0 trades with 6, 1 with 7, 2 with 4 and 3 with 5, three points
    // each; the shown bits must follow the same pairs.
    std::swap(d.arcpts[k], d.arcpts[k + 18]);
    std::swap(d.arcpts[6 + k], d.arcpts[12 + k]);
  }
  const int pairs[][2] = {{0, 6}, {1, 7}, {2, 4}, {3, 5}};
  for (const auto& [left, right] : pairs) {
    const int shownLeft = M_GetArcShow(left);
    M_SetArcShow(left, M_GetArcShow(right));
    M_SetArcShow(right, shownLeft);
  }
  std::swap(d.lhxpts, d.rhxpts);
  std::swap(d.lhxbugs, d.rhxbugs);
  std::swap(d.lbxpts, d.rbxpts);
  std::swap(d.lbxbugs, d.rbxbugs);
  for (AcGeIntArray* faces : {&d.zxfaces, &d.bxfaces, &d.hxfaces, &d.zxfillfaces, &d.bxfillfaces})
    M_ReverseFaces(*faces);
}
