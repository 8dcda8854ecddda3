// cadhost's /p NAME: the named profile becomes CPROFILE, and its values take effect: the
// folders of ACAD are searched as support folders, its menu groups load; the others (the canvas
// colour, TemplatePath, AVEMAPS) are read from it where they are used.
#pragma once

#include "host/base/cstring.h"

// Makes the profile current and adds its support folders. Before the window or any command.
void pxaUseProfile(const CString& name);

// The read-only variable ACADPREFIX: the support path, each folder with its trailing `/`, in
// search order, separated by ';'.
void pxaBindSupportPathVariable();

// Loads the current profile's menu groups ("Group1", "Group2", ... of "Menus", each "NAME PATH")
// as MENULOAD loads them; false when one failed (MENULOAD has said why).
bool pxaLoadProfileMenuGroups();
