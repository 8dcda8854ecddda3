// Texts, circles, ellipses and block references scaled about their own base points.
#pragma once

#include "host/db/entity.h"
#include "host/db/objectid.h"

class AcDbBlockReference;

namespace object {

// The reference's scale factors times the factor, and each non-constant attribute's height times
// it, its position and alignment point moved from the insertion point by it.
void M_ScaleBlockRef(AcDbBlockReference* reference, double factor);

// A circle's radius, a single-line text's height, an ellipse's major axis or a block reference
// (M_ScaleBlockRef) times the factor; the entity open for writing. Others stay as they are.
void scaleAboutBase(AcDbEntity* entity, double factor);

}  // namespace object
