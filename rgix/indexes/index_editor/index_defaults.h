// rgix.dat: the default control indexes per land use, 47 rows of nine texts; and the filler of a
// dialog's grid from a flat text list.
#pragma once

#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "plandb/helpers/parameter_file.h"

class CDialog;

namespace rgix {

inline constexpr const wchar_t* kIndexDefaults = L"rgix.dat";
inline constexpr int kIndexDefaultRows = 47;
inline constexpr int kIndexDefaultColumns = 9;
// The child window number of a dialog's grid.
inline constexpr int kDialogGrid = 100;
// The text format of a grid cell: centred on one line, cut with an ellipsis.
inline constexpr UINT kGridCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// Mode 1 writes the list to rgix.dat whole (a failed write leaves the old file); any other mode
// reads the file into the emptied list. 1 on success; 0 when the file cannot be opened or written,
// or is damaged (then kept as rgix.dat.damaged, the list left empty); why says why.
int ReadWriteIndexDefaults(CDialog* dialog, CStringArray& list, int mode, CString* why = nullptr);
// The file at `path` into the emptied list, all of it or nothing; nothing is told.
plandb::ParameterFileRead readIndexDefaults(const CString& path, CStringArray& list);
// The file's records: the count, then the texts.
bool loadIndexDefaults(CArchive& ar, CStringArray& list);
std::vector<BYTE> indexDefaultsBytes(const CStringArray& list);
// Fills the dialog's grid below its heading row, row after row; nothing when the dialog has no
// grid or the list's size is not (rows - 1) x columns.
void FillGridFromArray(CDialog* dialog, const CStringArray& list);

}  // namespace rgix
