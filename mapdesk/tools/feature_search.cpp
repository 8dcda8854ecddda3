/*
 * Finds the features of a map layer whose shape meets a rectangle and returns them with their
 * attributes and a simplified shape for highlighting. The layer's source is resolved to an open
 * dataset and table, a box filter narrows the rows, and an exact geometry test decides. Each hit
 * is then copied into plain structures, which outlive the dataset.
 */
#include "mapdesk/tools/feature_search.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <memory>

#include "host/base/codepage.h"
#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/map/map_layer.h"

namespace {

// Types without a case of their own, such as times, binaries and lists, end up as kFieldOther.
int platformFieldType(OGRFieldType type) {
  switch (type) {
    case OFTInteger:
    case OFTInteger64: return kFieldInteger;
    case OFTReal: return kFieldDouble;
    case OFTString: return kFieldString;
    case OFTDate:
    case OFTDateTime: return kFieldDate;
    default: return kFieldOther;
  }
}

// Heights are dropped: the points are laid flat at z 0.
void appendSearchRing(const OGRSimpleCurve& ring, std::vector<AcGePoint3d>& points) {
  for (int i = 0; i < ring.getNumPoints(); ++i) points.emplace_back(ring.getX(i), ring.getY(i), 0);
}

// The shape as the highlight list takes it: a multi-part shape by its first part.
MapGeometry highlightShapeOf(const OGRGeometry& geometry) {
  // Returned as constructed when there is nothing to take, as for an empty collection or a polygon
  // without an exterior ring.
  MapGeometry shape;
  switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPoint: {
      const OGRPoint& point = *geometry.toPoint();
      shape.type = kMapPoint;
      shape.points.emplace_back(point.getX(), point.getY(), 0);
      break;
    }
    case wkbLineString:
      shape.type = kMapPolyline;
      appendSearchRing(*geometry.toLineString(), shape.points);
      break;
    case wkbPolygon:
      // Only the outer ring is taken, so a highlighted polygon is filled across its holes.
      if (const OGRLinearRing* ring = geometry.toPolygon()->getExteriorRing()) {
        shape.type = kMapPolygon;
        appendSearchRing(*ring, shape.points);
      }
      break;
    case wkbMultiPoint:
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection: {
      const OGRGeometryCollection& parts = *geometry.toGeometryCollection();
      if (parts.getNumGeometries() > 0) shape = highlightShapeOf(*parts.getGeometryRef(0));
      // Its first point came back typed as a single point, so the type is set again.
      if (wkbFlatten(geometry.getGeometryType()) == wkbMultiPoint) shape.type = kMapMultipoint;
      break;
    }
    default: {
      // Curved shapes are turned into straight segments and tried again. The comparison of types
      // ends the recursion when the linear form is no different.
      std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
      if (linear && wkbFlatten(linear->getGeometryType()) != wkbFlatten(geometry.getGeometryType()))
        shape = highlightShapeOf(*linear);
      break;
    }
  }
  return shape;
}

std::unique_ptr<OGRLinearRing> rectangleRing(const MapExtent& box) {
  auto ring = std::make_unique<OGRLinearRing>();
  ring->addPoint(box.xmin, box.ymin);
  ring->addPoint(box.xmax, box.ymin);
  ring->addPoint(box.xmax, box.ymax);
  ring->addPoint(box.xmin, box.ymax);
  ring->closeRings();
  return ring;
}

FoundFeature foundFeatureOf(OGRFeature& feature) {
  FoundFeature found;
  found.id = feature.GetFID();
  if (const OGRGeometry* geometry = feature.GetGeometryRef()) found.shape = highlightShapeOf(*geometry);
  const OGRFeatureDefn& definition = *feature.GetDefnRef();
  for (int i = 0; i < definition.GetFieldCount(); ++i) {
    const OGRFieldDefn& field = *definition.GetFieldDefn(i);
    FoundField value;
    value.name = CString(utf8ToWideLenient(field.GetNameRef()));
    const char* alias = field.GetAlternativeNameRef();
    // A field without an alias goes by its name, so the alias can be shown without a check.
    value.alias = alias && *alias ? CString(utf8ToWideLenient(alias)) : value.name;
    value.type = platformFieldType(field.GetType());
    value.isNull = !feature.IsFieldSetAndNotNull(i);
    if (!value.isNull) {
      // Only real fields fill the number; integers and dates are carried by their text alone.
      value.number = value.type == kFieldDouble ? feature.GetFieldAsDouble(i) : 0;
      value.text = CString(utf8ToWideLenient(feature.GetFieldAsString(i)));
    }
    found.fields.push_back(std::move(value));
  }
  return found;
}

}  // namespace

// A null among searches the whole table, otherwise only the listed feature IDs count. A limit of 0
// or less means no limit; with 1 the search stops at the first hit in the table's order.
std::vector<FoundFeature> SearchLayer(const MapLayer& layer, const MapExtent& box,
                                      const std::vector<std::int64_t>* among, int limit) {
  std::vector<FoundFeature> found;
  const MapLayerSource& source = layer.source;
  if (source.dataset.IsEmpty()) return found;
  // An empty list means that nothing qualifies, unlike null.
  if (among && among->empty()) return found;
  // A database layer is searched through the connection it was read by; a file is read again.
  std::shared_ptr<MapDataset> dataset = source.database;
  // A source of kind 3 has no file to fall back on here, so without its connection the result is
  // empty.
  if (!dataset && source.workspaceKind != 3) dataset = openMapDataset(source.path);
  if (!dataset) return found;
  OGRLayer* table = dataset->gdal->GetLayerByName(wideToUtf8(std::wstring(source.dataset)).c_str());
  if (!table) return found;
  // The rectangle filter picks by boxes (a database by its index alone); a feature is kept when
  // its shape meets the rectangle.
  OGRPolygon rectangle;
  // The polygon takes ownership of the ring, hence the release.
  rectangle.addRingDirectly(rectangleRing(box).release());
  table->SetSpatialFilterRect(box.xmin, box.ymin, box.xmax, box.ymax);
  table->ResetReading();
  for (auto& feature : *table) {
    if (among && std::find(among->begin(), among->end(), feature->GetFID()) == among->end())
      continue;
    const OGRGeometry* shape = feature->GetGeometryRef();
    // Touching the rectangle's edge is enough to count. Features without a geometry are passed
    // over.
    if (!shape || !shape->Intersects(&rectangle)) continue;
    found.push_back(foundFeatureOf(*feature));
    // Leaves the loop rather than the function, so the filter is still taken off below.
    if (limit > 0 && static_cast<int>(found.size()) >= limit) break;
  }
  // The open database serves the layer's next search and its other layers unfiltered.
  table->SetSpatialFilter(nullptr);
  return found;
}
