// The readable table of layer and field mappings (mappings.txt) and the gisdata.mdb it becomes:
// the empty file with its two tables, then every row through the recordsets.
#pragma once

#include <string>
#include <vector>

#include "host/base/cstring.h"

namespace plandb {

struct LayerMappingRow {
  long id = 0;
  CString name, cadlayernm, cadseltype, cadouttype, gislayernm, gislaytype, aliasnm;
  double minscale = 0, maxscale = 0;
  long sortnum = 0;
};

struct FieldMappingRow {
  long layerId = 0;
  CString cadname, gisname, aliasnm, gistype;
  long fieldsize = 0, sortnum = 0;
};

struct MappingTable {
  std::vector<LayerMappingRow> layers;
  std::vector<FieldMappingRow> fields;
};

// Reads the table; false with the line and the reason in error.
bool readMappingTable(const CString& path, MappingTable& table, std::wstring& error);

// Makes an empty mapping database at the path (an old file is replaced): the tables [layer] and
// [field] with their columns in order. False with SQLite's reason.
bool createMappingFile(const CString& path, std::wstring& error);

// Writes the rows into the mapping database through the recordsets. The database gives the layer
// IDs: a row whose given ID differs from the table's is an error.
bool writeMappingRows(const CString& path, const MappingTable& table, std::wstring& error);

}  // namespace plandb
