// A feature class in a new GeoPackage, and what was written read back through OGR as another
// program reads it: each feature's geometry as ISO WKT and its fields as texts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gis/feature_class.h"
#include "host/gis/workspace.h"

namespace gisexport {

struct ReadFeature {
  std::string wkt;
  std::map<std::string, std::string> fields;  // null fields are absent
};

inline GisField attributeField(const wchar_t* name, GisFieldType type, int length = 0) {
  GisField field;
  field.name = name;
  field.type = type;
  field.length = length;
  return field;
}

// The fields of a class: OBJECTID, a Z-aware Shape of the type, then the attributes.
inline GisFields classFields(GisGeometryType type, const GisFields& attributes) {
  GisField id = attributeField(L"OBJECTID", esriFieldTypeOID);
  GisField shape = attributeField(L"Shape", esriFieldTypeGeometry);
  GisGeometryDef def;
  def.geometryType = type;
  def.hasZ = true;
  shape.geometryDef = def;
  GisFields fields{id, shape};
  fields.insert(fields.end(), attributes.begin(), attributes.end());
  return fields;
}

class GeoPackageFixture {
 public:
  GeoPackageFixture() {
    CString error;
    EXPECT_TRUE(GisWorkspace::CreateGeoPackage(folder.path(), L"plan.gpkg", error));
    workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, path(), error);
    EXPECT_TRUE(workspace) << wideToUtf8(error.GetString());
  }
  CString path() const { return joinPath(folder.path(), L"plan.gpkg"); }

  std::unique_ptr<GisFeatureClass> makeClass(const wchar_t* name, GisGeometryType type,
                                             const GisFields& attributes = {}) {
    CString error;
    auto made = workspace->CreateFeatureClass(name, classFields(type, attributes), L"Shape", error);
    EXPECT_TRUE(made) << wideToUtf8(error.GetString());
    return made;
  }

  std::vector<ReadFeature> readBack(const std::string& layerName) {
    return readFeatures(path(), layerName);
  }

  // The layer's features as a second program reads them (ogr2ogr to CSV with the geometry as
  // WKT) from a GeoPackage file or a shapefile folder.
  static std::vector<ReadFeature> readFeatures(const CString& source, const std::string& layerName) {
    const std::string command = "ogr2ogr -f CSV /vsistdout/ -lco GEOMETRY=AS_WKT "
                                "-mapFieldType Binary=String '" +
                                nativePath(source) + "' '" + layerName + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string text;
    std::array<char, 4096> chunk{};
    while (pipe && std::fgets(chunk.data(), int(chunk.size()), pipe.get())) text += chunk.data();
    std::vector<std::vector<std::string>> rows = csvRows(text);
    std::vector<ReadFeature> features;
    for (std::size_t r = 1; r < rows.size(); ++r) {
      ReadFeature read;
      for (std::size_t c = 0; c < rows[r].size() && c < rows[0].size(); ++c) {
        if (rows[0][c] == "WKT")
          read.wkt = rows[r][c];
        else if (!rows[r][c].empty())
          read.fields[rows[0][c]] = rows[r][c];
      }
      features.push_back(read);
    }
    return features;
  }

  // Rows of comma-separated cells, a quoted cell holding commas and doubled quotes.
  static std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char c = text[i];
      if (quoted) {
        if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') cell += '"', ++i;
        else if (c == '"') quoted = false;
        else cell += c;
      } else if (c == '"') {
        quoted = true;
      } else if (c == ',') {
        rows.back().push_back(cell), cell.clear();
      } else if (c == '\n') {
        rows.back().push_back(cell), cell.clear();
        rows.emplace_back();
      } else if (c != '\r') {
        cell += c;
      }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
  }

  TemporaryFolder folder{L"gisexport-mapped"};
  std::unique_ptr<GisWorkspace> workspace;
};

}  // namespace gisexport
