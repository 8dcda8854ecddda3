// HatchColor.dat: the built-in rows, the archive of rows with their indexes, the row look-up.
#include "object/tools/land_use/hatch_table.h"

#include "host/base/file.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registry_folders.h"

namespace object {
namespace {

// A built-in row with its numbers as numbers; defaultHatchRows turns them into the file's texts.
// The angle is in degrees.
struct DefaultHatchRow {
  const wchar_t* code;
  const wchar_t* pattern;
  double scale;
  double angle;
};

// The built-in rows in their order.
// clang-format off
constexpr DefaultHatchRow kDefaultHatchRows[] = {
    {L"R", L"NET", 50, 45},        {L"R1", L"LINE", 50, 45},      {L"R2", L"NET", 50, 45},
    {L"R22", L"PLAST", 3.5, 0},    {L"R3", L"NET", 50, 45},       {L"R4", L"NET", 50, 45},
    {L"C", L"NET3", 50, 0},        {L"C1", L"ZIGZAG", 50, 0},     {L"C2", L"NET3", 50, 0},
    {L"C3", L"CORK", 50, 0},       {L"C4", L"GRATE", 75, 0},      {L"C5", L"EARTH", 50, 0},
    {L"C6", L"ANSI33", 50, 0},     {L"C7", L"ANGLE", 50, 0},      {L"C9", L"BOX", 20, 0},
    {L"M", L"PLASTI", 50, 45},     {L"M1", L"PLASTI", 50, 45},    {L"M2", L"PLASTI", 50, 315},
    {L"M3", L"PLASTI", 30, 315},
    {L"W", L"ANSI38", 50, 0},      {L"W1", L"ANSI38", 50, 0},     {L"W2", L"ANSI38", 50, 45},
    {L"W3", L"ANSI38", 50, 90},    {L"T", L"AR-B816", 2, 0},      {L"T1", L"AR-B816", 2, 0},
    {L"T2", L"AR-B816", 2, 45},    {L"T3", L"AR-B816", 2, 135},   {L"T4", L"AR-B816", 2, 90},
    {L"T5", L"AR-B816", 2, 90},    {L"S", L"AR-HBONE", 2, 0},     {L"S1", L"AR-HBONE", 2, 45},
    {L"S2", L"AR-HBONE", 2, 0},    {L"S3", L"AR-HBONE", 2, 90},   {L"U", L"TRIANG", 35, 0},
    {L"U1", L"TRIANG", 35, 0},     {L"U2", L"TRIANG", 35, 0},     {L"U3", L"TRIANG", 35, 0},
    {L"U4", L"TRIANG", 35, 0},
    {L"U5", L"TRIANG", 35, 0},     {L"U6", L"TRIANG", 35, 0},     {L"U9", L"TRIANG", 35, 0},
    {L"G", L"CROSS", 48, 0},       {L"G1", L"CROSS", 48, 0},      {L"G2", L"BRASS", 48, 0},
    {L"D", L"STARS", 50, 0},       {L"D1", L"STARS", 50, 0},      {L"D2", L"HEX", 50, 0},
    {L"D3", L"SQUARE", 50, 0},     {L"E", L"MUDST", 30, 0},       {L"E1", L"DASH", 50, 0},
    {L"E2", L"MUDST", 30, 0},      {L"E3", L"AR-PARQ1", 2, 0},    {L"E4", L"AR-RROOF", 12, 0},
    {L"E5", L"MUDST", 30, 0},      {L"E6", L"STEEL", 50, 0},      {L"E7", L"GRAVEL", 30, 0},
    {L"E8", L"MUDST", 30, 0}};
// clang-format on
static_assert(std::size(kDefaultHatchRows) == 57);

// 3.5 becomes "3.50", the form the row editor also gives to an edited scale or angle.
CString twoPlacesText(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// The last row whose code equals `code` (case ignored); -1 for none or an empty code.
int lastRowOf(const HatchRows& rows, const CString& code) {
  if (code.IsEmpty()) return -1;
  // Searched from the end, so a later row overrides an earlier one with the same code.
  for (int i = int(rows.size()) - 1; i >= 0; --i)
    if (rows[i].code.CompareNoCase(code) == 0) return i;
  return -1;
}

}  // namespace

const HatchRows& defaultHatchRows() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const HatchRows rows = [] {
    HatchRows made;
    for (const DefaultHatchRow& row : kDefaultHatchRows)
      made.push_back({row.code, row.pattern, twoPlacesText(row.scale), twoPlacesText(row.angle)});
    return made;
  }();
  return rows;
}

std::vector<BYTE> hatchTableBytes(const HatchRows& rows) {
  CMemFile memory;
  {
    // The write order must match the read order in loadHatchRows. The index closes each row as a
    // check: two rows are stored as 2, four texts, 0, four texts, 1.
    CArchive ar(&memory, CArchive::store);
    ar << int(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
      ar << rows[i].code << rows[i].pattern << rows[i].scale << rows[i].angle << int(i);
    // The archive buffers what it is given; it has to be closed before the bytes are taken from
    // memory.
    ar.Close();
  }
  return memory.bytes();
}

// Appends to `rows` without clearing it; readHatchTableFile does that first.
bool loadHatchRows(CArchive& ar, HatchRows& rows) {
  int count = 0;
  ar >> count;
  // Testing the archive on each turn ends the loop at the end of a short file, however large the
  // stored count. A count of zero or less loads no rows.
  for (int i = 0; ar.ok() && i < count; ++i) {
    HatchRow row;
    int index = -1;
    ar >> row.code >> row.pattern >> row.scale >> row.angle >> index;
    // Checked before the row is added, so a row that fails is left out: with the indexes 0, 1, 3
    // the first two rows stay and the result is false.
    if (!ar.ok() || index != i) return false;
    rows.push_back(row);
  }
  return ar.ok();
}

plandb::ParameterFileRead readHatchTableFile(HatchRows& rows) {
  rows.clear();
  const plandb::ParameterFileRead read =
      plandb::readDataFolderFile(kHatchTableFile, [&](CArchive& ar) {
        return loadHatchRows(ar, rows);
      });
  plandb::tellDamage(read);
  return read;
}

bool writeHatchTableFile(const HatchRows& rows, CString& why) {
  CString folder;
  // Without a data folder nothing is written and `why` says so.
  if (!M_GetPxaDataDir(folder)) {
    why = CString(kHatchTableFile) + L": 没有数据目录";
    return false;
  }
  // The name is joined on directly, so the folder has to come with its closing separator.
  const CString path = folder + kHatchTableFile;
  if (plandb::writeParameterFile(path, hatchTableBytes(rows), why)) return true;
  why = M_FileReason(path, why);
  return false;
}

int findHatchRow(const HatchRows& rows, const CString& code) {
  // With the built-in rows "R21" has no row of its own and takes that of "R2", while "C8" falls
  // back to "C".
  for (int length : {code.GetLength(), 2, 1}) {
    // Skips prefixes longer than the code. An empty code is thus tried once, as a whole, and gives
    // -1.
    if (length > code.GetLength()) continue;
    const int row = lastRowOf(rows, code.Left(length));
    if (row >= 0) return row;
  }
  return -1;
}

// Cuts three characters by position without comparing them: "YD-R21" gives "R21", and "YD-" gives
// an empty code, for which findHatchRow returns -1.
CString landUseCodeOfLayer(const CString& layer) { return M_GetOldLayerText(layer).Mid(3); }

}  // namespace object
