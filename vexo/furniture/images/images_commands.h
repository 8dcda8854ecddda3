// The handlers of the raster image and image tile commands; their names and flags stand in
// vexo/commands.cpp.
#pragma once

#include "vexo/module_state.h"

namespace vexo {

void imgpath();
void instimg();
void loadimg();
void unldimg();
void copyimg();
void clipimg();
void adjimg();
void adjimg3p();
void gggg();

// The last true width and height adjimg3p corrected to, from the first to the module's unload.
struct CorrectionMemory {
  double dx = 0, dy = 0;
};
inline CorrectionMemory& correctionMemory() { return remembered<CorrectionMemory>(); }

// gggg's last mode and range, from the first gggg to the module's unload.
struct TileMemory {
  int mode = 0;
  int firstRow = 0, rows = 2, firstColumn = 0, columns = 196;
};
inline TileMemory& tileMemory() { return remembered<TileMemory>(); }

}  // namespace vexo
