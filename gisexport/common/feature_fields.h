// Values put into a feature buffer by field name, names compared without regard to case. Each
// gives 1 when the class has a field of the name (the value is then put) and 0 when it has none.
#pragma once

#include "host/gis/feature_class.h"

namespace gisexport {

// The text cut to the field's length when the field has one.
int SetTextField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                 CString value);
int SetDoubleField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                   double value);
int SetIntField(const GisFields& fields, GisFeatureBuffer& buffer, const CString& name,
                long value);

}  // namespace gisexport
