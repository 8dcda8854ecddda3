// The distinct values of a field of a feature layer, the lists the symbols and labels are made
// from.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"

class MapLayer;

// Appends the field's distinct values, in the order they first occur, leading blanks taken off
// and values of blanks only left out. False, the list unchanged, when the field gives no value
// (the layer has no such field, or every feature's value is null or empty).
bool CollectDistinctValues(const MapLayer& layer, const CString& field,
                           std::vector<CString>& values);

// The field's distinct values, or the default alone when the field name is empty or the field
// gives no value.
std::vector<CString> DistinctValuesOr(const MapLayer& layer, const CString& field,
                                      const wchar_t* defaultValue);

// A colour stored as a Windows RGB value (red + 256 green + 65536 blue) as the map's 0xRRGGBB.
std::uint32_t MapColorOfStoredColor(long rgb);
