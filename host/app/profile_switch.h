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

// The start-up list of the profile's support folders ("startup.lst" of the first of them that
// holds one): the applications it names, one a line (';' starts a comment), load as APPLOAD
// loads them. False when one failed (said why); a profile without a list loads nothing.
bool pxaLoadProfileStartUpList();

// Loads the current profile's menu groups ("Group1", "Group2", ... of "Menus", each "NAME PATH")
// as MENULOAD loads them; false when one failed (MENULOAD has said why).
bool pxaLoadProfileMenuGroups();
