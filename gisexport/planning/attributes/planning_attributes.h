// The attribute values of a planning feature: the common sources of every field of the kind's set
// (class name, planning number, layer, colour, linetype, else the extended data of the field's
// name), and the text and curve values that the writers take from the geometry. Field names
// match without regard to case.
#pragma once

#include "host/base/cstring.h"
#include "host/db/entity.h"
#include "host/gis/feature_class.h"

namespace gisexport::planning {

// The curve elements of an arc; all 0 for straight pieces.
struct CurveElements {
  double radius = 0;
  double halfAngle = 0;  // radians
  double tangent = 0;
  double arcLength = 0;
  double external = 0;
};

// The colour index of the working database's layer of the name; 256 when it has none.
int GetLayerColorIndex(const CString& layer);

// Every field of the kind's set from its common source; an empty value is written " " (texts) or
// 0 (reals). 1 when any field was set, 0 when the kind has no set or none was.
int SetCommonAttributes(int kindId, const AcDbEntity* entity, const CString& planningNumber,
                        const GisFields& fields, GisFeatureBuffer& buffer);
// The text fields; the angle is written as given (the writers give degrees). Always 1.
int SetTextAttributes(const GisFields& fields, GisFeatureBuffer& buffer, double angle,
                      double height, double widthFactor, double oblique, const CString& text,
                      const CString& style);
// The curve fields. Always 1.
int SetCurveAttributes(const GisFields& fields, GisFeatureBuffer& buffer,
                       const CurveElements& elements);

}  // namespace gisexport::planning
