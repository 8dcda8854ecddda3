// The plotter packages of the data folder unpacked into the folders of the host's profile.
#pragma once

#include "host/base/cstring.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/plot_package.h"

// The profile folder that the registry value names (environment variables expanded, at most
// 520 characters), with a trailing separator; 0 when the value is missing or too long.
PLANDB_API int M_GetProfileFolder(const CString& valueName, CString& folder);
// Unpacks the data folder's package into the folder of the registry value; 1 when every entry
// was written, else 0 and why (and nothing written).
PLANDB_API int M_UnpackPlotFiles(CString valueName, CString packageName, CString& why);

namespace plandb {

// The data folder's package and the folder of the registry value; false and why when either is
// unknown.
PLANDB_API bool plotPackageTarget(const CString& valueName, const CString& packageName,
                                  PlotPackageTarget& target, CString& why);

// The plotter configurations (plotsty.dat, into the folder of PrinterConfigDir) and their paper
// descriptions (plotpmp.dat, into that of PrinterDescDir) installed together or not at all:
// false, and why, when anything was refused; then no file of the profile has changed.
PLANDB_API bool installPlotterPackages(CString& why);

}  // namespace plandb
