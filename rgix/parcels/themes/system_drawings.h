// Display themes and the system drawings: the paper layouts named after themes 1 to 22, each a
// copy of the drawing frame with a locked viewport on one model-space window.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/win/arrays.h"

namespace rgix {

inline constexpr int kThemeCount = 23;

// The theme current in the working drawing: in model space the first parcel's own theme, in a
// paper layout the theme named like the layout (without case); 0 otherwise.
int M_GetCurViewType();
// The 23 theme names in theme order.
void M_GetSysLayoutNames(CStringArray& names);
// The title offered for the system drawing of a theme; empty for theme 0 and out of range.
CString systemDrawingTitle(int theme);

// A new paper layout of that name made current, with the host's layout options for system
// drawings set first; 0 when the layout exists already or cannot be made.
int M_MakeSysLayout(const CString& name);
// Copies the entities into the current layout's paper space; with numbering, a copy marked
// "UsePlot" "1" gets "CodeName" theme+1 and, a lightweight polyline, width 0.001. 1 when a copy
// was appended.
int M_CopyToPaper(const AcDbObjectIdArray& ids, int theme, int numbering);
// The system drawings that are missing, each with copies of the frames and a viewport on the
// window between the corners; the last one made stays current. The number made.
int makeSystemDrawings(const AcDbObjectIdArray& frames, const AcGePoint3d& corner1,
                       const AcGePoint3d& corner2);

}  // namespace rgix
