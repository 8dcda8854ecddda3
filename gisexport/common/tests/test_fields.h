// A field of a feature class as a workspace describes it, for the exports' tests.
#pragma once

#include "host/gis/gis_types.h"

namespace gisexport {

inline GisField testField(const wchar_t* name, GisFieldType type, int length = 0) {
  GisField field;
  field.name = name;
  field.type = type;
  field.length = length;
  return field;
}

}  // namespace gisexport
