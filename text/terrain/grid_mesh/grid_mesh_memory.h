// What the grid terrain mesh remembers while the module is loaded: each of the two mesh commands
// keeps its own spacing and factor.
#pragma once

namespace text {

struct GridMeshSettings {
  double spacing = 20.0;
  double factor = 5.0;
};

struct GridMeshMemory {
  GridMeshSettings mkDX3D;
  GridMeshSettings createGridDx;
  double rescale = 1.0;  // ChgDX3DScale
};

}  // namespace text
