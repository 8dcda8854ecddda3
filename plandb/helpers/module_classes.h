// Classes of the enabler's table that a module builds itself: registered from their row of the
// table, with the module's descriptor slot and pseudo-constructor.
#pragma once

#include "host/rx/rxclass.h"
#include "plandb/helpers/export.h"

// Registers the row named `name` (nothing for a name the table lacks) and builds the class
// hierarchy; deleting takes the descriptor out again.
PLANDB_API void M_RegisterModuleClass(const wchar_t* name, AcRxClass** desc,
                                      AcRxPseudoConstructor create);
PLANDB_API void M_DeleteModuleClass(const wchar_t* name, AcRxClass** desc);
