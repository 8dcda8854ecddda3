// TuzeLayer.dat: per layer, whether the road, land, text and position viewports of a sheet hide
// it. An archive of a 32-bit row count, a 32-bit column count and the rows' strings in order.
#pragma once

#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/win/arrays.h"
#include "plandb/helpers/parameter_file.h"

namespace rgix {

inline constexpr const wchar_t* kTuzeLayerFile = L"TuzeLayer.dat";
// Columns: the layer name, then the state in the road, land, text and position viewports.
inline constexpr int kTuzeLayerColumns = 5;
// The state that freezes a layer in a viewport kind.
inline constexpr const wchar_t* kHiddenState = L"隐藏";
// The viewport kinds of the state columns: road, land, text and position.
inline constexpr int kViewportKinds = kTuzeLayerColumns - 1;

// Every string of the file, row after row, and the column count, all set only when the file was
// read whole (a damaged one is kept as NAME.damaged); nothing is told.
plandb::ParameterFileRead readTuzeLayerFile(const CString& path, CStringArray& cells,
                                            int& columns);
// The counts R and C, then R times C strings; false for a negative count or one the bytes cannot
// hold.
bool loadTuzeLayerRecords(CArchive& ar, CStringArray& cells, int& columns);
// Appends to each kind's list the names of the rows whose state there is kHiddenState (case
// ignored), in row order; the number of names appended, 0 when the cells are not rows of
// kTuzeLayerColumns.
int hiddenLayerNames(const CStringArray& cells, int columns, CStringArray (&lists)[kViewportKinds]);
// The file's bytes: the rows the cells fill, the column count, then the cells.
std::vector<BYTE> tuzeLayerFileBytes(const CStringArray& cells, int columns);
// Writes the rows (each kTuzeLayerColumns strings) whole; 1 when written, else 0 and why.
int writeTuzeLayerFile(const CString& path, const CStringArray& cells, std::wstring& why);

}  // namespace rgix
