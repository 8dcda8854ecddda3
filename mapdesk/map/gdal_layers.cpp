/*
 * Reads vector tables, drawings and rasters through GDAL into map layers. The open functions
 * return an owned dataset, which the feature and drawing readers then walk feature by feature,
 * turning each shape into markers, lines and fills. A feature layer also keeps its attribute rows
 * and geometry parts, while a drawing layer keeps only what is drawn. A raster is opened, copied
 * and closed within one call. Failures to open or find something come back as null.
 */
#include "mapdesk/map/gdal_layers.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "host/base/codepage.h"
#include "mapdesk/map/map_drawing.h"

namespace {

// GDAL can open nothing until its drivers are registered. call_once makes this happen one time,
// even if two threads open their first files together.
void registerGdalOnce() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

// A failed open stays a null pointer, so callers have one thing to test.
MapDatasetPtr wrapDataset(GDALDataset* dataset) {
  if (!dataset) return nullptr;
  return MapDatasetPtr(new MapDataset{dataset});
}

std::string utf8Of(const CString& text) { return wideToUtf8(std::wstring(text)); }

// Appends to what the vector already holds. Heights are dropped: every point gets z 0.
void appendRing(const OGRLineString& ring, std::vector<AcGePoint3d>& points) {
  points.reserve(points.size() + ring.getNumPoints());
  for (int i = 0; i < ring.getNumPoints(); ++i) points.emplace_back(ring.getX(i), ring.getY(i), 0);
}

// Draws a geometry of any kind in the layer's symbol: points as markers, lines, and polygons
// filled under their outlines.
void drawGeometry(const OGRGeometry& geometry, MapLayer& layer) {
  const MapSymbol& symbol = layer.symbol;
  // wkbFlatten strips the Z and M variants from the type, so a point with a height also lands in
  // the wkbPoint case.
  switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint: {
      const auto& point = *geometry.toPoint();
      // Markers go to the layer's point list, not its shapes; the contents pane's swatch tells
      // point layers by that list.
      layer.points().emplace_back(point.getX(), point.getY(), 0);
      break;
    }
    case wkbLineString:
    case wkbLinearRing: {
      std::vector<AcGePoint3d> points;
      appendRing(*geometry.toLineString(), points);
      addMapLine(layer.shapes(), points, symbol.lineColor, symbol.lineWidth);
      break;
    }
    case wkbPolygon: {
      const auto& polygon = *geometry.toPolygon();
      // An empty polygon, for instance one inside a collection, has no exterior ring and yields
      // null here.
      if (!polygon.getExteriorRing()) break;
      std::vector<AcGePoint3d> outline;
      appendRing(*polygon.getExteriorRing(), outline);
      addMapFill(layer.shapes(), outline, symbol.fillColor);
      addMapLine(layer.shapes(), outline, symbol.lineColor, symbol.lineWidth, true);
      for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
        std::vector<AcGePoint3d> hole;
        appendRing(*polygon.getInteriorRing(i), hole);
        addMapLine(layer.shapes(), hole, symbol.lineColor, symbol.lineWidth, true);
      }
      break;
    }
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
      // Collections may nest, so each part goes through the whole switch again.
      for (const OGRGeometry* part : *geometry.toGeometryCollection()) drawGeometry(*part, layer);
      break;
    default: {
      // Curves and the rest: drawn as GDAL approximates them linearly.
      std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
      // For a type without curves getLinearGeometry returns a copy of the same type; drawing that
      // would come back here without end. Only a changed type is drawn.
      if (linear && wkbFlatten(linear->getGeometryType()) != wkbFlatten(geometry.getGeometryType()))
        drawGeometry(*linear, layer);
      break;
    }
  }
}

