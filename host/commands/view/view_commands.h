// The handlers of the host's view commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

namespace hostcmd {

void zoomCommand();
void panCommand();
void regenCommand();
void shademodeCommand();
void redrawCommand();
void pngoutCommand();
void plotCommand();
void vpointCommand();
void planCommand();

// Shows the whole of the current space (ZOOM Extents); the view stays when it holds nothing.
void zoomExtents();

}  // namespace hostcmd
