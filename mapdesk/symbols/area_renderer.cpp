/*
 * Turns the distinct stored colours of a field into a unique-value renderer, one class per colour,
 * and puts it on the layer once it is complete.
 */
#include "mapdesk/symbols/area_renderer.h"

#include "mapdesk/map/map_layer.h"
#include "mapdesk/symbols/distinct_values.h"

bool ApplyAreaRenderer(MapLayer& layer, const CString& colorField) {
  std::vector<CString> colors;
  // Both checks come before the layer is touched, so a false result leaves its old renderer in
  // place.
  if (colorField.IsEmpty() || !CollectDistinctValues(layer, colorField, colors)) return false;
  MapUniqueValueRenderer renderer;
  renderer.fields = {colorField};
  for (const CString& color : colors)
    AddAreaClass(color, colorField, ReadLeadingInteger(color), renderer);
  layer.renderer = std::move(renderer);
  return true;
}

void AddAreaClass(const CString& value, const CString& heading, long color,
                  MapUniqueValueRenderer& renderer) {
  MapValueClass valueClass;
  valueClass.value = value;
  valueClass.heading = heading;
  valueClass.line.color = MapColorOfStoredColor(color);
  // The fill copies the outline, so the line's colour must be set first.
  valueClass.fill = MapFillSymbol{valueClass.line.color, valueClass.line};
  renderer.classes.push_back(std::move(valueClass));
}
