// The sample water surfaces: 镜湖, a lake with two islands and arcs showing a water picture;
// 荷塘, a pond with one island drawn in plan with a gradient, a pattern inside its inner lines
// and thick outlines.
#pragma once

#include "host/db/database.h"

namespace water_sample {

// Appends the two to model space (the working drawing must be `db`, for their materials); the
// picture file defines the water picture.
void addAll(AcDbDatabase& db, const wchar_t* picture);

}  // namespace water_sample
