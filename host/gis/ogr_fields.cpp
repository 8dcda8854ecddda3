/*
 * Translates between the plain GIS types and OGR's: field definitions and geometry types both
 * ways, and geometries from plain points to OGR objects. The type declared for a layer and the
 * geometries built for it must agree, so lines and polygons are multi-part in both. Text crosses
 * the OGR boundary as UTF-8 through the two conversions here, and a scope guard silences GDAL's
 * errors while keeping the last message readable.
 */
#include "host/gis/ogr_fields.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include "host/base/codepage.h"

// The reset makes lastMessage report only what went wrong since the latest guard was made.
// Handlers form a stack, so guards must end in the reverse order of their making, as local
// variables do.
QuietGdalErrors::QuietGdalErrors() {
  CPLPushErrorHandler(CPLQuietErrorHandler);
  CPLErrorReset();
}
QuietGdalErrors::~QuietGdalErrors() { CPLPopErrorHandler(); }

CString QuietGdalErrors::lastMessage(const wchar_t* fallback) {
  const char* message = CPLGetLastErrorMsg();
  return message && *message ? gisText(message) : CString(fallback);
}

std::string gisUtf8(const CString& text) { return wideToUtf8(text.GetString()); }
CString gisText(const char* utf8) { return utf8ToWideLenient(utf8 ? utf8 : "").c_str(); }

std::unique_ptr<OGRFieldDefn> ogrFieldOf(const GisField& field) {
  OGRFieldType type = OFTString;
  OGRFieldSubType subType = OFSTNone;
  switch (field.type) {
    case esriFieldTypeSmallInteger: type = OFTInteger, subType = OFSTInt16; break;
    case esriFieldTypeOID:
    case esriFieldTypeInteger: type = OFTInteger; break;
    // A precision and scale make a decimal column where the target has one; else 32 bits.
    case esriFieldTypeSingle: type = OFTReal, subType = field.precision > 0 ? OFSTNone : OFSTFloat32; break;
    case esriFieldTypeDouble: type = OFTReal; break;
    case esriFieldTypeString: type = OFTString; break;
    case esriFieldTypeDate: type = OFTDateTime; break;
    case esriFieldTypeGeometry:
    case esriFieldTypeBlob:
    case esriFieldTypeRaster: type = OFTBinary; break;
  }
  auto defn = std::make_unique<OGRFieldDefn>(gisUtf8(field.name).c_str(), type);
  defn->SetSubType(subType);
  if (type == OFTString && field.length > 0) defn->SetWidth(field.length);
  // For example, a single with precision 8 and scale 2 becomes a real of width 8 with 2 decimals
  // and no 32-bit subtype.
  if (type == OFTReal && field.precision > 0) {
    defn->SetWidth(field.precision);
    defn->SetPrecision(field.scale);
  }
  defn->SetNullable(field.isNullable);
  return defn;
}

// Not an exact inverse of ogrFieldOf: 64-bit integers come back as plain integers, an id as an
// integer, and geometry and raster columns as blobs.
GisField gisFieldOf(const OGRFieldDefn& defn) {
  GisField field;
  field.name = gisText(defn.GetNameRef());
  field.aliasName = gisText(defn.GetAlternativeNameRef());
  field.isNullable = defn.IsNullable() != 0;
  switch (defn.GetType()) {
    case OFTInteger:
      field.type = defn.GetSubType() == OFSTInt16 ? esriFieldTypeSmallInteger : esriFieldTypeInteger;
      break;
    case OFTInteger64: field.type = esriFieldTypeInteger; break;
    case OFTReal:
      field.type = defn.GetSubType() == OFSTFloat32 ? esriFieldTypeSingle : esriFieldTypeDouble;
      field.precision = defn.GetWidth();
      field.scale = defn.GetPrecision();
      break;
    case OFTDate:
    case OFTDateTime: field.type = esriFieldTypeDate; break;
    case OFTBinary: field.type = esriFieldTypeBlob; break;
    default: field.type = esriFieldTypeString, field.length = defn.GetWidth(); break;
  }
  return field;
}

