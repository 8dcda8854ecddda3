// Elevation points read from a point file and the drawing's elevation data written to one.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace text {

// One elevation point per point of the file, in file order; the number made. A file that cannot
// be read is told with its reason and fails the command.
int readLsdFile(const CString& path);
// The points written to the file, one line each; false (told with the reason, the command failed) when it cannot be
// written.
bool writeLsdFile(const CString& path, const AcGePoint3dArray& points);

}  // namespace text