// The parts of a geometry as the layer keeps them, its type the platform's: points, paths or
// rings; curves as GDAL approximates them linearly.
void collectParts(const OGRGeometry& geometry, MapFeature& feature) {
  switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint: {
      const auto& point = *geometry.toPoint();
      // Each part sets the type anew, so in a mixed collection the last part decides it.
      feature.type = kMapPoint;
      feature.parts.push_back({{AcGePoint3d(point.getX(), point.getY(), 0)}});
      break;
    }
    case wkbLineString:
    case wkbLinearRing: {
      feature.type = kMapPolyline;
      MapFeaturePart part;
      appendRing(*geometry.toLineString(), part.points);
      feature.parts.push_back(std::move(part));
      break;
    }
    case wkbPolygon: {
      feature.type = kMapPolygon;
      const auto& polygon = *geometry.toPolygon();
      if (!polygon.getExteriorRing()) break;
      MapFeaturePart outer;
      appendRing(*polygon.getExteriorRing(), outer.points);
      feature.parts.push_back(std::move(outer));
      // Holes directly follow their outer ring and carry the flag true, so in a multipolygon the
      // order tells which ring a hole belongs to.
      for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
        MapFeaturePart hole{{}, true};
        appendRing(*polygon.getInteriorRing(i), hole.points);
        feature.parts.push_back(std::move(hole));
      }
      break;
    }
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
      for (const OGRGeometry* part : *geometry.toGeometryCollection()) collectParts(*part, feature);
      break;
    default: {
      // The linear copy belongs to the caller, hence the unique_ptr.
      std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
      if (linear && wkbFlatten(linear->getGeometryType()) != wkbFlatten(geometry.getGeometryType()))
        collectParts(*linear, feature);
      break;
    }
  }
}

// A field's value as the layer keeps it: integers "%d", reals "%.3f", texts as they are, null
// as the empty text.
CString textOfField(const OGRFeature& feature, int index) {
  // Covers both a field that was never set and one that is explicitly null.
  if (!feature.IsFieldSetAndNotNull(index)) return CString();
  CString text;
  switch (feature.GetFieldDefnRef(index)->GetType()) {
    case OFTInteger:
    case OFTInteger64:
      // Both integer widths are read as 64 bits; the cast makes the argument match %lld on every
      // platform.
      text.Format(L"%lld", static_cast<long long>(feature.GetFieldAsInteger64(index)));
      return text;
    case OFTReal:
      text.Format(L"%.3f", feature.GetFieldAsDouble(index));
      return text;
    default:
      return CString(utf8ToWideLenient(feature.GetFieldAsString(index)));
  }
}

// The values stand in the order of the source's fields, so values[i] belongs to fieldNames[i]. A
// feature without geometry is kept with no parts.
void keepFeature(const OGRFeature& source, MapLayer& layer) {
  MapFeature feature;
  feature.id = source.GetFID();
  if (const OGRGeometry* geometry = source.GetGeometryRef()) collectParts(*geometry, feature);
  feature.values.reserve(layer.fieldNames.size());
  for (int i = 0; i < source.GetFieldCount(); ++i) feature.values.push_back(textOfField(source, i));
  layer.features.push_back(std::move(feature));
}

void keepFieldNames(OGRLayer& source, MapLayer& layer) {
  OGRFeatureDefn* definition = source.GetLayerDefn();
  layer.fieldNames.clear();
  for (int i = 0; i < definition->GetFieldCount(); ++i)
    layer.fieldNames.emplace_back(utf8ToWideLenient(definition->GetFieldDefn(i)->GetNameRef()));
}

// Draws the features in the layer's symbol; with `keepTable`, the layer keeps them all, also
// those without a shape.
void readFeatures(OGRLayer& source, MapLayer& layer, bool keepTable = false) {
  MapExtent extent;
  int count = 0;
  // An earlier pass may have left the layer's read position midway.
  source.ResetReading();
  for (auto& feature : source) {
    if (keepTable) keepFeature(*feature, layer);
    const OGRGeometry* geometry = feature->GetGeometryRef();
    // A row without a shape has already been kept above if the table is wanted, but it adds
    // nothing to the extent, the drawing or the count.
    if (!geometry || geometry->IsEmpty()) continue;
    OGREnvelope envelope;
    geometry->getEnvelope(&envelope);
    extent = extent.united({envelope.MinX, envelope.MinY, envelope.MaxX, envelope.MaxY});
    drawGeometry(*geometry, layer);
    ++count;
  }
  layer.setExtent(extent);
  // The count adds up over calls while the extent is replaced: a drawing with source layers of 3
  // and 4 shapes ends with 7, and its caller has to unite the extents.
  layer.setFeatureCount(layer.featureCount() + count);
}

