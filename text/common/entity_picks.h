// Entities asked for as the module's tools ask for them: one picked, or a selection with the
// tool's own prompt and filter in selection order; and what the tools do to such ids.
#pragma once

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace text {

// Asks for one entity with the prompt: the host's result, the entity's id on RTNORM.
int pickEntity(const wchar_t* prompt, AcDbObjectId& id);
// Asks for a selection (":$" with the prompt and the filter, none for null): the host's result,
// the ids in selection order on RTNORM.
int selectIds(const wchar_t* prompt, const resbuf* filter, AcDbObjectIdArray& ids);
// The id of an entity name (null when it names none).
AcDbObjectId idOfName(const ads_name name);
// Shows the entity highlighted or not.
void setHighlighted(AcDbObjectId id, bool on);
// Erases the entities of the ids (those that open).
void eraseEntities(const AcDbObjectIdArray& ids);

}  // namespace text
