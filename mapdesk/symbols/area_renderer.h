// Area layers drawn by their stored CAD colour: one solid fill, outlined in the same colour, for
// every colour that occurs.
#pragma once

#include "host/base/cstring.h"
#include "mapdesk/map/map_symbols.h"

class MapLayer;

// Gives the layer a renderer on the colour field; false, the layer's drawing unchanged, when
// the field name is empty or the field gives no value.
bool ApplyAreaRenderer(MapLayer& layer, const CString& colorField);

// One class: a solid fill of the stored colour under an outline of that colour.
void AddAreaClass(const CString& value, const CString& heading, long color,
                  MapUniqueValueRenderer& renderer);
