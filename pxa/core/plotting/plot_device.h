// The plotter configuration the EPS plotting dialog plots with, installed from the data folder's
// packages when the host's profile lacks it.
#pragma once

#include "host/base/cstring.h"

class AcDbPlotSettings;

namespace pxa {

inline constexpr const wchar_t* kEpsPlotDevice = L"EPS光栅图像.pc3";

// Whether the validator lists the device, case ignored (its lists refreshed first).
bool HasPlotDevice(AcDbPlotSettings* settings, const CString& device);
// The device listed, the data folder's packages installed between attempts (both whole, or
// nothing); false after five attempts, and why in `why`.
bool EnsurePlotDevice(AcDbPlotSettings* settings, const CString& device, CString& why);

}  // namespace pxa
