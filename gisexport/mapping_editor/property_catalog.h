// The CAD properties a field mapping may take, with the default GIS field name, alias, type
// word and size of each, in display order: the 21 basic, block, text, hatch, circle and arc
// properties as listed, then the extended-data names sorted by code unit with A to Z folded.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/win/arrays.h"

namespace gisexport {

struct CadPropertyEntry {
  const wchar_t* name;
  const wchar_t* gisName;
  const wchar_t* alias;
  const wchar_t* type;
  int size;
};

// The 126 entries in display order.
const std::vector<CadPropertyEntry>& CadPropertyCatalog();

// Appends the five texts of each entry (name, GIS name, alias, type, size), entry after entry.
void GetCadPropertyCatalog(CStringArray& texts);

}  // namespace gisexport
