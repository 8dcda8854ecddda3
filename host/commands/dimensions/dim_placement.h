// What the dimension commands share: the picks of curves, the dimension line's place with its
// Text and Angle options, and appending the new dimension.
#pragma once

#include "host/db/dimension.h"
#include "host/rx/resbuf.h"

namespace hostcmd {

// The centre and radius of a circle or arc picked with `prompt`; false when none was picked.
bool pickCircle(const wchar_t* prompt, AcGePoint3d& center, double& radius,
                AcDbObjectId* picked = nullptr);
// Asks where the dimension line goes (`prompt`, its keywords `keywords` besides "Text Angle");
// Text and Angle are answered on the dimension. Gives RTNORM with the point, RTKWORD with the
// keyword in `keyword`, or what ended the question.
int askDimensionPlace(AcDbDimension* dimension, const wchar_t* prompt, const wchar_t* keywords,
                      ads_point place, wchar_t (&keyword)[32]);
// Gives the dimension the drawing's defaults, appends it to the current space and prints its
// text as "Dimension text = ..."; the dimension is freed when it cannot be added.
void appendDimension(AcDbDimension* dimension);

}  // namespace hostcmd
