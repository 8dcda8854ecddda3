// What the terrain analyses remember while the module is loaded.
#pragma once

namespace text {

struct AnalysisMemory {
  int elevationMode = 0;  // DXHightFX: 0 solid fills, 1 3D faces
  double zFactor = 5.0;   // DXHightFX: heights of the 3D faces times this
  int slopeMethod = 1;    // DixinPodu: 0 by triangles, 1 by grid
};

}  // namespace text