OGRwkbGeometryType ogrGeometryTypeOf(const GisGeometryDef& def) {
  OGRwkbGeometryType type = wkbUnknown;
  switch (def.geometryType) {
    case esriGeometryPoint: type = wkbPoint; break;
    case esriGeometryPolyline: type = wkbMultiLineString; break;
    case esriGeometryPolygon: type = wkbMultiPolygon; break;
    case esriGeometryNull: return wkbNone;
  }
  return def.hasZ ? OGR_GT_SetZ(type) : type;
}

GisGeometryType gisGeometryTypeOf(OGRwkbGeometryType type) {
  // Flattening drops the Z and M flags, so the cases need only the plain types.
  switch (wkbFlatten(type)) {
    case wkbPoint:
    case wkbMultiPoint: return esriGeometryPoint;
    case wkbLineString:
    case wkbMultiLineString: return esriGeometryPolyline;
    case wkbPolygon:
    case wkbMultiPolygon: return esriGeometryPolygon;
    default: return esriGeometryNull;
  }
}

namespace {

template <class Curve>
void addOgrPoints(Curve& curve, const std::vector<GisPoint>& points, bool hasZ) {
  // The call without z keeps the curve two-dimensional; passing a z, even 0, would make it 3D.
  for (const GisPoint& p : points) hasZ ? curve.addPoint(p.x, p.y, p.z) : curve.addPoint(p.x, p.y);
}

}  // namespace

// Null means there is nothing to store, and InsertFeature then refuses the feature.
std::unique_ptr<OGRGeometry> ogrGeometryOf(const GisGeometry& geometry, bool hasZ) {
  switch (geometry.type) {
    case esriGeometryPoint: {
      if (geometry.parts.empty() || geometry.parts[0].empty()) return nullptr;
      const GisPoint& p = geometry.parts[0][0];
      return hasZ ? std::make_unique<OGRPoint>(p.x, p.y, p.z) : std::make_unique<OGRPoint>(p.x, p.y);
    }
    case esriGeometryPolyline: {
      auto lines = std::make_unique<OGRMultiLineString>();
      for (const auto& path : geometry.parts) {
        OGRLineString line;
        addOgrPoints(line, path, hasZ);
        // addGeometry stores a copy, so the local line may go out of scope. Empty paths are left
        // out.
        if (line.getNumPoints() > 0) lines->addGeometry(&line);
      }
      if (lines->IsEmpty()) return nullptr;
      return lines;
    }
    case esriGeometryPolygon: {
      // Rings become polygons, and a ring inside another its hole, by containment.
      std::vector<OGRGeometry*> rings;
      for (const auto& points : geometry.parts) {
        // Fewer than 3 points enclose no area. For the others closeRings repeats the first point
        // when needed, so 4 distinct corners become 5 points.
        if (points.size() < 3) continue;
        auto ring = std::make_unique<OGRLinearRing>();
        addOgrPoints(*ring, points, hasZ);
        ring->closeRings();
        auto polygon = std::make_unique<OGRPolygon>();
        polygon->addRingDirectly(ring.release());
        rings.push_back(polygon.release());
      }
      if (rings.empty()) return nullptr;
      int valid = FALSE;
      // organizePolygons takes ownership of the polygons, so they are not deleted here.
      std::unique_ptr<OGRGeometry> organized(
          OGRGeometryFactory::organizePolygons(rings.data(), int(rings.size()), &valid, nullptr));
      if (!organized) return nullptr;
      // Organizing may yield a single polygon; forcing it to a multipolygon matches the type
      // ogrGeometryTypeOf declares. The call takes over the organized geometry, hence the release.
      return std::unique_ptr<OGRGeometry>(OGRGeometryFactory::forceToMultiPolygon(organized.release()));
    }
    case esriGeometryNull: break;
  }
  return nullptr;
}
