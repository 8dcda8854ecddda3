// A layer of the map: features of a GIS dataset, a CAD drawing, a raster, or a group of layers.
// What it shows is kept as a display list in map coordinates, read once when the layer is made.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"
#include "mapdesk/map/highlights.h"
#include "mapdesk/map/map_extent.h"
#include "mapdesk/map/map_symbols.h"

enum class MapLayerKind { kFeature, kDrawing, kRaster, kGroup };

struct MapDataset;

// Where a layer's data comes from: a file or folder (or a database name) and the dataset in it.
struct MapLayerSource {
  int workspaceKind = -1;  // 0 to 3 as the data connection names them, -1 for a plain file
  CString path;            // file or folder
  CString dataset;         // the table, drawing or raster in it
  // PostGIS connection values; the password is never kept.
  CString server, instance, user, version;
  // The PostGIS database the layer was read from, kept open while a layer of it is on the map
  // so that the tools search it again without a second login.
  std::shared_ptr<MapDataset> database;
};

// The simple renderer of a layer: one symbol for every feature.
struct MapSymbol {
  std::uint32_t lineColor = 0x000000;  // 0xRRGGBB
  std::uint32_t fillColor = 0xFFFFFF;
  double lineWidth = 0.25;  // millimetres
  double markerSize = 2;    // millimetres across
};

// A part of a feature's shape: a point, a path, or a polygon's ring (a hole when inside).
struct MapFeaturePart {
  std::vector<AcGePoint3d> points;
  bool hole = false;
};

// A feature as the layer keeps it: its shape (by the platform's geometry types) and its values
// as texts, one per field of the layer ("%d" for integers, "%.3f" for reals, empty for null).
struct MapFeature {
  std::int64_t id = 0;
  int type = 0;
  std::vector<MapFeaturePart> parts;
  std::vector<CString> values;
};

class MapLayer {
 public:
  MapLayer(MapLayerKind kind, const CString& name);

  MapLayerKind kind() const { return kind_; }
  const CString& name() const { return name_; }
  void setName(const CString& name) { name_ = name; }
  bool visible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Shown between these scale denominators; 0 leaves that side open.
  double minScale = 0, maxScale = 0;
  // Symbol and text sizes hold at the map's reference scale and grow as the map zooms in.
  bool scaleSymbols = false;
  MapSymbol symbol;
  // Set, it draws the features in place of the simple symbol.
  std::optional<MapUniqueValueRenderer> renderer;
  std::vector<MapLabelClass> labels;
  bool labelsOn = false;
  MapLayerSource source;

  // The attribute table: the field names and the features, in the source's order.
  std::vector<CString> fieldNames;
  std::vector<MapFeature> features;
  // Index of the field of that name, ignoring case; -1 when there is none.
  int fieldIndex(const CString& name) const;

  // What the layer draws; points apart, since their markers keep their size on the screen.
  AcGiDisplayList& shapes() { return shapes_; }
  const AcGiDisplayList& shapes() const { return shapes_; }
  std::vector<AcGePoint3d>& points() { return points_; }
  const std::vector<AcGePoint3d>& points() const { return points_; }
  int featureCount() const { return featureCount_; }
  void setFeatureCount(int count) { featureCount_ = count; }

  // The box of what it draws (and of its children); empty when it draws nothing.
  MapExtent extent() const;
  void setExtent(const MapExtent& extent) { extent_ = extent; }

  // A group's layers, top first.
  std::vector<std::unique_ptr<MapLayer>>& children() { return children_; }
  const std::vector<std::unique_ptr<MapLayer>>& children() const { return children_; }

  // Shown at this scale denominator.
  bool shownAtScale(double scale) const;
  // The map tools' test: zoomed-in limit (maxScale) <= scale < zoomed-out limit (minScale), so
  // limits of 0 and 0 never pass.
  bool inToolScaleRange(double scale) const { return maxScale <= scale && scale < minScale; }
  // The ids of the selected features and their shapes, replaced by each rectangle selection.
  std::vector<std::int64_t> selection;
  std::vector<MapGeometry> selectedShapes;

 private:
  MapLayerKind kind_;
  CString name_;
  bool visible_ = true;
  AcGiDisplayList shapes_;
  std::vector<AcGePoint3d> points_;
  int featureCount_ = 0;
  MapExtent extent_;
  std::vector<std::unique_ptr<MapLayer>> children_;
};
