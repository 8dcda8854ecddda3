// What DXFIN and OPEN tell after reading a DXF file.
#pragma once

#include <string>

#include "host/base/status.h"

struct DxfReadReport;

// The drawing's contents first ("plan.dxf: 12 LINE, 3 CIRCLE."), then what was passed over, on
// one line; a refused file says why.
void pxaPrintDxfReadReport(const std::wstring& name, Acad::ErrorStatus es,
                           const DxfReadReport& report);
