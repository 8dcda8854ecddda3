// Pieces of drawing entities written as features of one feature class through its insert
// cursor: curves as polylines, texts as points, hatches, solids, traces and multi-polygons as
// polygons. Every geometry is Z-aware with negative z written as 0; the field values come from
// the piece. A write gives true exactly when a feature was inserted; nothing shows a message.
#pragma once

#include "gisexport/mapped/values/field_values.h"
#include "host/db/curve.h"
#include "host/db/hatch.h"
#include "host/db/mpolygon.h"
#include "host/db/solid.h"
#include "host/db/text.h"
#include "host/ge/gearrays.h"
#include "host/gis/feature_class.h"

namespace gisexport {

// A multi-polygon's loops: vertices in loop order, loop sizes positive for outer loops and
// negative for inner ones.
struct MPolygonLoops {
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  AcGeIntArray sizes;
};

// The points of the loops with arcs divided, and their signed sizes.
struct MPolygonPoints {
  AcGePoint3dArray points;
  AcGeIntArray sizes;
};

bool GetMPolygonLoops(const AcDbMPolygon* polygon, MPolygonLoops& loops);
bool GetMPolygonCurPts(const AcDbMPolygon* polygon, MPolygonPoints& points);

class MappedFeatureWriter {
 public:
  MappedFeatureWriter(GisFeatureClass& featureClass, GisInsertCursor& cursor,
                      const FieldValueRows& fields)
      : class_(featureClass), cursor_(cursor), fields_(fields) {}

  // Curves longer than 0.01 with at least two sampled points.
  bool WriteCurveFeature(const AcDbCurve* curve);
  bool WritePolylineFeature(const AcDbEntity* entity, const AcGePoint3dArray& points);
  // At the text's position point, whatever its justification.
  bool WriteTextFeature(const AcDbText* text);
  bool WritePointFeature(const AcGePoint3d& point, const AcDbEntity* entity);
  // One ring per closed loop, in loop order; the temporary boundaries are all erased.
  bool WriteHatchFeature(const AcDbHatch* hatch);
  bool WriteBoundaryFeature(const AcDbEntity* entity, const AcDbObjectIdArray& boundaryIds);
  // Corners 0, 1, 2, (3 when apart from 2), 0.
  bool WriteSolidFeature(const AcDbSolid* solid);
  bool WriteMPolygonFeature(const AcDbMPolygon* polygon);
  // A land parcel or street block as one polygon of its outline and holes.
  bool WriteParcelFeature(const AcDbEntity* parcel);
  // True when the class takes polygons.
  bool TakesAreas() const { return class_.ShapeType() == esriGeometryPolygon; }

 private:
  bool writeFeature(GisGeometry shape, const AcDbEntity* entity);

  GisFeatureClass& class_;
  GisInsertCursor& cursor_;
  const FieldValueRows& fields_;
};

}  // namespace gisexport
