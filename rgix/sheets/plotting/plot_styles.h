// Where the plot-style package that PlotStyToDat packs is written.
#pragma once

#include "host/base/cstring.h"

namespace rgix {

// Where PlotStyToDat writes its package: "plotsty.dat" in the user's home folder.
CString plotStylePackagePath();

}  // namespace rgix
