// The pictures of the host's tool bar, drawn here (no picture files): each is painted in a box of
// 24 units and made at 24 and 48 pixels.
#pragma once

#include <QIcon>

// The picture of that name ("open", "save", "undo", "redo", "pan", "zoom-window",
// "zoom-extents", "zoom-previous", "osnap", "snap-end", "snap-mid", "snap-cen", "snap-int",
// "snap-per"); a null icon for any other name.
QIcon pxaToolIcon(const char* name);
