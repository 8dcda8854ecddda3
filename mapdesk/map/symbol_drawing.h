// A feature layer drawn with its unique-value renderer and its labels.
#pragma once

#include "host/gi/displaylist.h"

class MapLayer;

// How symbol sizes in points become drawing sizes: lengths on the map (dashes, text heights) and
// line widths on the screen. A layer scaling its symbols keeps the sizes of the reference scale
// on the map; otherwise they keep their size on the screen.
struct SymbolScaling {
  double mapUnitsPerPoint = 1;
  double screenPointsPerPoint = 1;
};
SymbolScaling symbolScalingOf(const MapLayer& layer, double referenceScale, double mapScale);

// The features in the symbols of their value classes; a feature of no class is not drawn.
void drawRenderedFeatures(const MapLayer& layer, const SymbolScaling& scaling,
                          AcGiDisplayList& list);

// Each feature labelled by every label class picking it: the value of the class's field at the
// feature's first point, left-aligned on its baseline, turned by the rotation field's degrees.
// An empty value gives no label.
void drawLabels(const MapLayer& layer, const SymbolScaling& scaling, AcGiDisplayList& list);
