// The draw order by layer: orderParm.dat of the data folder (an int32 count, then the layer
// names, bottom first), the built-in default order of standard keys, and the order applied to
// the drawing.
#pragma once

#include <span>
#include <vector>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/base/wintypes.h"
#include "plandb/helpers/parameter_file.h"

namespace layer {

inline constexpr const wchar_t* kOrderFile = L"orderParm.dat";

// orderParm.dat of the current data folder ("" while the installation folder is unknown).
CString orderFilePath();
// The names of the file, or none when it is missing or damaged (then kept as
// orderParm.dat.damaged); nothing is told.
plandb::ParameterFileRead loadLayerOrder(const CString& path, std::vector<CString>& names);
// The count, then the names.
bool loadLayerOrderRecords(CArchive& ar, std::vector<CString>& names);
std::vector<BYTE> layerOrderBytes(const std::vector<CString>& names);
// Writes the file whole through a temporary file; false, and why, when it cannot be written.
bool saveLayerOrder(const CString& path, const std::vector<CString>& names, CString& why);

// The 83 standard keys of the default order, lowest first.
std::span<const wchar_t* const> defaultOrderKeys();

// Erases the drawing's texts and multiline texts that hold nothing but blanks.
void EraseEmptyTexts();
// Brings each named layer's entities to the front in turn (through the draw order's interface,
// as DRAWORDER Front), so the last lies on top; stops at a user break. Then regenerates.
void applyLayerOrder(const std::vector<CString>& names);

}  // namespace layer
