// A folder's drawings defined as blocks of the current drawing, each optionally placed at the
// origin.
#pragma once

#include "host/base/cstring.h"

namespace vexo {

// Defines every drawing ("*.dwg", any letter case) of the folder, then, when `recurse` is exactly
// 1, those of its subfolders; names beginning with "." are left out. A drawing that cannot be
// read is skipped.
void InsertFolderDrawings(const CString& folder, int recurse, int show);
// Defines the drawing as the block named by the file name less its last four characters and,
// when `show` is not 0, places a reference of it at the origin.
void InsertDrawingAsBlock(const CString& folder, const CString& fileName, int show);

}  // namespace vexo
