// The sample paths, retaining wall and windows: a riverside path with an arc, bends at both ends,
// curbs, posts, a dash-dot centre line and a paving hatch; a hill path shown as its longitudinal
// profile; a retaining wall of four vertices and two windows in its first segment.
#pragma once

#include "host/db/database.h"

class AcdbPxaxgWall;
class AcdbPxaxgWay;
class AcdbPxaxgWindow;

namespace paths_sample {

// The riverside path, moved by (dx, dy), not yet in a drawing.
AcdbPxaxgWay* makeRiversidePath(double dx = 0, double dy = 0);
// The hill path, climbing and falling, shown as its profile.
AcdbPxaxgWay* makeHillPath();
// The retaining wall, moved by (dx, dy).
AcdbPxaxgWall* makeWall(double dx = 0, double dy = 0);
// The windows in the wall's first segment, moved by (dx, dy): 0 the wide one, 1 the narrow one.
AcdbPxaxgWindow* makeWindow(int which, double dx = 0, double dy = 0);

// Loads the linetype "DASHDOT" of the linetype file into the drawing (the paths' centre line);
// false when the file does not give it.
bool loadCentreLinetype(AcDbDatabase& db, const wchar_t* linetypeFile);
// Appends the paths, the wall and the windows to model space of the working drawing, with their
// materials.
void addAll(AcDbDatabase& db);

}  // namespace paths_sample
