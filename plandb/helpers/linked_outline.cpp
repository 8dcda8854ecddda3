// The closed outline of curves picked one after the other around an area: each curve cut where
// it meets the curves before and after it.
#include <memory>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/outline_pieces.h"
#include "plandb/helpers/outlines.h"

namespace {

// End points further apart than this, in drawing units, get a closing segment.
constexpr double kClosingGap = 0.001;

AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

// Where curve a meets its neighbour b, as points on a.
int GetJunctionPts(const AcDbCurve* a, const AcDbCurve* b, AcGePoint3dArray& points) {
  // The junctions belong to `a`, so callers pass the curve being cut first and its neighbour
  // second.
  if (!a || !b) return 0;
  AcGePoint3dArray found;
  if (M_IntersectWith(a, b, AcDb::kOnBothOperands, found)) {
    points.append(found);
    return found.isEmpty() ? 0 : 1;
  }
  // When M_IntersectWith gives 0, the single point from nearestJunction stands in for the
  // crossing. A result of success with no points does not come here and gives 0.
  AcGePoint3d junction;
  if (!plandb::nearestJunction(a, b, junction)) return 0;
  points.append(junction);
  return 1;
}

int GetPieceBetweenJunctions(const AcDbCurve* curve, const AcGePoint3dArray& before,
                             const AcGePoint3dArray& after, const AcGePoint3d& pick,
                             AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  // A piece needs a junction on both sides; without one nothing is appended.
  if (before.isEmpty() || after.isEmpty() || !curve) return 0;
  AcGePoint3dArray split;
  for (const AcGePoint3d& p : before) split.append(flat(p));
  for (const AcGePoint3d& p : after) split.append(flat(p));
  // `split` mixes the junctions of both neighbours, so `before` is passed again by itself to show
  // which of them belong to the previous curve.
  return plandb::GetCurvePiecePts(curve, split, before, pick, points, bulges);
}

int GetLinkedPieceOfChain(AcDbObjectId previous, AcDbObjectId current, AcDbObjectId next,
                          const AcGePoint3d& pick, AcGePoint3dArray& points,
                          AcGeDoubleArray& bulges) {
  // The cutting is done on temporary polylines that the unique_ptrs free on return.
  std::unique_ptr<AcDbPolyline> p = plandb::MakeTempPline(previous);
  std::unique_ptr<AcDbPolyline> c = plandb::MakeTempPline(current);
  std::unique_ptr<AcDbPolyline> n = plandb::MakeTempPline(next);
  if (!p || !c || !n) return 0;
  AcGePoint3dArray before, after;
  // Both sets are taken on the current curve. If either neighbour yields none, this curve adds
  // nothing to the outline.
  if (!GetJunctionPts(c.get(), p.get(), before) || !GetJunctionPts(c.get(), n.get(), after))
    return 0;
  return GetPieceBetweenJunctions(c.get(), before, after, pick, points, bulges);
}

int GetLinkedPiecesOfPair(AcDbObjectId first, AcDbObjectId second, const AcGePoint3d& firstPick,
                          const AcGePoint3d& secondPick, AcGePoint3dArray& points,
                          AcGeDoubleArray& bulges) {
  std::unique_ptr<AcDbPolyline> a = plandb::MakeTempPline(first);
  std::unique_ptr<AcDbPolyline> b = plandb::MakeTempPline(second);
  if (!a || !b) return 0;
  AcGePoint3dArray junctions;
  // Two curves are each other's neighbour on both sides, so one set of junctions serves as both
  // the split points and the starting side for each of them.
  if (!GetJunctionPts(a.get(), b.get(), junctions)) return 0;
  // Both calls run before the results are tested, so the second curve's piece is appended even
  // when the first gives none.
  const int fromFirst =
      plandb::GetCurvePiecePts(a.get(), junctions, junctions, firstPick, points, bulges);
  const int fromSecond =
      plandb::GetCurvePiecePts(b.get(), junctions, junctions, secondPick, points, bulges);
  return fromFirst || fromSecond ? 1 : 0;
}

int GetLinkedOutlinePts(const AcDbObjectIdArray& ids, const AcGePoint3dArray& picks,
                        AcGePoint3dArray& points, AcGeDoubleArray& bulges) {
  const int n = ids.length();
  int found = 0;
  // A single curve is taken whole and its pick is not used.
  if (n == 1) {
    Opened<AcDbCurve> curve(ids[0], AcDb::kForRead);
    found = curve ? M_GetCurve3dPts(curve.get(), points, bulges) : 0;
  } else if (n == 2) {
    found = GetLinkedPiecesOfPair(ids[0], ids[1], picks[0], picks[1], points, bulges);
  } else {
    // The neighbours wrap round the list: with three curves, curve 0 lies between 2 and 1, and
    // curve 2 between 1 and 0. Pieces are appended in picking order, and one piece is enough for a
    // result of 1.
    for (int i = 0; i < n; ++i)
      if (GetLinkedPieceOfChain(ids[(i + n - 1) % n], ids[i], ids[(i + 1) % n], picks[i], points,
                                bulges))
        found = 1;
  }
  // The closing point repeats the first one, and its bulge of 0 keeps one bulge per point, which
  // M_GetLinkPlinePts checks.
  if (!points.isEmpty() && points.first().distanceTo(points.last()) > kClosingGap) {
    points.append(points.first());
    bulges.append(0);
  }
  return found;
}

}  // namespace

int M_GetLinkPlinePts(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  const wchar_t* prompts[2] = {kCurvesInOrder, L""};
  AcDbObjectIdArray ids;
  AcGePoint3dArray picks;
  {
    ResbufChain filter(plandb::pathCurveFilter());
    SelectionSetGuard selection;
    // The ":$" option takes the prompts from the array, and ":D" allows the same curve to be
    // picked twice.
    if (acedSSGet(L":$:N:D", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return 0;
    M_GetIdsBySname(selection.name(), ids, picks);
  }
  // The outline is gathered in local arrays, so the caller's arrays stay untouched unless it is
  // found and has as many bulges as points.
  AcGePoint3dArray outline;
  AcGeDoubleArray outlineBulges;
  if (ids.isEmpty() || !GetLinkedOutlinePts(ids, picks, outline, outlineBulges) ||
      outline.isEmpty() || outline.length() != outlineBulges.length())
    return 0;
  AcGePoint2dArray flatOutline;
  for (const AcGePoint3d& p : outline) flatOutline.append(p.convert2d());
  return plandb::appendWithoutRepeats(flatOutline, outlineBulges, points, bulges) ? 1 : 0;
}
