// What DXFIN and OPEN tell after reading a DXF file.
#pragma once

#include <string>

#include "host/base/status.h"

struct DxfReadReport;

// The drawing's contents first ("plan.dxf: 12 LINE, 3 CIRCLE."), then what was kept as read,
// each fault read past on a line of its own, what was mended, and what was passed over on one
// line; a refused file says why.
void pxaPrintDxfReadReport(const std::wstring& name, Acad::ErrorStatus es,
                           const DxfReadReport& report);
