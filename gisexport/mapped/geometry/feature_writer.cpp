/*
 * Builds a geometry from each kind of drawing entity and inserts it as a feature. The public Write
 * methods differ in how they collect points, but all end in writeFeature, which checks the shape
 * type, fills the fields and uses the cursor. Hatches pass through temporary boundary entities
 * that are read and then erased. Multi-polygons pass through two flat forms, first vertices with
 * bulges and then sampled points, each with signed loop sizes that tell where the next loop
 * starts. Hatch and multi-polygon loops must be closed to become rings, while solids and parcels
 * are not tested for it.
 */
#include "gisexport/mapped/geometry/feature_writer.h"

#include <algorithm>
#include <memory>

#include "gisexport/common/parcel_records.h"
#include "gisexport/common/ring_points.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/hatch_boundaries.h"

namespace gisexport {
namespace {

constexpr double kShortestCurve = 0.01;
constexpr double kRingClosing = 0.01;
constexpr double kSolidCornerApart = 0.001;
constexpr double kArcStep = 1.0;

GisPoint gisPointOf(const AcGePoint3d& point) {
  // A height of -2.5 becomes 0 and 3.2 stays. With 0.0 as the first argument, a z that is not a
  // number gives 0 as well.
  return {point.x, point.y, std::max(0.0, point.z)};
}

std::vector<GisPoint> gisPointsOf(const AcGePoint3dArray& points) {
  std::vector<GisPoint> out;
  out.reserve(std::size_t(points.length()));
  for (const AcGePoint3d& point : points) out.push_back(gisPointOf(point));
  return out;
}

// The cleaned ring of a loop closed within 0.01; false for a loop that is not closed.
bool closedRing(const AcGePoint3dArray& loop, std::vector<GisPoint>& ring) {
  // The length is tested first because last() and first() need a point. The gap is measured with z
  // included: ends 0.005 apart pass, ends 0.02 apart do not.
  if (loop.length() <= 1 || loop.last().distanceTo(loop.first()) >= kRingClosing) return false;
  AcGePoint3dArray cleaned;
  CleanRingPoints(loop, cleaned);
  ring = gisPointsOf(cleaned);
  return true;
}

// The boundary's points when it opens as a curve; it is erased whether or not it gave points.
bool takeBoundaryPoints(AcDbObjectId id, AcGePoint3dArray& points) {
  // Opened for write because the boundary is erased once its points have been read.
  Opened<AcDbEntity> boundary(id, AcDb::kForWrite);
  if (!boundary) return false;
  const AcDbCurve* curve = AcDbCurve::cast(boundary.get());
  const bool sampled = curve && M_GetCurvePts(curve, points);
  boundary->erase();
  return sampled;
}

}  // namespace

bool MappedFeatureWriter::writeFeature(GisGeometry shape, const AcDbEntity* entity) {
  GisFeatureBuffer buffer = class_.CreateFeatureBuffer();
  // A class holds one shape type, so a text sent to a polygon class is dropped here, before any
  // field value is worked out.
  if (shape.type != class_.ShapeType()) return false;
  buffer.shape = std::move(shape);
  SetFieldValues(fields_, entity, class_.Fields(), buffer);
  return cursor_.InsertFeature(buffer);
}

bool MappedFeatureWriter::WriteCurveFeature(const AcDbCurve* curve) {
  double length = 0;
  // A curve that cannot be measured counts as length 0, so the next test refuses it together with
  // the very short ones.
  if (!M_GetCurveLength(curve, length)) length = 0;
  if (length <= kShortestCurve) return false;
  AcGePoint3dArray points;
  if (!M_GetCurvePts(curve, points)) return false;
  return WritePolylineFeature(curve, points);
}

bool MappedFeatureWriter::WritePolylineFeature(const AcDbEntity* entity,
                                               const AcGePoint3dArray& points) {
  // A line needs two points; sampling may succeed and still give fewer.
  if (points.length() < 2) return false;
  GisGeometry polyline{esriGeometryPolyline, {gisPointsOf(points)}};
  return writeFeature(std::move(polyline), entity);
}

bool MappedFeatureWriter::WriteTextFeature(const AcDbText* text) {
  return WritePointFeature(text->position(), text);
}

bool MappedFeatureWriter::WritePointFeature(const AcGePoint3d& point, const AcDbEntity* entity) {
  GisGeometry shape{esriGeometryPoint, {{gisPointOf(point)}}};
  return writeFeature(std::move(shape), entity);
}

bool MappedFeatureWriter::WriteHatchFeature(const AcDbHatch* hatch) {
  AcArray<AcDbObjectId> ids;
  AcArray<long> loopTypes;
  if (!M_GetHatchBoundId(hatch, ids, loopTypes)) {
    // A failed call can still have handed back some boundaries. They are erased here because
    // WriteBoundaryFeature, which otherwise does it, is not reached.
    for (const AcDbObjectId& id : ids)
      if (Opened<AcDbEntity> boundary(id, AcDb::kForWrite); boundary) boundary->erase();
    return false;
  }
  AcDbObjectIdArray boundaryIds;
  for (const AcDbObjectId& id : ids) boundaryIds.append(id);
  return WriteBoundaryFeature(hatch, boundaryIds);
}

bool MappedFeatureWriter::WriteBoundaryFeature(const AcDbEntity* entity,
                                               const AcDbObjectIdArray& boundaryIds) {
  GisGeometry polygon{esriGeometryPolygon, {}};
  for (const AcDbObjectId& id : boundaryIds) {
    AcGePoint3dArray loop;
    std::vector<GisPoint> ring;
    // takeBoundaryPoints stands first, so each boundary is erased even when its loop is then
    // refused. A refused loop does not stop the others: three loops with one open give a polygon
    // of two rings.
    if (takeBoundaryPoints(id, loop) && closedRing(loop, ring)) polygon.parts.push_back(ring);
  }
  if (polygon.parts.empty()) return false;
  return writeFeature(std::move(polygon), entity);
}

bool MappedFeatureWriter::WriteSolidFeature(const AcDbSolid* solid) {
  AcGePoint3d corners[4];
  for (Adesk::UInt16 i = 0; i < 4; ++i)
    if (solid->getPointAt(i, corners[i]) != Acad::eOk) return false;
  AcGePoint3dArray ring;
  ring.append(corners[0]);
  ring.append(corners[1]);
  ring.append(corners[2]);
  // A triangular solid repeats its third corner as the fourth. Leaving the repeat out gives a ring
  // of 4 points instead of 5 and avoids an edge of no length.
  if (corners[3].distanceTo(corners[2]) > kSolidCornerApart) ring.append(corners[3]);
  ring.append(corners[0]);
  GisGeometry polygon{esriGeometryPolygon, {gisPointsOf(ring)}};
  return writeFeature(std::move(polygon), solid);
}

// Appends the loops one after another to flat arrays. An outer square of 4 vertices and a
// triangular hole, neither repeating its first vertex, give sizes 5 and -4 with 9 vertices and 9
// bulges.
bool GetMPolygonLoops(const AcDbMPolygon* polygon, MPolygonLoops& loops) {
  for (int loop = 0; loop < polygon->numMPolygonLoops(); ++loop) {
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    AcDb::LoopDirection direction;
    if (polygon->getMPolygonLoopAt(loop, vertices, bulges) != Acad::eOk ||
        polygon->getLoopDirection(loop, direction) != Acad::eOk)
      continue;
    // Nothing has been appended for this loop yet, so skipping it keeps vertices, bulges and sizes
    // in step.
    if (direction != AcDb::kExterior && direction != AcDb::kInterior) continue;
    // Bulges that do not match the vertices in number are replaced by 0.0, straight segments.
    // GetMPolygonCurPts reads both arrays with the same index, so they must stay equally long.
    const bool withBulges = bulges.length() == vertices.length();
    for (int i = 0; i < vertices.length(); ++i) {
      loops.vertices.append(vertices[i]);
      loops.bulges.append(withBulges ? bulges[i] : 0.0);
    }
    // The host keeps a loop closed without repeating its first vertex: the repeat closes it.
    int size = vertices.length();
    if (size > 1 && vertices.first() != vertices.last()) {
      loops.vertices.append(vertices.first());
      // The last vertex's own bulge already shapes the segment back to the first, and no segment
      // follows the repeat, so it carries 0.
      loops.bulges.append(0.0);
      ++size;
    }
    loops.sizes.append(direction == AcDb::kExterior ? size : -size);
  }
  return loops.vertices.length() > 0;
}

bool GetMPolygonCurPts(const AcDbMPolygon* polygon, MPolygonPoints& points) {
  MPolygonLoops loops;
  GetMPolygonLoops(polygon, loops);
  int first = 0;
  bool any = false;
  for (const int size : loops.sizes) {
    const int count = size < 0 ? -size : size;
    // A loop of one vertex has no segment to sample.
    if (count > 1) {
      // The polyline is never added to a database, so the pointer owns it and deletes it at the
      // end of each pass.
      auto temporary = std::make_unique<AcDbPolyline>(unsigned(count));
      temporary->setDatabaseDefaults(polygon->database());
      for (int i = 0; i < count; ++i)
        temporary->addVertexAt(unsigned(i), loops.vertices[first + i], loops.bulges[first + i]);
      temporary->setConstantWidth(0);
      AcGePoint3dArray loopPoints;
      if (M_GetPlineCurPts(temporary.get(), kArcStep, loopPoints)) {
        // The size is counted again after sampling, because dividing arcs adds points; the sign of
        // the loop is carried over.
        points.sizes.append(size < 0 ? -loopPoints.length() : loopPoints.length());
        points.points.append(loopPoints);
        any = true;
      }
    }
    // Skipped and failed loops are stepped over too, or later loops would read the wrong vertices.
    // Sizes 5, 1 and -4 start at 0, 5 and 6.
    first += count;
  }
  return any;
}

bool MappedFeatureWriter::WriteMPolygonFeature(const AcDbMPolygon* polygon) {
  MPolygonPoints loops;
  GetMPolygonCurPts(polygon, loops);
  GisGeometry shape{esriGeometryPolygon, {}};
  int first = 0;
  for (const int size : loops.sizes) {
    // Only the count matters here: outer and inner loops become parts of the polygon alike, in
    // loop order.
    const int count = size < 0 ? -size : size;
    AcGePoint3dArray loop;
    for (int i = 0; i < count; ++i) loop.append(loops.points[first + i]);
    first += count;
    std::vector<GisPoint> ring;
    if (closedRing(loop, ring)) shape.parts.push_back(ring);
  }
  if (shape.parts.empty()) return false;
  return writeFeature(std::move(shape), polygon);
}

bool MappedFeatureWriter::WriteParcelFeature(const AcDbEntity* parcel) {
  std::vector<AcGePoint3dArray> rings;
  if (!ParcelRings(parcel, rings)) return false;
  GisGeometry polygon{esriGeometryPolygon, {}};
  for (const AcGePoint3dArray& ring : rings) polygon.parts.push_back(gisPointsOf(ring));
  return writeFeature(std::move(polygon), parcel);
}

}  // namespace gisexport
