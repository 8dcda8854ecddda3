// Block references exploded with their attributes kept as texts.
#pragma once

#include "host/db/objectid.h"

namespace object {

// The block's entities (attribute definitions left out) placed as the reference shows them, and
// its attributes as texts: with choice 1 all of them, with 0 the visible ones, with any other
// none. The reference is erased once something was made; the number of entities made.
int explodeKeepingAttributes(AcDbObjectId reference, int choice);
// One single reference of the same block at every place of a multiple insert, on its layer with
// its scales and rotation, each with copies of its attributes that are not constant moved
// there; the multiple insert stays. The number of references made.
int splitMultipleInsert(AcDbObjectId multiple);
// A multiple insert split, any other reference exploded keeping its attributes by the choice.
int explodeOrSplit(AcDbObjectId reference, int choice);

}  // namespace object
