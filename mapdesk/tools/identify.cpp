/*
 * Looks up features in a map box, either to list the first one hit or to rebuild selections.
 * IdentifyInBox passes each layer's search result to ListFeatureAttributes, and the found flag
 * they share ends the walk at the first hit. SelectInBox does not stop at a hit: it replaces the
 * selection of every layer it may touch.
 */
#include "mapdesk/tools/identify.h"

#include <cmath>

#include "mapdesk/map/map_control.h"

namespace {

constexpr const wchar_t* kBoundaryLayers[] = {L"图框阴影", L"其它区界", L"澄湖区界"};

CString listedValueOf(const FoundField& field) {
  if (field.isNull) return CString();
  // Only doubles are formatted here, and without their sign: -12.5 is listed as "12.50".
  if (field.type != kFieldDouble) return field.text;
  CString text;
  text.Format(L"%.2f", std::fabs(field.number));
  return text;
}

}  // namespace

void ListFeatureAttributes(const CString&, const std::vector<FoundFeature>& cursor, bool& found,
                           std::vector<AttributeRow>& rows, std::vector<MapGeometry>& highlights) {
  for (const FoundFeature& feature : cursor) {
    if (found) return;
    // Shape and rows are appended, so a caller that wants this feature alone empties both lists
    // first.
    highlights.push_back(feature.shape);
    for (const FoundField& field : feature.fields) {
      if (field.type == kFieldGeometry) continue;
      if (field.name.CompareNoCase(L"RASTER") != 0)
        rows.push_back({field.alias, listedValueOf(field), CString()});
    }
    found = true;
  }
}

void IdentifyInBox(const MapControl& map, const MapExtent& box, std::vector<AttributeRow>& rows,
                   std::vector<MapGeometry>& highlights) {
  bool found = false;
  const double scale = map.mapScale();
  for (const auto& layer : map.layers()) {
    if (found) break;
    if (layer->kind() != MapLayerKind::kFeature) continue;
    if (layer->visible() && layer->inToolScaleRange(scale)) {
      ListFeatureAttributes(layer->name(), SearchLayer(*layer, box, nullptr, 1), found, rows,
                            highlights);
    } else if (!layer->selection.empty()) {
      // A hidden or out-of-scale layer can still answer through features already selected in it.
      // The limit of 1 is enough, as only one feature is listed.
      ListFeatureAttributes(layer->name(), SearchLayer(*layer, box, &layer->selection, 1), found,
                            rows, highlights);
    }
  }
}

bool IsBoundaryLayer(const CString& name) {
  for (const wchar_t* boundary : kBoundaryLayers)
    if (name.CompareNoCase(boundary) == 0) return true;
  return false;
}

void SelectInBox(MapControl& map, const MapExtent& box) {
  const double scale = map.mapScale();
  for (auto& layer : map.layers()) {
    if (layer->kind() != MapLayerKind::kFeature || !layer->visible() ||
        !layer->inToolScaleRange(scale) || IsBoundaryLayer(layer->name()))
      continue;
    // Ids and shapes are refilled in step, so the same index means the same feature in both; a box
    // meeting nothing leaves the layer without a selection.
    layer->selection.clear();
    layer->selectedShapes.clear();
    for (const FoundFeature& feature : SearchLayer(*layer, box)) {
      layer->selection.push_back(feature.id);
      layer->selectedShapes.push_back(feature.shape);
    }
  }
}
