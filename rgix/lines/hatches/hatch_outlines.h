// Hatch loops rebuilt as drawing entities: a polyline per loop, a circle, ellipse or spline per
// closed edge, on the current layer, the hatch's layer or its land-use code's frame layer.
#pragma once

#include "host/base/cstring.h"
#include "host/db/hatch.h"

namespace rgix {

// Layers of the rebuilt entities.
enum OutlineLayerMode { kCurrentLayer = 0, kHatchLayer = 3, kFrameLayer = 4 };

// The frame layer of a hatch layer: the layer of key "YL-" and the layer key's code (its key
// without the first three characters, "0" when nothing is left), made when missing.
CString M_GetFrameLayer(const CString& hatchLayer);
// Rebuilds every loop of the hatch but text boxes, text islands and open loops; a hole loop
// (outermost bit) comes out red. Loop polylines without vertices are not added.
void M_HatchToOutlines(const AcDbHatch* hatch, int mode);

}  // namespace rgix
