// The map desk's program icon (icon 106): the window's icon and the small title icon of its
// dialogs.
#pragma once

#include "host/win/icon.h"

// The icon, drawn once and kept while the program runs: a map sheet with two parcels, a road
// between them and the sheet's frame.
HICON MapdeskIcon();
