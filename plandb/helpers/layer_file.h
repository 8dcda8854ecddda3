// The records of layerParm.dat, the standard layer table: an int32 row count, then per row the
// key, layer name and linetype as archive strings and the colour as a DWORD.
#pragma once

#include <vector>

#include "host/base/archive.h"
#include "host/win/arrays.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/parameter_file.h"

namespace plandb {

inline constexpr const wchar_t* kLayerFile = L"layerParm.dat";

// Appends each whole row as it is read: key, layer name and linetype to `rows`, the colour to
// `colours`; false for a negative count.
PLANDB_API bool loadLayerRecords(CArchive& ar, CStringArray& rows, CDWordArray& colours);
// The file's bytes of rows in that form (three texts a row, one colour a row).
PLANDB_API std::vector<BYTE> layerFileBytes(const CStringArray& rows, const CDWordArray& colours);
// The data folder's file into the emptied lists, the whole rows before any damage kept; nothing
// is told.
PLANDB_API ParameterFileRead readLayerFile(CStringArray& rows, CDWordArray& colours);

}  // namespace plandb
