// Temporary entities that an entity makes to draw itself, drawn as parts of it: on the entity's
// own layer, whatever the current layer that their database defaults gave them.
#pragma once

#include "host/db/entity.h"
#include "host/gi/draw.h"

namespace plandb {

// Puts the part on the owner's layer, so that what the part leaves to its layer (colour,
// linetype, lineweight, on and off) follows the owner; nothing when the owner has no layer.
void takeOwnerLayer(AcDbEntity& part, const AcDbEntity& owner);

// Draws the part inside the owner's drawing, on the owner's layer. What the part leaves to its
// block takes the owner's traits, as the host draws every nested entity.
void drawAsPart(AcGiCommonDraw* draw, AcDbEntity& part, const AcDbEntity& owner);

}  // namespace plandb
