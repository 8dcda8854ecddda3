// A field row of mapping 1 as the layer class tests write it.
#pragma once

#include "plandb/helpers/gis_mapping/mapping_table.h"

namespace gisexport {

inline plandb::FieldMappingRow mappedFieldRow(const wchar_t* name, const wchar_t* word, long size,
                                              long sortnum) {
  plandb::FieldMappingRow row;
  row.layerId = 1;
  row.gisname = name;
  row.aliasnm = L"别名";
  row.gistype = word;
  row.fieldsize = size;
  row.sortnum = sortnum;
  return row;
}

}  // namespace gisexport
