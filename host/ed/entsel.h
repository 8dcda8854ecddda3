// Picking one entity at the command line.
#pragma once

#include "host/rx/resbuf.h"

// Asks for one entity (prompt null: "\nSelect object: "); answered with a point (the entity
// within the pick aperture) or an entity handle. RTNORM with its name and the pick point;
// RTERROR for Enter or a pick that finds nothing ("Nothing selected."); RTCAN for Escape.
int acedEntSel(const wchar_t* str, ads_name entres, ads_point ptres);
