// Handlers of the control-index browse grid.
#pragma once

namespace rgix {

// Opens the browse grid over every parcel of the drawing.
void rgixview();

}  // namespace rgix
