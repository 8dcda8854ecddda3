// An installation folder named in a temporary registry, with a gisdata.mdb written from rows.
#pragma once

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/gis_mapping/mapping_table.h"
#include "plandb/helpers/tests/test_dist.h"

namespace gisexport {

// A layer row with the ID and sort number given; the texts tell the row by its ID.
inline plandb::LayerMappingRow layerRow(long id, long sortnum, const wchar_t* layer = L"DL-ZX",
                                        const wchar_t* key = L"ALLLINE",
                                        const wchar_t* kind = L"线") {
  plandb::LayerMappingRow row;
  row.id = id;
  row.name.Format(L"映射%ld", id);
  row.cadlayernm = layer;
  row.cadseltype = L"所有线条";
  row.cadouttype = key;
  row.gislayernm.Format(L"GIS%ld", id);
  row.gislaytype = kind;
  row.minscale = 2000;
  row.sortnum = sortnum;
  return row;
}

class MappingInstallation {
 public:
  // The mapping database of the current code standard (data/Code2011/).
  CString mappingPath() const { return joinPath(dist.path(), L"data/Code2011/gisdata.mdb"); }

  void write(const plandb::MappingTable& table) const {
    makeFolders(folderOf(mappingPath()));
    std::wstring error;
    ASSERT_TRUE(plandb::createMappingFile(mappingPath(), error)) << wideToUtf8(error);
    ASSERT_TRUE(plandb::writeMappingRows(mappingPath(), table, error)) << wideToUtf8(error);
  }
  void writeBytes(const char* bytes) const {
    makeFolders(folderOf(mappingPath()));
    CFile file(mappingPath(), CFile::modeCreate | CFile::modeWrite);
    file.Write(bytes, UINT(strlen(bytes)));
  }

  TestDist dist;
};

}  // namespace gisexport
