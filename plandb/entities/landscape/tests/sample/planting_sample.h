// The sample shrub areas: 月季丛, an area with an arc and a hole drawn with its shadow, gradient,
// pattern and outlines, raised as a block in 3D; 杜鹃丛, a round area carrying a stored mesh of a
// low mound; 草花带, a strip showing a picture; 景石, a 3D face mesh of a pyramid; and a row of
// trees: 香樟 showing its picture, 银杏 and 垂柳 with two and four billboards, 雪松 with a crown
// outline and a billboard turned to the view, and 桂花 with face models and an outline polyline.
#pragma once

#include "host/db/database.h"

namespace planting_sample {

// Appends them to model space (the working drawing must be `db`, for their materials); the
// picture files define the strip's and the crown's pictures.
void addAll(AcDbDatabase& db, const wchar_t* picture, const wchar_t* treePicture);

}  // namespace planting_sample
