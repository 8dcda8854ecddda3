// The identify tool: the first feature under the mouse, from the top layer down, listed with its
// attributes and put in the highlight list; and the rectangle selection.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "mapdesk/map/highlights.h"
#include "mapdesk/map/map_extent.h"
#include "mapdesk/tools/feature_search.h"

class MapControl;

// The identify box reaches this many pixels from the pressed point in each direction.
constexpr int kIdentifyReach = 5;

// A row of the attribute list "属性列表".
struct AttributeRow {
  CString name;
  CString value;
  CString remark;
};

// Lists the first of the features unless `found` is set already: its shape into the highlights,
// its fields into the rows (the geometry and a field named "RASTER" left out, a double as "%.2f"
// of its absolute value, a null as the empty text). Sets `found` when it lists one.
void ListFeatureAttributes(const CString& layerName, const std::vector<FoundFeature>& cursor,
                           bool& found, std::vector<AttributeRow>& rows,
                           std::vector<MapGeometry>& highlights);

// The feature layers from the top, each searched in the box when it is visible and in the tools'
// scale range and otherwise only in its selection, until one gives a feature.
void IdentifyInBox(const MapControl& map, const MapExtent& box, std::vector<AttributeRow>& rows,
                   std::vector<MapGeometry>& highlights);

// The three boundary layers, never selected by the rectangle (names compared ignoring case).
bool IsBoundaryLayer(const CString& name);

// Replaces the selection of every visible feature layer in the tools' scale range, except the
// boundary layers, with its features meeting the box; other layers keep theirs.
void SelectInBox(MapControl& map, const MapExtent& box);
