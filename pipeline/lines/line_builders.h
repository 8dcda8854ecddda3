// Building one power or telecom line from its pole points and the dialog's parameters.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "pipeline/lines/line_draw_parms.h"

namespace pipeline {

// The poles take the terrain's heights as ground when the drawing has terrain points (-1 outside
// it). 1 when the line was appended; one that cannot be appended is deleted.
int M_MakePowerEnt(const CString& layer, AcDbObjectId linetype, AcDbObjectId style, int textFlag,
                   const AcGePoint3dArray& points, AcDbObjectId material,
                   const PoleLineParms& parms);
int M_MakeTelecEnt(const CString& layer, AcDbObjectId linetype, AcDbObjectId style, int textFlag,
                   const AcGePoint3dArray& points, AcDbObjectId material,
                   const PoleLineParms& parms);

}  // namespace pipeline
