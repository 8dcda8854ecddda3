// The handlers of the control-index commands; their names and flags stand in rgix/commands.cpp.
#pragma once

namespace rgix {

void ChgLandrgix();
void mdrag();
void rgixscale();
void RgixArrow();
void setdef();

}  // namespace rgix
