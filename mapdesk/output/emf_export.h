// The map as an enhanced metafile: its lines, fills, markers and images as shapes of the file.
#pragma once

#include "host/base/cstring.h"

class MapControl;

// The window drawn `factor` times its size at the resolution into the file; false with the
// reason (nothing is left written).
bool ExportMapEmf(const MapControl& map, const CString& path, int factor, double dotsPerInch,
                  CString& why);
