/*
 * Answers what is derived from a layer's stored state: the box it and its nested children cover,
 * whether a scale denominator shows it, and a field's column.
 */
#include "mapdesk/map/map_layer.h"

MapLayer::MapLayer(MapLayerKind kind, const CString& name) : kind_(kind), name_(name) {}

MapExtent MapLayer::extent() const {
  MapExtent whole = extent_;
  for (const auto& child : children_) whole = whole.united(child->extent());
  return whole;
}

bool MapLayer::shownAtScale(double scale) const {
  // As GIS layers read it: the minimum scale is the largest denominator shown.
  if (minScale > 0 && scale > minScale) return false;
  // Limits of 2000 and 500 show 2000 and 500 themselves.
  if (maxScale > 0 && scale < maxScale) return false;
  return true;
}

int MapLayer::fieldIndex(const CString& name) const {
  for (std::size_t i = 0; i < fieldNames.size(); ++i)
    if (fieldNames[i].CompareNoCase(name) == 0) return static_cast<int>(i);
  return -1;
}
