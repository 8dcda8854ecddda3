// The plotter configuration the EPS plotting dialog plots with, installed from the data folder's
// packages when the host's profile lacks it.
#pragma once

#include "host/base/cstring.h"

class AcDbPlotSettings;

namespace pxa {

inline constexpr const wchar_t* kEpsPlotDevice = L"EPS光栅图像.pc3";

// Whether the validator lists the device, case ignored (its lists refreshed first).
bool HasPlotDevice(AcDbPlotSettings* settings, const CString& device);
// Unpacks the data folder's package into the profile folder of the registry value; 1 when every
// file was written.
int InstallPlotterFiles(const CString& valueName, const CString& packageName);
// The device listed, the packages unpacked between attempts; false after five attempts.
bool EnsurePlotDevice(AcDbPlotSettings* settings, const CString& device);

}  // namespace pxa
