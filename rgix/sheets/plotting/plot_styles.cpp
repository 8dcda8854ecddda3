/*
 * Joins a fixed file name to the current home folder.
 */
#include "rgix/sheets/plotting/plot_styles.h"

#include "host/base/paths.h"

namespace rgix {

CString plotStylePackagePath() { return joinPath(homeFolder(), L"plotsty.dat"); }

}  // namespace rgix
