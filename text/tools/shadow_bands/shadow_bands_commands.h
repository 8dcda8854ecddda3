// The handlers of the shadow-band and shrub-clump commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

void DrawShadow();
void myCloud();

}  // namespace text
