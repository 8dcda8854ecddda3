// The text writers: a single-line text as one point feature, a multiline text as one point per
// line of its exploded texts.
#pragma once

#include "gisexport/planning/classes/kind_target.h"
#include "host/db/mtext.h"
#include "host/db/text.h"

namespace gisexport::planning {

// A single-line or multiline text; anything else gives 0.
int OutTextEntity(const KindTarget& target, AcDbObjectId entity);
// One point at the text's position with its text attributes, angle in degrees.
int OutText(const KindTarget& target, const AcDbText* text);
// The single-line texts of the exploded multiline text, each with its own attributes; the pieces
// are deleted.
int OutMText(const KindTarget& target, const AcDbMText* mtext);
// The single-line texts among the entity's exploded pieces, each through OutText.
int OutTextPieces(const KindTarget& target, const AcDbEntity* entity);

}  // namespace gisexport::planning
