/*
 * Finds a field by a linear search; the first match wins.
 */
#include "host/gis/gis_types.h"

int findGisField(const GisFields& fields, const wchar_t* name) {
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name.CompareNoCase(name) == 0) return int(i);
  return -1;
}
