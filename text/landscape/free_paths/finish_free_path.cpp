/*
 * Turns the temporary wide spline into separate edge curves in the drawing and joins them to the
 * splines already on the same layer. The old splines are listed first, then the strip is exploded,
 * its edges are appended and their ends snapped to the old ones, and only then are crossings found
 * and curves cut. Cutting appends new pieces but leaves the originals in place, so old and new
 * curves can still be intersected with each other; the replaced originals are erased together at
 * the end.
 */
#include "text/landscape/free_paths/finish_free_path.h"

#include <vector>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/entities/drafting/wide_spline.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "text/common/append_entity.h"
#include "text/common/entity_picks.h"

namespace text {
namespace {

// The crossings of the curve of the id with every curve of the others.
AcGePoint3dArray crossingsWith(AcDbObjectId id, const std::vector<AcDbObjectId>& others) {
  AcGePoint3dArray points;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return points;
  for (AcDbObjectId other : others) {
    Opened<AcDbCurve> with(other, AcDb::kForRead);
    if (with) CollectCrossings(*curve.get(), *with.get(), points);
  }
  return points;
}

// BreakAndTrimCurve on the curve of the id; true when it was replaced by its pieces.
bool trimmed(AcDbObjectId id, const AcGePoint3dArray& points, double width) {
  // Without a crossing the curve stays whole. The result is also false when no piece could be
  // appended, so the caller keeps the original rather than erasing it with nothing in its place.
  if (points.isEmpty()) return false;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  return curve && BreakAndTrimCurve(*curve.get(), points, width);
}

// The host offsets a spline as a polyline through points along the offset: a thin one becomes a
// spline through those points again, so that the strip's edges are splines; a thick one (the
// bank of a water edge) stays.
AcDbEntity* asEdge(AcDbEntity* piece) {
  const AcDbPolyline* polyline = AcDbPolyline::cast(piece);
  double width = 0;
  // A width that is zero or cannot be read counts as thin, and fewer than two vertices give no
  // curve to fit, so such a piece is passed on unchanged.
  if (!polyline || polyline->numVerts() < 2 ||
      (polyline->getConstantWidth(width) == Acad::eOk && width > 0))
    return piece;
  AcGePoint3dArray fit;
  for (unsigned int i = 0; i < polyline->numVerts(); ++i) {
    AcGePoint3d p;
    if (polyline->getPointAt(i, p) == Acad::eOk) fit.append(p);
  }
  auto* spline = new AcDbSpline(fit);
  // The properties are copied while the piece still exists. The piece is then deleted, so the
  // caller must go on with the returned entity only.
  spline->setPropertiesFrom(piece);
  delete piece;
  return spline;
}

// The exploded edges appended on the layer; their ids.
std::vector<AcDbObjectId> appendEdges(AcDbVoidPtrArray& pieces, const CString& layer) {
  std::vector<AcDbObjectId> ids;
  for (void* item : pieces) {
    AcDbEntity* piece = asEdge(static_cast<AcDbEntity*>(item));
    piece->setLayer(layer);
    AcDbObjectId id;
    if (!M_Append(piece, id)) {
      delete piece;
      continue;
    }
    // Closed so that the snapping and cutting steps can open the edge again through its id.
    piece->close();
    ids.push_back(id);
  }
  return ids;
}

}  // namespace

void CollectLayerSplines(const CString& layer, AcDbObjectIdArray& ids) {
  ResbufChain filter(
      acutBuildList(RTDXF0, L"SPLINE", 8, layer.GetString(), 0));
  SelectionSetGuard selection;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return;
  if (const std::vector<PxaSelectedEntity>* members = pxaSelectionSetEntities(selection.name()))
    for (const PxaSelectedEntity& member : *members) ids.append(member.id);
}

int CollectCrossings(const AcDbCurve& a, const AcDbCurve& b, AcGePoint3dArray& points) {
  AcGePoint3dArray found;
  if (!M_IntersectWith(&a, &b, AcDb::kOnBothOperands, found) || found.isEmpty()) return 0;
  // Added to what is already there, which lets crossingsWith gather the points of several curves
  // in one array.
  points.append(found);
  return 1;
}

int BreakAndTrimCurve(const AcDbCurve& curve, const AcGePoint3dArray& points, double width) {
  AcDbVoidPtrArray pieces;
  if (!M_BreakCurByPts(&curve, points, pieces)) return 0;
  int appended = 0;
  for (void* item : pieces) {
    auto* piece = static_cast<AcDbEntity*>(item);
    double length = 0;
    // At width 3 the limit is 4.5: an edge of length 40 cut at 18.5 and 21.5 keeps its two outer
    // pieces of 18.5, and the middle piece of 3 is dropped, which opens the crossing.
    if (!M_GetCurveLength(piece, length) || length < 1.5 * width) {
      delete piece;
      continue;
    }
    if (appendOrDelete(piece)) appended = 1;
  }
  return appended;
}

int FinishFreePath(AcdbPxaSpline& spline, const CString& layer, double width) {
  AcDbObjectIdArray found;
  CollectLayerSplines(layer, found);
  // Listed before the new edges are appended, so the edges of one strip are not snapped to or cut
  // by each other.
  const std::vector<AcDbObjectId> existing(found.begin(), found.end());

  spline.setLayer(layer);
  AcDbVoidPtrArray pieces;
  if (spline.explode(pieces) != Acad::eOk) {
    for (void* item : pieces) delete static_cast<AcDbEntity*>(item);
    return 0;
  }
  const std::vector<AcDbObjectId> added = appendEdges(pieces, layer);

  // Snapping must come before the search for crossings, so that an end moved onto an old edge
  // counts as meeting it and opens it. At width 3 the distance passed is 2.4, which covers an end
  // lying 1.5 short.
  for (AcDbObjectId edge : added)
    for (AcDbObjectId old : existing) M_ModfyCurvept(edge, old, 0.8 * width);

  std::vector<AcDbObjectId> crossing;
  for (AcDbObjectId old : existing)
    if (!crossingsWith(old, added).isEmpty()) crossing.push_back(old);

  AcDbObjectIdArray marked;
  for (AcDbObjectId old : crossing)
    if (trimmed(old, crossingsWith(old, added), width)) marked.append(old);
  for (AcDbObjectId edge : added)
    if (trimmed(edge, crossingsWith(edge, crossing), width)) marked.append(edge);
  eraseEntities(marked);
  return added.empty() ? 0 : 1;
}

}  // namespace text
