// The plot-style packages of the data folder unpacked into the folders of the host's profile.
#pragma once

#include "host/base/cstring.h"
#include "rgix/sheets/plotting/plot_package.h"

namespace rgix {

// Where PlotStyToDat writes its package: "plotsty.dat" in the user's home folder.
CString plotStylePackagePath();
// The profile folder that the registry value names (environment variables expanded, at most
// 520 characters), with a trailing separator; 0 when the value is missing or too long.
int M_GetProfileFolder(const CString& valueName, CString& folder);
// The data folder's package and the folder of the registry value; false and why when either is
// unknown.
bool plotPackageTarget(const CString& valueName, const CString& packageName,
                       PlotPackageTarget& target, CString& why);
// Unpacks the data folder's package into the folder of the registry value; 1 when every entry
// was written, else 0 and why (and nothing written).
int M_UnpackPlotFiles(CString valueName, CString packageName, CString& why);

}  // namespace rgix
