// The handlers of the host's view commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void zoomCommand();
void panCommand();
void regenCommand();
void redrawCommand();
void pngoutCommand();
void plotCommand();

}  // namespace hostcmd