// Rasters larger than this on a side are read reduced to it.
constexpr int kLargestRasterSide = 2048;

}  // namespace

// MapDataset only holds the GDAL pointer, so the dataset is closed first and the holder deleted
// after.
void MapDatasetCloser::operator()(MapDataset* dataset) const {
  if (dataset) GDALClose(dataset->gdal);
  delete dataset;
}

MapDatasetPtr openMapDataset(const CString& path) {
  registerGdalOnce();
  return wrapDataset(GDALDataset::Open(utf8Of(path).c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

MapDatasetPtr openPostgisDataset(const GisConnectionProperties& connection) {
  registerGdalOnce();
  // Passed as open options, so no value is read as part of a connection text.
  std::vector<std::string> openOptions = {
      "PORT=" + std::to_string(gisPortOfInstance(connection.instance)),
      "DBNAME=" + utf8Of(connection.database), "USER=" + utf8Of(connection.user),
      "PASSWORD=" + utf8Of(connection.password)};
  // Without HOST the PostgreSQL client library falls back to its own default.
  if (!connection.server.IsEmpty()) openOptions.push_back("HOST=" + utf8Of(connection.server));
  // These pointers borrow the strings' buffers, so they are collected only after the last
  // push_back; a later one could move the strings and leave them dangling. GDAL expects a null at
  // the end.
  std::vector<const char*> optionPointers;
  for (const auto& option : openOptions) optionPointers.push_back(option.c_str());
  optionPointers.push_back(nullptr);
  // Limits the open to this one driver, so no other is asked to try the name.
  const char* drivers[] = {"PostgreSQL", nullptr};
  return wrapDataset(GDALDataset::Open("PG:", GDAL_OF_VECTOR | GDAL_OF_READONLY, drivers,
                                       optionPointers.data()));
}

std::unique_ptr<MapLayer> readFeatureLayer(MapDataset& dataset, const CString& table,
                                           const MapSymbol& symbol) {
  // The dataset owns the returned layer: it must not be deleted here, and it is valid only while
  // the dataset is open.
  OGRLayer* source = dataset.gdal->GetLayerByName(utf8Of(table).c_str());
  if (!source) return nullptr;
  auto layer = std::make_unique<MapLayer>(MapLayerKind::kFeature, table);
  // Set before reading, because the symbol's colours and line width are handed over as each shape
  // is drawn.
  layer->symbol = symbol;
  layer->source.dataset = table;
  // Has to precede the rows, which size their values by the number of names.
  keepFieldNames(*source, *layer);
  readFeatures(*source, *layer, true);
  return layer;
}

std::unique_ptr<MapLayer> readDrawingLayer(MapDataset& dataset, const CString& name,
                                           const MapSymbol& symbol) {
  auto layer = std::make_unique<MapLayer>(MapLayerKind::kDrawing, name);
  layer->symbol = symbol;
  MapExtent extent;
  for (OGRLayer* source : dataset.gdal->GetLayers()) {
    readFeatures(*source, *layer);
    // readFeatures overwrites the layer's extent for each source layer, so the union is gathered
    // here and set after the loop.
    extent = extent.united(layer->extent());
  }
  layer->setExtent(extent);
  return layer;
}

std::unique_ptr<MapLayer> readRasterLayer(const CString& path, const CString& name) {
  registerGdalOnce();
  // The unique_ptr closes the raster on every return; the pixels are copied out before that.
  std::unique_ptr<GDALDataset> raster(
      GDALDataset::Open(utf8Of(path).c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
  if (!raster || raster->GetRasterCount() < 1) return nullptr;
  const int width = raster->GetRasterXSize(), height = raster->GetRasterYSize();
  const double reduce =
      std::max(1.0, static_cast<double>(std::max(width, height)) / kLargestRasterSide);
  // A raster of 8192 × 4096 gives reduce 4 and is read as 2048 × 1024; one of 1000 × 500 keeps its
  // size. At 100000 × 10 the height would come to 0, so it is raised to 1.
  const int outWidth = std::max(1, static_cast<int>(width / reduce));
  const int outHeight = std::max(1, static_cast<int>(height / reduce));
  const int bands = raster->GetRasterCount();
  std::vector<std::uint8_t> samples(std::size_t(outWidth) * outHeight * 4, 255);
  // Grey for one band, RGB for three, RGBA for four.
  const int read = bands >= 3 ? std::min(bands, 4) : 1;
  int bandMap[4] = {1, 2, 3, 4};
  // GDAL reduces the whole raster to the output size while reading. The spacings of 4 bytes per
  // pixel and 1 per band interleave the bands, so a pixel's samples lie side by side from
  // samples[i * 4].
  if (raster->RasterIO(GF_Read, 0, 0, width, height, samples.data(), outWidth, outHeight,
                       GDT_Byte, read, bandMap, 4, std::size_t(outWidth) * 4, 1,
                       nullptr) != CE_None)
    return nullptr;
  AcGiImagePrimitive image;
  image.width = outWidth;
  image.height = outHeight;
  image.pixels.resize(std::size_t(outWidth) * outHeight);
  for (std::size_t i = 0; i < image.pixels.size(); ++i) {
    const std::uint8_t* s = &samples[i * 4];
    const std::uint8_t r = s[0], g = read == 1 ? s[0] : s[1], b = read == 1 ? s[0] : s[2];
    const std::uint8_t a = read == 4 ? s[3] : 255;
    // Packed as 0xAARRGGBB: red 0x12, green 0x34 and blue 0x56 without an alpha band give
    // 0xFF123456.
    image.pixels[i] = std::uint32_t(a) << 24 | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
  }
  // Without a georeference a raster lies on its pixels, one map unit each, from the origin.
  double transform[6] = {0, 1, 0, double(height), 0, -1};
  raster->GetGeoTransform(transform);
  const double left = transform[0], top = transform[3];
  // The transform is per source pixel, so the full width and height are used, not the reduced
  // ones. With left 500, top 1000, steps of 2 and -2 and 100 × 100 pixels, right is 700 and bottom
  // 800.
  const double right = left + transform[1] * width, bottom = top + transform[5] * height;
  // The position is the corner with the smallest y; u and v span the picture's whole width and
  // height in map units, however far the pixels were reduced.
  image.position = {left, std::min(top, bottom), 0};
  image.u = {right - left, 0, 0};
  image.v = {0, std::fabs(top - bottom), 0};
  auto layer = std::make_unique<MapLayer>(MapLayerKind::kRaster, name);
  layer->source.path = path;
  layer->setExtent({left, std::min(top, bottom), right, std::max(top, bottom)});
  layer->shapes().add(std::move(image), AcGiCapturedTraits{});
  return layer;
}

MapSymbol defaultMapSymbol(int n) {
  // Soft fills with darker outlines, told apart from layer to layer.
  static constexpr std::uint32_t kFills[] = {0xF2C98A, 0xA6D68C, 0x9CC3E6, 0xE6A3A3,
                                             0xC9B3E6, 0xE6E08C, 0x8CD6CF, 0xD6B38C};
  static constexpr std::uint32_t kLines[] = {0x8C5A1E, 0x3C7A28, 0x2A5C8C, 0x8C2A2A,
                                             0x5C3C8C, 0x7A7420, 0x207A70, 0x7A5228};
  // In C++ the remainder keeps the sign of n, so 8 is added: -3 gives 5 and 10 gives 2. The 8 must
  // match the length of both tables.
  const int i = ((n % 8) + 8) % 8;
  MapSymbol symbol;
  symbol.fillColor = kFills[i];
  symbol.lineColor = kLines[i];
  return symbol;
}
