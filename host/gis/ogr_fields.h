// Fields and geometries between the GIS objects and OGR, and the guards around GDAL calls.
#pragma once

#include <memory>
#include <string>

#include <ogr_feature.h>
#include <ogr_geometry.h>

#include "host/base/cstring.h"
#include "host/gis/gis_types.h"

// Keeps GDAL's messages off the terminal for its scope; the last one stays readable.
class QuietGdalErrors {
 public:
  QuietGdalErrors();
  ~QuietGdalErrors();
  QuietGdalErrors(const QuietGdalErrors&) = delete;
  QuietGdalErrors& operator=(const QuietGdalErrors&) = delete;
  // GDAL's last message, or `fallback` when it gave none.
  static CString lastMessage(const wchar_t* fallback);
};

std::string gisUtf8(const CString& text);
CString gisText(const char* utf8);

// The attribute field of a GIS field (not the id, not the geometry).
std::unique_ptr<OGRFieldDefn> ogrFieldOf(const GisField& field);
// The GIS field of an OGR attribute field.
GisField gisFieldOf(const OGRFieldDefn& field);

OGRwkbGeometryType ogrGeometryTypeOf(const GisGeometryDef& def);
GisGeometryType gisGeometryTypeOf(OGRwkbGeometryType type);

// The OGR geometry of a GIS geometry of the class's type; null when it has no points.
std::unique_ptr<OGRGeometry> ogrGeometryOf(const GisGeometry& geometry, bool hasZ);
