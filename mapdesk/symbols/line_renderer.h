// Line layers drawn by their stored CAD colour, linetype and width: one line class for every
// combination of the values that occur.
#pragma once

#include "host/base/cstring.h"
#include "mapdesk/map/map_symbols.h"

class MapLayer;

// A linetype name's simple line style ("dashdot", "Hidden", "divide" ignoring case; any other is
// solid).
int LineStyleOfLinetype(const CString& linetype);

// Gives the layer a renderer on the three fields (an empty name stands for a missing field)
// with a class for every colour, linetype and width, the colours outermost.
void ApplyLineRenderer(MapLayer& layer, const CString& colorField, const CString& linetypeField,
                       const CString& widthField);

// One class: the stored colour, the linetype's style, the width × 2.8348 + 0.0001 points.
void AddLineClass(const CString& value, const CString& heading, long color, const CString& linetype,
                  double width, MapUniqueValueRenderer& renderer);
