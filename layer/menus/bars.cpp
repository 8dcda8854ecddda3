#include "layer/menus/bars.h"

namespace layer {

void MainMenuBarOp(int) {}
void ScreenMenuBarOp(int) {}

}  // namespace layer
