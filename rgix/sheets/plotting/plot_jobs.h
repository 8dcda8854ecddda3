// The names of what a batch plot writes, and its message when no frame is found.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

// The drawing's name up to its last "." (none when the "." is missing or first), then the
// extension.
CString proposedOutputName(const CString& drawing, const CString& extension);
// The output file of the n-th frame: "stem-n.ext", the extension split at the file name's last
// ".".
CString numberedOutputName(const CString& path, int n);
// "没有找到有效的图框打印方框线" in an information box.
void M_NoPlotFrameMessage();

}  // namespace rgix
