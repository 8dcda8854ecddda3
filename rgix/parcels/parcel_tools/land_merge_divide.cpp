// Parcel merge and divide: new parcels from the union of outlines or from the two sides of a cut.
#include "rgix/parcels/parcel_tools/land_merge_divide.h"

#include <memory>
#include <utility>
#include <vector>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/repeated_points.h"
#include "rgix/common/parcel_outlines.h"

namespace rgix {
namespace {

constexpr double kOnSegment = 0.0001;
constexpr double kEndTolerance = 0.001;

AcGePoint2dArray flatten(const AcGePoint3dArray& points) {
  AcGePoint2dArray flat;
  for (const AcGePoint3d& p : points) flat.append(AcGePoint2d(p.x, p.y));
  return flat;
}

AcGeDoubleArray zeros(int count) {
  AcGeDoubleArray bulges;
  for (int i = 0; i < count; ++i) bulges.append(0);
  return bulges;
}

std::unique_ptr<AcDbPolyline> openPolyline(const AcGePoint2dArray& points) {
  auto polyline = std::make_unique<AcDbPolyline>();
  for (const AcGePoint2d& p : points) polyline->addVertexAt(polyline->numVerts(), p);
  return polyline;
}

// The last segment the point lies on, 1 .. n - 1; 0 for none.
int segmentOf(const AcGePoint2dArray& chain, AcGePoint2d point) {
  int found = 0;
  for (int k = 1; k < chain.length(); ++k) {
    const double detour = point.distanceTo(chain[k - 1]) + point.distanceTo(chain[k]) -
                          chain[k - 1].distanceTo(chain[k]);
    if (detour < kOnSegment) found = k;
  }
  return found;
}

bool near(AcGePoint2d a, AcGePoint2d b) { return a.distanceTo(b) < kEndTolerance; }

AcGePoint2dArray reversed(const AcGePoint2dArray& points) {
  AcGePoint2dArray out;
  for (int i = points.length() - 1; i >= 0; --i) out.append(points[i]);
  return out;
}

// The outline as points: arcs replaced by points 1.0 apart, the first point again at the end.
AcGePoint2dArray sampledOutline(const AcdbPxaLand* land) {
  std::unique_ptr<AcDbPolyline> outline(land->getOutPline());
  AcGePoint3dArray points;
  if (outline) M_GetCurvePts(outline.get(), points);
  M_DelPlineMultPts(points);
  return flatten(points);
}

AcGePoint2dArray sampledCurve(const AcDbCurve* curve) {
  AcGePoint3dArray points;
  M_GetCurvePts(curve, points);
  M_DelPlineMultPts(points);
  return flatten(points);
}

// A copy of the parcel over the piece, holes kept only when they lie wholly inside, labels moved
// into it; 1 and its id when it was appended.
int appendPiece(const AcdbPxaLand* land, const AcGePoint2dArray& piece, AcDbObjectId& made) {
  std::unique_ptr<AcRxObject> cloned(land->clone());
  std::unique_ptr<AcdbPxaLand> copy(AcdbPxaLand::cast(cloned.get()));
  if (!copy) return 0;
  cloned.release();
  copy->setOutpts(piece, zeros(piece.length()));
  AcGePoint2dArray outline;  // without the repeated points the outline setter drops
  AcGeDoubleArray bulges;
  copy->outpts(outline, bulges);
  copy->setZareapts(outline, bulges);
  AcGePoint2dArray holes;
  AcGeDoubleArray holeBulges;
  copy->inpts(holes, holeBulges);
  if (!holes.isEmpty() && !copy->M_IsInOutPline(holes)) copy->delInpts();
  copy->M_UpdateMinMaxPt();
  copy->M_CalBasePt();
  if (!M_Append(copy.get(), made)) return 0;
  copy.release()->close();
  return 1;
}

// The chain split at two crossings: the part from the first to the second crossing, and the
// part from the second round to the first. 0 when a crossing lies on no segment.
int splitChain(const AcGePoint2dArray& chain, AcGePoint2d first, AcGePoint2d second,
               AcGePoint2dArray& inner, AcGePoint2dArray& outer) {
  int k1 = segmentOf(chain, first), k2 = segmentOf(chain, second);
  if (!k1 || !k2) return 0;
  if (k2 < k1) {
    std::swap(k1, k2);
    std::swap(first, second);
  }
  inner.removeAll();
  outer.removeAll();
  inner.append(first);
  for (int i = k1; i < k2; ++i) inner.append(chain[i]);
  inner.append(second);
  outer.append(second);
  for (int i = k2; i < chain.length(); ++i) outer.append(chain[i]);
  for (int i = 0; i < k1; ++i) outer.append(chain[i]);
  outer.append(first);
  return 1;
}

// A side of the outline closed by the chord: the side then the chord in the direction that
// joins its ends (within 0.001); empty when the chord joins neither way.
AcGePoint2dArray closePiece(const AcGePoint2dArray& side, const AcGePoint2dArray& chord) {
  AcGePoint2dArray piece = side;
  if (near(chord.first(), side.first()) && near(chord.last(), side.last()))
    piece.append(reversed(chord));
  else if (near(chord.first(), side.last()) && near(chord.last(), side.first()))
    piece.append(chord);
  else
    piece.removeAll();
  return piece;
}

// The two pieces of the sampled outline cut by the sampled curve; 0 with a message when the
// curve does not cross it exactly twice, 0 quietly when the pieces do not close.
int cutPieces(const AcGePoint2dArray& curve, const AcGePoint2dArray& outline,
              AcGePoint2dArray pieces[2]) {
  AcGePoint3dArray crossings;
  M_IntersectWith(openPolyline(curve).get(), openPolyline(outline).get(), AcDb::kOnBothOperands,
                  crossings);
  if (crossings.length() != 2) {
    acutPrintf(L"\n没有交点或交点太多!");
    return 0;
  }
  const AcGePoint2d x1(crossings[0].x, crossings[0].y), x2(crossings[1].x, crossings[1].y);
  AcGePoint2dArray chord, unused, sideA, sideB;
  if (!splitChain(curve, x1, x2, chord, unused)) return 0;
  if (!splitChain(outline, x1, x2, sideA, sideB)) return 0;
  if (chord.length() < 2 || sideA.length() < 2 || sideB.length() < 2) return 0;
  pieces[0] = closePiece(sideA, chord);
  pieces[1] = closePiece(sideB, chord);
  return pieces[0].length() > 2 && pieces[1].length() > 2 ? 1 : 0;
}

}  // namespace

int M_AppendAllOrNone(int count, const std::function<int(int, AcDbObjectId&)>& make) {
  std::vector<AcDbObjectId> made;
  for (int i = 0; i < count; ++i) {
    AcDbObjectId id;
    if (make(i, id)) {
      made.push_back(id);
      continue;
    }
    for (AcDbObjectId undo : made) M_DelEnt(undo, CString());
    return 0;
  }
  return count > 0 ? 1 : 0;
}

int M_MergeLands(const AcDbObjectIdArray& ids) {
  if (ids.length() < 2) return 0;
  AcGePoint2dArray points;
  AcGeIntArray ranges;
  if (!M_UnionLandOutlines(ids, points, ranges)) return 0;
  const auto makeRing = [&](int ring, AcDbObjectId& made) {
    AcGePoint2dArray outline;
    for (int i = ranges[2 * ring]; i < ranges[2 * ring + 1]; ++i) outline.append(points[i]);
    return M_CopyLandWithOutline(ids.first(), outline, zeros(outline.length()), &made);
  };
  if (!M_AppendAllOrNone(ranges.length() / 2, makeRing)) return 0;
  for (AcDbObjectId id : ids) M_DelEnt(id, CString());
  return 1;
}

int M_DivideLand(AcDbObjectId landId, AcDbObjectId curveId) {
  Opened<AcdbPxaLand> land(landId, AcDb::kForWrite);
  Opened<AcDbCurve> curve(curveId, AcDb::kForRead);
  if (!land || !curve) return 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  land->outpts(vertices, bulges);
  if (vertices.length() <= 2) return 0;
  const AcGePoint2dArray chain = sampledCurve(curve.get());
  const AcGePoint2dArray outline = sampledOutline(land.get());
  if (chain.length() < 2 || outline.length() < 2) return 0;
  AcGePoint2dArray pieces[2];
  if (!cutPieces(chain, outline, pieces)) return 0;
  const auto makePiece = [&](int k, AcDbObjectId& made) {
    return appendPiece(land.get(), pieces[k], made);
  };
  if (!M_AppendAllOrNone(2, makePiece)) return 0;
  land->erase();
  return 1;
}

}  // namespace rgix
