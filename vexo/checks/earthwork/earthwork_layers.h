// The earthwork layers: standard layer keys resolved into layer names at the start of every
// earthwork command.
#pragma once

#include "host/base/cstring.h"

namespace vexo {

enum class EarthworkLayer {
  kCurrent,     // "TF-XZ": current elevation texts
  kGrid,        // "TF-FG": the grid lines
  kDesign,      // "TF-SJ": design elevation texts
  kDifference,  // "TF-GC": difference texts
  kVolume,      // "TF-TF": volume texts
  kNumber,      // "TF-BH": square numbers, their circles and the zero lines
  kStatistics,  // "TF-TJ": earthwork statistics
};

// Resolves the seven keys, in the order above, making the layers the drawing lacks.
void TfLoadLayers();
// The name resolved last for the layer; empty before the first TfLoadLayers.
const CString& TfLayer(EarthworkLayer layer);
// The layer of the elevation texts of a kind: 0 current, 1 design.
const CString& TfElevationLayer(int kind);

}  // namespace vexo
