// The sample landscape: 紫藤廊, a pergola along an arc path; 中心草坪, a green land showing a grass
// picture; 北侧绿带, a green land in the banded pattern; 入口广场, a paving with two holes.
#pragma once

#include "host/db/database.h"

namespace landscape_sample {

// Appends the four to model space; the picture file defines the grass picture (its path kept with
// backslashes, as the system's drawings keep them).
void addAll(AcDbDatabase& db, const wchar_t* picture);

}  // namespace landscape_sample
