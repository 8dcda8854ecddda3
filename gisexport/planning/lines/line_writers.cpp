/*
 * Turns drawing curves into polyline features, choosing the treatment by the curve's class.
 * OutCurve and OutPolyline open the entity and pass it to a writer that obtains the points, by
 * sampling or from segment ends. The routes all end in insertLineFeature, which checks the points
 * and the class's shape type, fills a buffer and inserts it through the target's cursor. The
 * entity passed along supplies the attributes, even where the points come from another object.
 */
#include "gisexport/planning/lines/line_writers.h"

#include <memory>
#include <utility>

#include "gisexport/planning/lines/curve_elements.h"
#include "host/db/circularcurve.h"
#include "host/db/ellipse.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"

namespace gisexport::planning {
namespace {

double curveLengthOf(const AcDbCurve* curve) {
  double length = 0;
  // A length that cannot be measured counts as 0, so the callers' minimum-length tests drop the
  // curve.
  if (!M_GetCurveLength(curve, length)) return 0;
  return length;
}

// One feature of the points; the curve fields are written only when elements are given.
int insertLineFeature(const KindTarget& target, const AcDbEntity* entity,
                      const AcGePoint3dArray& points, const CurveElements* elements) {
  if (points.length() < 2) return 0;
  GisFeatureClass& featureClass = target.featureClass;
  if (featureClass.ShapeType() != esriGeometryPolyline) return 0;
  GisFeatureBuffer buffer = featureClass.CreateFeatureBuffer();
  std::vector<GisPoint> path;
  path.reserve(points.length());
  for (int i = 0; i < points.length(); ++i)
    path.push_back({points[i].x, points[i].y, points[i].z < 0 ? 0 : points[i].z});
  buffer.shape.parts.push_back(std::move(path));
  const GisFields& fields = featureClass.Fields();
  SetCommonAttributes(target.kindId, entity, target.planningNumber, fields, buffer);
  // Null leaves the curve fields alone; a default CurveElements, as straight lines pass it, still
  // goes through SetCurveAttributes.
  if (elements) SetCurveAttributes(fields, buffer, *elements);
  return target.cursor.InsertFeature(buffer) ? 1 : 0;
}

int outSampledCurve(const KindTarget& target, const AcDbCurve* curve) {
  AcGePoint3dArray points;
  M_GetCurvePts(curve, points);
  return OutPointsLine(target, curve, points, CurveElements{});
}

}  // namespace

int OutPointsLine(const KindTarget& target, const AcDbEntity* entity,
                  const AcGePoint3dArray& points, const CurveElements& elements) {
  return insertLineFeature(target, entity, points, &elements);
}

int OutArc(const KindTarget& target, const AcDbEntity* entity, const AcDbArc* arc) {
  AcGePoint3dArray points;
  M_GetCurvePts(arc, points);
  const CurveElements elements =
      ArcCurveElements(arc->radius(), arc->startAngle(), arc->endAngle());
  // For a polyline segment the arc is a temporary outside the drawing, so the attributes must come
  // from the entity and not from the arc.
  return OutPointsLine(target, entity, points, elements);
}

int OutWholePline(const KindTarget& target, const AcDbCurve* curve) {
  // Measured here as well because OutPolyline arrives without OutCurve's length test.
  const double length = curveLengthOf(curve);
  AcGePoint3dArray points;
  if (!M_GetCurvePts(curve, points) || points.length() < 2 || length <= kShortestCurve) return 0;
  return insertLineFeature(target, curve, points, nullptr);
}

int OutPlineSegments(const KindTarget& target, const AcDbPolyline* polyline) {
  int written = 0;
  const unsigned int segments = polyline->numSegments();
  // No length test applies to single segments, and one that fails to read is passed over while the
  // rest are still written.
  for (unsigned int i = 0; i < segments; ++i) {
    switch (polyline->segType(i)) {
      case AcDbPolyline::kLine: {
        AcGeLineSeg3d segment;
        if (polyline->getLineSegAt(i, segment) != Acad::eOk) break;
        AcGePoint3d from = segment.startPoint(), to = segment.endPoint();
        from.z = to.z = 0;
        written |= OutPointsLine(target, polyline, AcGePoint3dArray{from, to}, CurveElements{});
        break;
      }
      case AcDbPolyline::kArc: {
        AcGeCircArc3d segment;
        double bulge = 0;
        if (polyline->getArcSegAt(i, segment) != Acad::eOk) break;
        polyline->getBulgeAt(i, bulge);
        const AcGePoint3d centre = segment.center();
        double start = M_Angle(centre, segment.startPoint());
        double end = M_Angle(centre, segment.endPoint());
        // Arc angles run counter-clockwise, while a negative bulge means a clockwise segment. For
        // one running clockwise from 90° to 0° the swap gives 0° to 90°; unswapped, the sweep
        // would be taken as the other 270° of the circle.
        if (bulge < 0) std::swap(start, end);
        // The arc is never added to the drawing, so the unique_ptr owns and frees it.
        auto arc = std::make_unique<AcDbArc>(AcGePoint3d(centre.x, centre.y, 0),
                                             segment.radius(), start, end);
        written |= OutArc(target, polyline, arc.get());
        break;
      }
      // Segments that are neither line nor arc, such as coincident vertices, give no feature.
      default:
        break;
    }
  }
  return written;
}

int OutCurve(const KindTarget& target, AcDbObjectId entity, bool wholePolyline) {
  Opened<AcDbCurve> curve(entity, AcDb::kForRead);
  if (!curve) return 0;
  if (curveLengthOf(curve.get()) <= kShortestCurve) return 0;
  if (auto* line = AcDbLine::cast(curve.get()))
    return OutPointsLine(target, line, AcGePoint3dArray{line->startPoint(), line->endPoint()},
                         CurveElements{});
  if (auto* arc = AcDbArc::cast(curve.get())) return OutArc(target, arc, arc);
  if (AcDbCircle::cast(curve.get()) || AcDbEllipse::cast(curve.get()) ||
      AcDbSpline::cast(curve.get()))
    return outSampledCurve(target, curve.get());
  if (auto* polyline = AcDbPolyline::cast(curve.get()))
    return wholePolyline ? OutWholePline(target, polyline) : OutPlineSegments(target, polyline);
  // Vertex positions without spline control vertices, the start again when closed.
  if (AcDb3dPolyline::cast(curve.get()) || AcDb2dPolyline::cast(curve.get()))
    return outSampledCurve(target, curve.get());
  return 0;
}

int OutPolyline(const KindTarget& target, AcDbObjectId entity) {
  Opened<AcDbCurve> curve(entity, AcDb::kForRead);
  if (!curve) return 0;
  // Curves of other classes cast to null here and give 0.
  auto* polyline = AcDbPolyline::cast(curve.get());
  return polyline ? OutWholePline(target, polyline) : 0;
}

}  // namespace gisexport::planning
