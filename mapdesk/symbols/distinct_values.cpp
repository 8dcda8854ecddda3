/*
 * Gathers the distinct texts of a layer's field in one pass over its features, and converts stored
 * colours for the symbols made from them.
 */
#include "mapdesk/symbols/distinct_values.h"

#include <cstdint>
#include <unordered_set>

#include "mapdesk/map/map_layer.h"

bool CollectDistinctValues(const MapLayer& layer, const CString& field,
                           std::vector<CString>& values) {
  const int index = layer.fieldIndex(field);
  if (index < 0) return false;
  bool gaveValue = false;
  std::unordered_set<std::wstring> seen;
  for (const MapFeature& feature : layer.features) {
    // A feature may carry fewer values than the layer has fields.
    if (index >= static_cast<int>(feature.values.size()) || feature.values[index].IsEmpty())
      continue;
    // Set before trimming, so a value of blanks counts as given though it adds nothing to the
    // list.
    gaveValue = true;
    CString value = feature.values[index];
    value.TrimLeft();
    // The set knows this call's values, not what the list held before.
    if (!value.IsEmpty() && seen.insert(std::wstring(value)).second) values.push_back(value);
  }
  return gaveValue;
}

std::vector<CString> DistinctValuesOr(const MapLayer& layer, const CString& field,
                                      const wchar_t* defaultValue) {
  std::vector<CString> values;
  if (field.IsEmpty() || !CollectDistinctValues(layer, field, values)) values = {defaultValue};
  return values;
}

std::uint32_t MapColorOfStoredColor(long rgb) {
  // Red is the low byte: 33023 (0x0080FF) gives red 0xFF, green 0x80, blue 0, so 0xFF8000.
  const auto red = static_cast<std::uint32_t>(rgb) & 0xFF;
  const auto green = (static_cast<std::uint32_t>(rgb) >> 8) & 0xFF;
  const auto blue = (static_cast<std::uint32_t>(rgb) >> 16) & 0xFF;
  return red << 16 | green << 8 | blue;
}
