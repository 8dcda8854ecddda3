// The handlers of the host's view commands; their names and flags stand in
// host/commands/commands.cpp.
#pragma once

class AcDbDatabase;
class AcDbExtents;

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
void vscurrentCommand();
void orbitCommand();
void cameraCommand();

// Gives the drawing's view the visual style of the type (AcDbVisualStyle::Type) with its edges
// shown, and SHADEMODE the mode that goes with it; false when the drawing refuses.
bool setVisualStyle(AcDbDatabase* database, int type, const wchar_t* shadeMode);

// Shows the whole of the current space (ZOOM Extents); the view stays when it holds nothing.
void zoomExtents();
// Shows the box with ZOOM Extents' margin; a box of one point is only centred.
void zoomToExtents(const AcDbExtents& ext);

}  // namespace hostcmd
