// The folder chooser the utilities and the raster image commands share.
#pragma once

#include "host/base/cstring.h"

namespace vexo {

// Shows the folder chooser under the title, only folders selectable: 1 and the folder's full
// path when one was chosen, 0 on cancel (the path untouched).
int BrowseForFolder(const CString& title, CString& folder);

}  // namespace vexo
