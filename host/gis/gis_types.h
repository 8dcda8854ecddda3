// The GIS objects' plain data: workspace kinds, field and geometry types by the platform's
// numbers, spatial references, geometry and raster definitions, fields, geometries and values.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "host/base/cstring.h"

enum class GisWorkspaceKind {
  kGeoPackage = 0,       // one file, vector and raster
  kShapefileFolder = 1,  // a folder of shapefiles
  kCoverageFolder = 2,   // read only: no writer exists
  kPostgis = 3,          // PostgreSQL with PostGIS
};

enum GisFieldType {
  esriFieldTypeSmallInteger = 0,
  esriFieldTypeInteger = 1,
  esriFieldTypeSingle = 2,
  esriFieldTypeDouble = 3,
  esriFieldTypeString = 4,
  esriFieldTypeDate = 5,
  esriFieldTypeOID = 6,
  esriFieldTypeGeometry = 7,
  esriFieldTypeBlob = 8,
  esriFieldTypeRaster = 9,
};

enum GisGeometryType {
  esriGeometryNull = 0,
  esriGeometryPoint = 1,
  esriGeometryPolyline = 3,
  esriGeometryPolygon = 4,
};

// A spatial reference without coordinate system, with its domains.
struct GisSpatialReference {
  double zFalseOrigin = 0;
  double zUnits = 1;
  double xyFalseOriginX = 0;
  double xyFalseOriginY = 0;
  double xyUnits = 1;
  void SetZFalseOriginAndUnits(double origin, double units) {
    zFalseOrigin = origin;
    zUnits = units;
  }
  void SetFalseOriginAndUnits(double x, double y, double units) {
    xyFalseOriginX = x;
    xyFalseOriginY = y;
    xyUnits = units;
  }
};

struct GisGeometryDef {
  GisGeometryType geometryType = esriGeometryNull;
  bool hasZ = false;
  bool hasM = false;
  GisSpatialReference spatialReference;
  int avgNumPoints = 0;
  std::vector<double> gridSizes;  // one per spatial index grid
};

struct GisRasterDef {
  bool isManaged = true;
  GisSpatialReference spatialReference;
};

struct GisField {
  CString name;
  CString aliasName;
  GisFieldType type = esriFieldTypeString;
  int length = 0;  // texts; 0: the target's default
  int precision = 0;
  int scale = 0;
  bool isNullable = true;
  bool required = false;
  bool editable = true;
  std::optional<GisGeometryDef> geometryDef;
  std::optional<GisRasterDef> rasterDef;
};

using GisFields = std::vector<GisField>;

// Index of the field of that name, without regard to case; -1 when there is none.
int findGisField(const GisFields& fields, const wchar_t* name);

struct GisPoint {
  double x = 0, y = 0, z = 0;
};

// A point (one part of one point), a polyline (paths) or a polygon (rings), Z-aware.
struct GisGeometry {
  GisGeometryType type = esriGeometryNull;
  std::vector<std::vector<GisPoint>> parts;
};

struct GisBlob {
  std::vector<std::uint8_t> bytes;
};

// A field value: null, integer, real, text or bytes. Dates travel as text "YYYY-MM-DD HH:MM:SS".
using GisValue = std::variant<std::monostate, std::int64_t, double, CString, GisBlob>;
