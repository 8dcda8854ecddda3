// The built-in land-use code trees, one per code standard, that the code editor loads as its
// defaults; the build also files them as each data folder's LandCode.dat.
#pragma once

#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "plandb/helpers/land_codes/land_codes.h"

namespace rgix {

// A row of a tree: its level (0 at the top) and its 19 columns as the editor holds them, the
// numbers as texts ("%.3f", the statistics category "%d").
struct LandCodeRow {
  int level = 0;
  std::vector<CString> columns;
};

// The data folder of a code standard as M_GetLandCodeType gives it: "Code1990" for 1,
// "Village" for 2, else "Code2011".
const wchar_t* codeStandardFolder(int codeType);

// The rows of one section ("[Code2011]" and the like) of a tree table: a line holds the level
// and the 19 columns separated by tabs; '#' lines and empty lines are skipped. False, and the
// line, when a row of the section has another number of fields.
bool readLandCodeRows(std::string_view table, const wchar_t* section,
                      std::vector<LandCodeRow>& rows, CString& error);

// The compiled-in tree of a code standard, as rows.
std::vector<LandCodeRow> defaultLandCodeRows(int codeType);

// The tree of rows given with levels: a row of level L > 0 becomes the last child of the latest
// row of level L - 1 (a level beyond the deepest open row counts as one below it); a row has
// children exactly when the next row is one level deeper.
std::vector<plandb::LandCodeNode> landCodeTree(const std::vector<LandCodeRow>& rows);

}  // namespace rgix
