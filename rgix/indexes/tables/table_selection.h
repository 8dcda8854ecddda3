// Selections of the table commands: entities of the types a filter names.
#pragma once

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace rgix {

// The ids the user selects with the prompt among entities passing `filter` (one pick when
// `single`); empty on cancel or nothing selected.
AcDbObjectIdArray SelectFiltered(const wchar_t* prompt, const resbuf* filter, bool single = false);
// The same for entities of one DXF type.
AcDbObjectIdArray SelectOfType(const wchar_t* type, const wchar_t* prompt, bool single = false);

}  // namespace rgix
