// The machinery the outline builders share: a temporary polyline copy of a curve, and the piece
// of a curve between given points that holds a pick point, turned to join what came before.
#pragma once

#include <memory>

#include "host/db/curve.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"

namespace plandb {

// A polyline (in no database) that follows the curve; null when it cannot be made.
std::unique_ptr<AcDbPolyline> MakeTempPline(AcDbObjectId curve);
// 1 when the piece is to be taken from its end to its start: its far end faces the output's last
// point, or, with nothing output yet, its last point lies on a reference point.
int IsPieceReversed(const AcGePoint3dArray& output, const AcGePoint3dArray& piece,
                    const AcGePoint3dArray& references);
// Appends the piece of the curve, cut at the split points, that holds the pick point (the whole
// curve when no split point lies inside it; a closed curve is cut at its start too when a split
// point lies there), turned by IsPieceReversed.
int GetCurvePiecePts(const AcDbCurve* curve, const AcGePoint3dArray& splitPoints,
                     const AcGePoint3dArray& references, const AcGePoint3d& pick,
                     AcGePoint3dArray& points, AcGeDoubleArray& bulges);
// The part of the polyline between two points on it, as a new curve the caller deletes.
int GetSubPline(const AcDbPolyline* polyline, const AcGePoint3d& first, const AcGePoint3d& second,
                std::unique_ptr<AcDbCurve>& part);
// Appends the polyline's vertices from last to first with their bulges negated.
int GetReversedPlinePts(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                        AcGeDoubleArray& bulges);
// The point of curve a where it comes nearest to curve b, taken among a's ends and a's points
// nearest to b's ends (z 0); false when a distance cannot be had.
bool nearestJunction(const AcDbCurve* a, const AcDbCurve* b, AcGePoint3d& junction);
// Appends every vertex with its bulge, then vertex 0 again with bulge 0; 1 when there was one.
int appendVerticesAndFirst(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                           AcGeDoubleArray& bulges);
// Appends points and bulges (lists of equal length) leaving out each point that lies within
// 0.0001 of the point after it, with its bulge; true when anything was appended.
bool appendWithoutRepeats(const AcGePoint2dArray& from, const AcGeDoubleArray& fromBulges,
                          AcGePoint2dArray& points, AcGeDoubleArray& bulges);

}  // namespace plandb
