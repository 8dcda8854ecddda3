// The sample shrub areas: 月季丛, an area with an arc and a hole drawn with its shadow, gradient,
// pattern and outlines, raised as a block in 3D; 杜鹃丛, a round area carrying a stored mesh of a
// low mound; 草花带, a strip showing a picture; and 景石, a 3D face mesh of a pyramid.
#pragma once

#include "host/db/database.h"

namespace planting_sample {

// Appends them to model space (the working drawing must be `db`, for their materials); the
// picture file defines the strip's picture.
void addAll(AcDbDatabase& db, const wchar_t* picture);

}  // namespace planting_sample
