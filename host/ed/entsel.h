// Picking one entity at the command line.
#pragma once

#include <string>

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

// Asks for one entity (prompt null: "\nSelect object: "); answered with a point (the entity
// within the pick aperture) or an entity handle. RTNORM with its name and the pick point;
// RTERROR for Enter or a pick that finds nothing ("Nothing selected."); RTCAN for Escape.
int acedEntSel(const wchar_t* str, ads_name entres, ads_point ptres);

// The question of acedEntSel without the answer's name: RTNORM with the entity of the current
// space and the point typed (*byPoint true) or the entity of a handle (*byPoint false).
int pxaAskForEntity(const wchar_t* prompt, AcDbObjectId& id, ads_point pick, bool* byPoint);
// The same, where an answer may also be one of the keywords (a list as acedInitGet takes):
// RTKWORD with the keyword, RTNONE for Enter.
int pxaAskForEntityOrKeyword(const wchar_t* prompt, const wchar_t* keywords, AcDbObjectId& id,
                             ads_point pick, bool* byPoint, std::wstring& keyword);
