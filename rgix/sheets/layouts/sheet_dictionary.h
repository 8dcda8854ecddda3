// Entries of the plan-sheet dictionary of the working drawing's named-object dictionary.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace rgix {

// The id under the key of the named dictionary; 0 when the dictionary or the key is missing.
int findSheetEntry(const CString& dictionary, const CString& key, AcDbObjectId& id);

// The data of the xrecord under the key; an empty chain when there is none.
ResbufChain readSheetXrecord(const CString& dictionary, const CString& key);

}  // namespace rgix
