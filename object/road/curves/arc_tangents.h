// The tangent lines of arcs: from each end to where the two tangents meet.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/circarc3d.h"

namespace object {

// Lines from the arc's start and then its end to the meeting point of its end tangents, on the
// layer, each with IsExtend "1": 1 when both were appended; nothing when the tangents do not meet.
int M_MakeTangentLines(const AcGeCircArc3d& arc, const CString& layer);
// The tangent lines of an arc, or of every arc segment of a polyline but the closing one: 1 when
// at least one pair was drawn.
int M_MakeArcTangents(AcDbObjectId entity);

}  // namespace object
