// Blocks of the library drawings in the data folder, brought into the working drawing by name.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "plandb/helpers/export.h"

// The block `block` of the working drawing; when the drawing lacks it, the block of that name is
// copied from the library drawing "<data folder><library>.dwg" into the drawing under the same
// name. 1 with its id; 0 (the id untouched) without a working drawing, when the library drawing
// does not read or lacks the block.
PLANDB_API int M_GetLibBlock(CString library, CString block, AcDbObjectId& id);

namespace plandb {
// As M_GetLibBlock with the library drawing named by its full path.
PLANDB_API int libraryBlockFrom(const CString& libraryPath, const CString& block, AcDbObjectId& id);
}  // namespace plandb
