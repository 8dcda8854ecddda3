// What the terrain model commands remember while the module is loaded.
#pragma once

namespace text {

struct ModelMemory {
  int textureChoice = 1;  // CreatePxaDx: 0 plain texture, 1 coloured by elevation
  double scale = 5.0;     // CreatePxaDx: the vertical scale
};

}  // namespace text
