// The land-use hatch table HatchColor.dat: one row per land-use code with a predefined pattern,
// its scale and its angle; the built-in rows, the file's bytes and the row a hatch's code takes.
#pragma once

#include <span>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "plandb/helpers/parameter_file.h"

namespace object {

inline constexpr const wchar_t* kHatchTableFile = L"HatchColor.dat";

// One row, its four texts as the file stores them.
struct HatchRow {
  CString code;
  CString pattern;
  CString scale;
  CString angle;
  bool operator==(const HatchRow&) const = default;
};
using HatchRows = std::vector<HatchRow>;

// The 57 built-in rows in their order, scale and angle as "%.2f".
const HatchRows& defaultHatchRows();

// The file's bytes: the row count, then per row its four strings and its own index.
std::vector<BYTE> hatchTableBytes(const HatchRows& rows);
// Loads rows until the first whose trailing index is out of step (false there); the rows read
// before a bad or cut row stay in `rows`.
bool loadHatchRows(CArchive& ar, HatchRows& rows);

// The data folder's table: the rows read up to the first bad one (a damaged file is told on the
// command line); empty and missing when there is no file.
plandb::ParameterFileRead readHatchTableFile(HatchRows& rows);
// Writes the data folder's table through a temporary file: true, or false with why.
bool writeHatchTableFile(const HatchRows& rows, CString& why);

// The row for a land-use code: the last equal to the whole code, else the last equal to its
// first two characters, else the last equal to its first one (case ignored); -1 for none.
int findHatchRow(const HatchRows& rows, const CString& code);
// The land-use code of a hatch layer: its standard key without the "YD-" part.
CString landUseCodeOfLayer(const CString& layer);

}  // namespace object
