/*
 * Cuts curves into pieces and hands their vertices on in the direction an outline needs.
 * GetCurvePiecePts splits a curve at given points, keeps the piece under the pick and asks
 * IsPieceReversed which way to append it, judging by what the output already holds; pieces must
 * therefore be added in outline order. GetSubPline cuts twice to isolate the stretch between two
 * points. Split results belong to SplitPieces, which deletes them on return, so what must outlive
 * the call is copied out first. A bulge belongs to the segment after its vertex, which is why
 * reversing shifts bulges as well as negating them.
 */
#include "plandb/helpers/outline_pieces.h"

#include <algorithm>

#include "host/db/opened.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/repeated_points.h"

namespace plandb {
namespace {

constexpr double kOnCurve = 0.001;
constexpr double kPieceSamePoint = 0.0001;

double planDistance(const AcGePoint3d& a, const AcGePoint3d& b) {
  return AcGePoint2d(a.x, a.y).distanceTo(AcGePoint2d(b.x, b.y));
}

// Deletes the curves of a split when it goes out of scope.
struct SplitPieces {
  // getSplitCurves fills this with new curves that its caller owns.
  AcDbVoidPtrArray list;
  ~SplitPieces() {
    for (void* piece : list) delete static_cast<AcRxObject*>(piece);
  }
  AcDbCurve* at(int i) const {
    return i < list.length() ? AcDbCurve::cast(static_cast<AcRxObject*>(list[i])) : nullptr;
  }
};

// Of the first two pieces, the first on which the point lies.
AcDbCurve* pieceHolding(const SplitPieces& pieces, const AcGePoint3d& point) {
  // One cut leaves at most two pieces. A point on the cut itself lies on both, and the first is
  // taken.
  for (int i = 0; i < 2; ++i) {
    double param = 0;
    AcDbCurve* piece = pieces.at(i);
    if (piece && piece->getParamAtPoint(point, param) == Acad::eOk) return piece;
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<AcDbPolyline> MakeTempPline(AcDbObjectId id) {
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return nullptr;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  M_GetCurve2dPts(curve.get(), points, bulges);
  // A single point makes no segment, and the loop below reads one bulge per point by the same
  // index.
  if (points.length() <= 1 || bulges.length() != points.length()) return nullptr;
  auto polyline = std::make_unique<AcDbPolyline>();
  for (int i = 0; i < points.length(); ++i) polyline->addVertexAt(i, points[i], bulges[i]);
  polyline->setElevation(0);
  polyline->setConstantWidth(0);
  // An open curve whose ends meet is closed too, so the copy can be closed where its source is
  // not.
  if (curve->isClosed() || points.first().distanceTo(points.last()) < kPieceSamePoint)
    polyline->setClosed(true);
  return polyline;
}

int IsPieceReversed(const AcGePoint3dArray& output, const AcGePoint3dArray& piece,
                    const AcGePoint3dArray& references) {
  if (piece.isEmpty() || references.isEmpty()) return 0;
  // The nearer end joins the output: with the last point at (10,0), a piece from (20,0) to (10,0)
  // has distances 10 and 0 and is reversed. A tie keeps the piece's own direction.
  if (!output.isEmpty()) {
    const AcGePoint3d& last = output.last();
    return planDistance(last, piece.first()) > planDistance(last, piece.last()) ? 1 : 0;
  }
  for (const AcGePoint3d& reference : references)
    if (planDistance(piece.last(), reference) <= kOnCurve) return 1;
  return 0;
}

int GetCurvePiecePts(const AcDbCurve* curve, const AcGePoint3dArray& splitPoints,
                     const AcGePoint3dArray& references, const AcGePoint3d& pick,
                     AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  if (splitPoints.isEmpty() || !curve) return 0;
  AcGePoint3dArray distinct = splitPoints;
  M_DelMultPts(1, distinct);
  AcGePoint3dArray inner;
  M_SortPtsbyCur(curve, distinct, inner);
  // The start of a closed curve is a point like any other on it: a split point there cuts it too.
  AcGePoint3d start;
  // The start goes in front because the split points have to follow the order of the curve.
  if (curve->isClosed() && curve->getStartPoint(start) == Acad::eOk &&
      std::any_of(distinct.begin(), distinct.end(),
                  [&](const AcGePoint3d& p) { return planDistance(p, start) <= kOnCurve; }))
    inner.insertAt(0, start);
  AcGePoint3dArray piece;
  AcGeDoubleArray pieceBulges;
  // This reading of the whole curve is the result when there is nothing to cut.
  if (!M_GetCurve3dPts(curve, piece, pieceBulges) || piece.length() <= 1) return 0;
  if (!inner.isEmpty()) {
    SplitPieces pieces;
    if (curve->getSplitCurves(inner, pieces.list) != Acad::eOk) return 0;
    bool found = false;
    for (int i = 0; i < pieces.list.length() && !found; ++i) {
      AcDbCurve* candidate = pieces.at(i);
      AcGePoint3d nearest;
      // The pick must already lie on the curve, within 0.001 in space and not just in plan. If it
      // falls on a cut, the earlier piece wins.
      if (!candidate || candidate->getClosestPointTo(pick, nearest, false) != Acad::eOk ||
          nearest.distanceTo(pick) > kOnCurve)
        continue;
      found = M_GetCurve3dPts(candidate, piece, pieceBulges) == 1;
    }
    if (!found) return 0;
  }
  const int n = piece.length();
  // Decided before anything is appended, since points is both the output and the evidence for the
  // direction.
  if (IsPieceReversed(points, piece, references)) {
    for (int k = 0; k < n; ++k) {
      points.append(piece[n - 1 - k]);
      // For points A, B, C with bulges b0, b1, b2 this gives C with -b1, B with -b0 and A with 0.
      bulges.append(k == n - 1 ? 0 : -pieceBulges[n - 2 - k]);
    }
  } else {
    points.append(piece);
    bulges.append(pieceBulges);
  }
  return 1;
}

int GetSubPline(const AcDbPolyline* polyline, const AcGePoint3d& first, const AcGePoint3d& second,
                std::unique_ptr<AcDbCurve>& part) {
  double param = 0;
  if (!polyline || polyline->getParamAtPoint(first, param) != Acad::eOk) return 0;
  SplitPieces atFirst;
  AcGeDoubleArray params;
  params.append(param);
  if (polyline->getSplitCurves(params, atFirst.list) != Acad::eOk) return 0;
  // With first at parameter 1 and second at 3 of 0 to 4, the first cut gives 0-1 and 1-4. The
  // second lies on 1-4, which is cut into 1-3 and 3-4, and first then picks out 1-3.
  AcDbCurve* holdingSecond = pieceHolding(atFirst, second);
  // The parameter is read anew because the piece has its own parameter range.
  if (!holdingSecond || holdingSecond->getParamAtPoint(second, param) != Acad::eOk) return 0;
  SplitPieces atSecond;
  params.setAt(0, param);
  if (holdingSecond->getSplitCurves(params, atSecond.list) != Acad::eOk) return 0;
  AcDbCurve* holdingFirst = pieceHolding(atSecond, first);
  if (!holdingFirst) return 0;
  // Cloned because the split pieces are deleted on return.
  part.reset(AcDbCurve::cast(holdingFirst->clone()));
  return part ? 1 : 0;
}

int GetReversedPlinePts(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                        AcGeDoubleArray& bulges) {
  AcGePoint2dArray read;
  AcGeDoubleArray readBulges;
  if (!AppendPlineVertices(polyline, read, readBulges)) return 0;
  // Repeating vertex 0 brings in the closing segment; its bulge, held by the last vertex, comes
  // out first, negated.
  if (polyline->isClosed()) {
    read.append(read.first());
    readBulges.append(0);
  }
  const int n = read.length();
  for (int j = 0; j < n; ++j) {
    points.append(read[n - 1 - j]);
    bulges.append(j == n - 1 ? 0 : -readBulges[n - 2 - j]);
  }
  return 1;
}

bool nearestJunction(const AcDbCurve* a, const AcDbCurve* b, AcGePoint3d& junction) {
  AcGePoint3d aStart, aEnd, bStart, bEnd, nearAStart, nearAEnd, nearBStart, nearBEnd;
  if (a->getStartPoint(aStart) != Acad::eOk || a->getEndPoint(aEnd) != Acad::eOk ||
      b->getStartPoint(bStart) != Acad::eOk || b->getEndPoint(bEnd) != Acad::eOk ||
      a->getClosestPointTo(bStart, nearBStart, false) != Acad::eOk ||
      a->getClosestPointTo(bEnd, nearBEnd, false) != Acad::eOk ||
      b->getClosestPointTo(aStart, nearAStart, false) != Acad::eOk ||
      b->getClosestPointTo(aEnd, nearAEnd, false) != Acad::eOk)
    return false;
  // All four candidates lie on a. For a from (0,0) to (10,0) and b from (4,1) to (4,5) the gaps
  // are about 4.12, 6.08, 1 and 5, so the junction is (4,0). On a tie the earlier candidate stays,
  // which favours the ends of a.
  const struct {
    AcGePoint3d point;
    double gap;
  } candidates[] = {
      {aStart, aStart.distanceTo(nearAStart)},
      {aEnd, aEnd.distanceTo(nearAEnd)},
      {nearBStart, nearBStart.distanceTo(bStart)},
      {nearBEnd, nearBEnd.distanceTo(bEnd)},
  };
  int best = 0;
  for (int i = 1; i < 4; ++i)
    if (candidates[i].gap < candidates[best].gap) best = i;
  junction = AcGePoint3d(candidates[best].point.x, candidates[best].point.y, 0);
  return true;
}

int appendVerticesAndFirst(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                           AcGeDoubleArray& bulges) {
  // The arrays may already hold points, so vertex 0 of this polyline is found at the old length.
  const int first = points.length();
  if (!AppendPlineVertices(polyline, points, bulges)) return 0;
  points.append(AcGePoint2d(points[first]));
  bulges.append(0);
  return 1;
}

bool appendWithoutRepeats(const AcGePoint2dArray& from, const AcGeDoubleArray& fromBulges,
                          AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  bool appended = false;
  for (int i = 0; i < from.length(); ++i) {
    // The later of two close points is kept because its bulge shapes the segment that goes on: in
    // A, B, B', C the short step from B is dropped. The last point has no successor and always
    // stays.
    if (i + 1 < from.length() && from[i].distanceTo(from[i + 1]) < kPieceSamePoint) continue;
    points.append(from[i]);
    bulges.append(fromBulges[i]);
    appended = true;
  }
  return appended;
}

}  // namespace plandb
