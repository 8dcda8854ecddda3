// The commands of the module's common floor.
#pragma once

#include "host/base/cstring.h"

namespace gisexport {

// The map desk's folder: the installation folder followed by "mapdesk/"; 1, or 0 with the text
// unchanged when there is no installation folder.
int GetMapdeskDir(CString& folder);

// Starts the map desk program in its own folder, without parameters, and does not wait for it. A
// program that cannot be started is told ("无法启动<path>!") and the command fails.
void GisViewDlg();

}  // namespace gisexport
