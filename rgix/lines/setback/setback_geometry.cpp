// The setback lines of one parcel: the outline sampled with each edge's distance (at least the
// setback of the side it faces), cut into runs of equal distance, each run offset inside,
// neighbouring pieces trimmed at their crossings, and the distances labelled.
#include <cmath>

#include "host/db/curve.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/polygon_tests.h"
#include "rgix/lines/roads/distance_dim.h"
#include "rgix/lines/setback/setback_lines.h"
#include "rgix/lines/setback/side_setbacks.h"

namespace rgix {
namespace {

// Added to both ends of a piece's copy before crossings are sought, so that neighbours whose
// offsets stop short of each other still meet.
constexpr double kExtension = 100;

OwnedPline copyOf(const AcDbCurve* curve) {
  return OwnedPline(AcDbPolyline::cast(curve ? curve->clone() : nullptr));
}

void deletePieces(AcDbVoidPtrArray& pieces) {
  for (void* p : pieces) delete static_cast<AcRxObject*>(p);
  pieces.setLogicalLength(0);
}

// Adds the samples of the arc edge, or its start alone when the offset would reach its centre.
void addEdgeSamples(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double distance,
                    AcGePoint3dArray& points) {
  const double chord = from.distanceTo(to);
  // The bulge is the tangent of a quarter of the arc's angle, so a half circle has bulge 1 and a
  // chord of 10 gives 10 * 2 / 4 = 5.
  const double radius = chord * (1 + bulge * bulge) / (4 * std::fabs(bulge));
  if (!(distance + 5 < radius)) {
    points.append(AcGePoint3d(from.x, from.y, distance));
    return;
  }
  AcDbPolyline arc;
  arc.addVertexAt(0, from, bulge);
  arc.addVertexAt(1, to);
  double endParam = 0, length = 0;
  arc.getEndParam(endParam);
  arc.getDistAtParam(endParam, length);
  // One sample per whole unit of length, at most 50: a length of 12.7 gives 12 samples about 1.06
  // apart. The end point is left out because the next edge begins there.
  const int n = std::min(static_cast<int>(length), 50);
  for (int j = 0; j < n; ++j) {
    double param = 0;
    AcGePoint3d p;
    arc.getParamAtDist(j * length / n, param);
    arc.getPointAtParam(param, p);
    points.append(AcGePoint3d(p.x, p.y, distance));
  }
}

}  // namespace

// The z of each point carries the distance of the edge it lies on, which is how GenerateForParcel
// finds the runs. Nothing is added when the parcel's arrays differ in length or hold fewer than
// two vertices.
int SetbackLines::SampleOutline(const AcdbPxaLand* parcel, AcGePoint3dArray& points) {
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges, distances;
  parcel->outpts(outline, bulges);
  parcel->offdists(distances);
  const int n = outline.length();
  if (n <= 1 || bulges.length() != n || distances.length() != n) return 0;
  // Done before the closing vertex is added, while edge k still pairs with distance k and the last
  // edge wraps round to the first point.
  raiseToSideSetbacks(*parcel, outline, distances);
  if (outline[0].distanceTo(outline[n - 1]) > 0.0001) {
    // The closing vertex repeats the last edge's distance, so it ends the last run instead of
    // opening a new one.
    outline.append(outline[0]);
    bulges.append(0);
    distances.append(distances[n - 1]);
  }
  const int count = outline.length();
  for (int k = 0; k < count; ++k) {
    const double d = distances[k];
    if (std::fabs(bulges[k]) < 0.0001 || k == count - 1)
      points.append(AcGePoint3d(outline[k].x, outline[k].y, d));
    else
      addEdgeSamples(outline[k], outline[(k + 1) % count], bulges[k], d, points);
  }
  return points.isEmpty() ? 0 : 1;
}

int SetbackLines::MakeRunPline(const AcGePoint3dArray& run, double distance,
                               std::vector<OwnedPline>& list) {
  // A single point is left over when the last sample has a distance of its own; it makes no line.
  if (run.length() < 2) return 0;
  auto pline = std::make_unique<AcDbPolyline>();
  pline->setDatabaseDefaults();
  for (int i = 0; i < run.length(); ++i) pline->addVertexAt(i, AcGePoint2d(run[i].x, run[i].y));
  pline->setConstantWidth(distance);
  list.push_back(std::move(pline));
  return 1;
}

// Moves both end vertices outwards along their own segments: (0,0)-(10,0) by 100 becomes
// (-100,0)-(110,0). All points are read before either end moves, since with two vertices both ends
// share one segment.
int SetbackLines::ExtendEnds(AcDbPolyline* pline, double length) {
  const unsigned n = pline->numVerts();
  if (n < 2) return 0;
  AcGePoint2d p0, p1, q0, q1;
  pline->getPointAt(0, p0);
  pline->getPointAt(1, p1);
  pline->getPointAt(n - 2, q0);
  pline->getPointAt(n - 1, q1);
  const AcGeVector2d back = p0 - p1, ahead = q1 - q0;
  const AcGePoint2d first = p1 + back.normal() * (back.length() + length);
  const AcGePoint2d last = q0 + ahead.normal() * (ahead.length() + length);
  return pline->setPointAt(0, first) == Acad::eOk && pline->setPointAt(n - 1, last) == Acad::eOk
             ? 1
             : 0;
}

int SetbackLines::SingleIntersection(const AcDbPolyline* a, const AcDbPolyline* b,
                                     AcGePoint3d& point) {
  AcGePoint3dArray points;
  M_IntersectWith(a, b, AcDb::kOnBothOperands, points);
  if (points.length() != 1) return 0;
  point.set(points[0].x, points[0].y, 0);
  return 1;
}

// Here c and d are the ends of the extended curve. A piece that starts or ends at one of them is a
// tail outside the crossings, so only what lies between the crossings is drawn.
int SetbackLines::EmitIfClear(double s, const AcDbCurve* piece, const AcGePoint3d& c,
                              const AcGePoint3d& d) {
  AcGePoint3d f, l;
  if (piece->getStartPoint(f) != Acad::eOk || piece->getEndPoint(l) != Acad::eOk) return 0;
  for (const AcGePoint3d& end : {c, d})
    if (end.distanceTo(f) < 0.001 || end.distanceTo(l) < 0.001) return 0;
  return EmitSetbackLine(s, piece);
}

int SetbackLines::EmitBetween(double s, const AcDbCurve* curve, const AcGePoint3d& a,
                              const AcGePoint3d& b, const AcGePoint3d& c, const AcGePoint3d& d) {
  AcGePoint3dArray at;
  at.append(a);
  at.append(b);
  AcDbVoidPtrArray pieces;
  M_BreakCurByPts(curve, at, pieces);
  int drawn = 0;
  for (void* p : pieces)
    if (const AcDbCurve* piece = AcDbCurve::cast(static_cast<AcRxObject*>(p)))
      drawn |= EmitIfClear(s, piece, c, d);
  // EmitSetbackLine draws a copy, so the broken pieces still belong to this method.
  deletePieces(pieces);
  return drawn;
}

int SetbackLines::TrimBetweenNeighbours(const std::vector<OffsetPiece>& pieces, int previous,
                                        int index, int next) {
  const int m = static_cast<int>(pieces.size());
  for (int i : {previous, index, next})
    if (i < 0 || i >= m) return 0;
  // Copies are extended because the originals serve again as neighbours of other pieces and as the
  // untrimmed fallback.
  OwnedPline before = copyOf(pieces[previous].pline.get());
  OwnedPline own = copyOf(pieces[index].pline.get());
  OwnedPline after = copyOf(pieces[next].pline.get());
  if (!before || !own || !after) return 0;
  ExtendEnds(before.get(), kExtension);
  ExtendEnds(own.get(), kExtension);
  ExtendEnds(after.get(), kExtension);
  AcGePoint3d p1, p2, start, end;
  if (!SingleIntersection(own.get(), before.get(), p1) ||
      !SingleIntersection(own.get(), after.get(), p2))
    return 0;
  // Read after extending, because EmitIfClear recognises the tails by these extended ends.
  own->getStartPoint(start);
  own->getEndPoint(end);
  return EmitBetween(pieces[index].s, own.get(), p1, p2, start, end);
}

// Two runs meet at both their ends, so the extended copies must cross exactly twice, and both are
// cut at the same two points. Any other count returns 0 and the caller draws both untrimmed.
int SetbackLines::TrimPair(const OffsetPiece& first, const OffsetPiece& second) {
  OwnedPline one = copyOf(first.pline.get()), two = copyOf(second.pline.get());
  if (!one || !two) return 0;
  ExtendEnds(one.get(), kExtension);
  ExtendEnds(two.get(), kExtension);
  AcGePoint3d s0, e0, s1, e1;
  one->getStartPoint(s0);
  one->getEndPoint(e0);
  two->getStartPoint(s1);
  two->getEndPoint(e1);
  AcGePoint3dArray crossings;
  M_IntersectWith(one.get(), two.get(), AcDb::kOnBothOperands, crossings);
  if (crossings.length() != 2) return 0;
  const int drawn = EmitBetween(first.s, one.get(), crossings[0], crossings[1], s0, e0);
  return EmitBetween(second.s, two.get(), crossings[0], crossings[1], s1, e1) | drawn;
}

int SetbackLines::EmitSetbackLine(double s, const AcDbCurve* piece) {
  OwnedPline line = copyOf(piece);
  if (!line) return 0;
  line->setConstantWidth(1.5);
  line->setLinetypeScale(2.0, true);
  line->setPlinegen(true);
  line->setLayer(m_layerName.GetString());
  AcDbObjectId id;
  if (!M_Append(line.get(), id)) return 0;
  // Once appended, the line belongs to the database, so the owning pointer lets it go; after a
  // failed append that pointer deletes the copy instead. The line is closed only after the labels
  // have read its vertices.
  AcDbPolyline* appended = line.release();
  LabelDistances(s, appended);
  appended->close();
  return 1;
}

int SetbackLines::LabelDistances(double s, const AcDbPolyline* line) {
  if (m_textHeight <= 0) return 0;
  const unsigned n = line->numVerts();
  std::vector<AcGePoint2d> v(n);
  for (unsigned i = 0; i < n; ++i) line->getPointAt(i, v[i]);
  unsigned longest = 0;
  double longestLength = -1;
  for (unsigned k = 1; k < n; ++k)
    if (const double length = v[k - 1].distanceTo(v[k]); length > longestLength) {
      longest = k;
      longestLength = length;
    }
  int labelled = 0;
  for (unsigned k = 1; k < n; ++k) {
    // The longest segment is labelled whatever its length, so a line of short segments still gets
    // one label: of lengths 20 and 30, only the 30.
    if (!(v[k - 1].distanceTo(v[k]) > 50) && k != longest) continue;
    // The dimension stands square to the segment, on its left for positive s and on its right for
    // negative. For a piece running with the outline that is the outer side: on a clockwise
    // parcel, a segment heading along +x with s = 5 is dimensioned 5 upwards.
    const double a = (v[k] - v[k - 1]).angle() + M_PI / 2;
    const AcGePoint2d m((v[k - 1].x + v[k].x) / 2, (v[k - 1].y + v[k].y) / 2);
    const AcGePoint3d from(m.x, m.y, 0), to(m.x + s * std::cos(a), m.y + s * std::sin(a), 0);
    labelled |= M_DrawDistanceDim(m_layerName, m_textHeight, from, to, std::fabs(s));
  }
  return labelled;
}

int SetbackLines::GenerateForParcel(const AcdbPxaLand* parcel) {
  AcGePoint3dArray points;
  SampleOutline(parcel, points);
  if (points.length() < 3) return 0;
  const AcGePoint3d first = points[0], last = points[points.length() - 1];
  if (std::fabs(first.x - last.x) > 0.001 || std::fabs(first.y - last.y) > 0.001)
    points.append(AcGePoint3d(first.x, first.y, last.z));
  const int cw = M_PolyIsClockWise(points);

  std::vector<OwnedPline> runs;
  std::vector<double> runDistances;
  AcGePoint3dArray run;
  run.append(points[0]);
  // The distance is stored only when a polyline was made, which keeps runs and runDistances
  // matched index for index.
  auto closeRun = [&](double distance) {
    if (MakeRunPline(run, distance, runs)) runDistances.push_back(distance);
  };
  // The point where the distance changes ends one run and starts the next, so adjoining runs share
  // it. A square with edge distances 5, 5, 8, 8 gives corners 0-1-2 at 5 and 2-3-0 at 8.
  for (int i = 1; i < points.length(); ++i) {
    run.append(points[i]);
    if (std::fabs(points[i].z - run[0].z) < 0.001) continue;
    closeRun(run[0].z);
    run.setLogicalLength(0);
    run.append(points[i]);
  }
  closeRun(run[0].z);

  std::vector<OffsetPiece> pieces;
  for (size_t r = 0; r < runs.size(); ++r) {
    const double s = cw ? runDistances[r] : -runDistances[r];
    AcDbVoidPtrArray offsets;
    if (!M_GetOffsetCurves(runs[r].get(), s, offsets)) continue;
    // A single polyline passes to the piece, which then owns it; in the other cases the array
    // still owns its curves and they are deleted below.
    OwnedPline piece(
        offsets.length() == 1 ? AcDbPolyline::cast(static_cast<AcRxObject*>(offsets[0])) : nullptr);
    if (!piece) {  // several curves, or not a polyline: the parcel is abandoned
      deletePieces(offsets);
      return 0;
    }
    pieces.push_back({std::move(piece), s});
  }

  // Drawing starts only here, so a parcel abandoned in the loop above has no lines drawn. With
  // three or more pieces the neighbours are taken round the ring, the last piece coming before the
  // first, and a piece that cannot be trimmed is drawn as it was offset.
  const int m = static_cast<int>(pieces.size());
  if (m == 1) return EmitSetbackLine(pieces[0].s, pieces[0].pline.get());
  if (m == 2 && !TrimPair(pieces[0], pieces[1]))
    for (const OffsetPiece& p : pieces) EmitSetbackLine(p.s, p.pline.get());
  if (m > 2)
    for (int i = 0; i < m; ++i)
      if (!TrimBetweenNeighbours(pieces, i == 0 ? m - 1 : i - 1, i, (i + 1) % m))
        EmitSetbackLine(pieces[i].s, pieces[i].pline.get());
  return m >= 2 ? 1 : 0;
}

}  // namespace rgix
