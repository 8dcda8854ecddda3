// Field-set files of the data folder: a table's title and its columns, each a caption and the
// decimal number of its source column in a parcel row. Archive strings: the title, an int32
// count, then the caption and number of each column.
#pragma once

#include "host/base/cstring.h"
#include "host/win/arrays.h"

namespace rgix {

// Reads the data folder's file: 1 with the title and the caption and number of each column
// appended to `pairs` alternately. 0 when there is no such file (then `why`, when given, says
// why); a file whose count does not fit its bytes prints why and gives 0. Title and pairs are
// left alone unless the file was read whole.
int M_ReadFieldSet(CString fileName, CString& title, CStringArray& pairs, CString* why = nullptr);
// Writes the file whole through a temporary file: 1 when written.
int M_WriteFieldSet(CString fileName, const CString& title, const CStringArray& pairs);

}  // namespace rgix
