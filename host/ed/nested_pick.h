// What a pick meets inside an entity: the database entities that it draws within itself.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/ed/ssgeometry.h"

// The entities under the pick, from the picked entity (first) down to the innermost database
// entity that it draws, through block references and through entities that draw others, there
// where the pick meets what is drawn on top; the picked entity alone when the pick meets nothing
// of another entity inside it. A clip of the drawing hides what lies outside it from the pick.
std::vector<AcDbObjectId> pxaNestedPickPath(AcDbDatabase* db, AcDbObjectId picked,
                                            const PxaPickBox& pick);
