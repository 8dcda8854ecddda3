// RoadParm.dat and RoadcutPm.dat: the two junction options as int32, then the 196 cells as bytes;
// and the built-in table both start from.
#include "host/base/file.h"
#include "object/road/parameters/road_parm.h"

namespace object {
namespace {

// The built-in lower triangle, row by row: row r has r + 1 values.
// clang-format off
constexpr BYTE kDefaultRows[] = {
    6,
    6,  6,
    6,  6,  6,
    6,  9,  9,  12,
    9,  9,  12, 15, 15,
    9,  9,  12, 15, 15, 15,
    12, 12, 15, 15, 15, 18, 18,
    12, 12, 15, 15, 18, 18, 18, 20,
    15, 15, 15, 15, 18, 18, 20, 20, 20,
    15, 15, 15, 18, 18, 20, 20, 25, 25, 25,
    15, 15, 18, 18, 18, 20, 20, 25, 25, 25, 25,
    15, 15, 18, 18, 20, 20, 25, 25, 25, 25, 30, 30,
    15, 15, 18, 20, 20, 20, 25, 25, 25, 30, 30, 30, 30,
    15, 15, 18, 20, 20, 25, 25, 25, 30, 30, 30, 30, 30, 35};
// clang-format on
static_assert(sizeof(kDefaultRows) == kWidthClasses * (kWidthClasses + 1) / 2);

std::vector<BYTE> bytesOf(CMemFile& memory) { return memory.bytes(); }

// One byte per cell and no count in front, so the file's length depends on kTableCells alone.
void storeCells(CArchive& ar, const RoadTableCells& cells) {
  for (BYTE cell : cells) ar << cell;
}

bool loadCells(CArchive& ar, RoadTableCells& cells) {
  for (BYTE& cell : cells) ar >> cell;
  // One check after the loop covers all the reads. On false some cells may already be overwritten.
  return ar.ok();
}

}  // namespace

// Spreads the packed triangle over the full square once, on the first call, and leaves 0 above the
// diagonal. Row 3 starts after 1 + 2 + 3 values, so its last one, 12, is taken from position 9 and
// lands in cell 3 * 14 + 3 = 45.
const RoadTableCells& defaultRoadTable() {
  static const RoadTableCells table = [] {
    RoadTableCells cells{};
    int next = 0;
    for (int row = 0; row < kWidthClasses; ++row)
      for (int column = 0; column <= row; ++column)
        cells[row * kWidthClasses + column] = kDefaultRows[next++];
    return cells;
  }();
  return table;
}

// Two options of 4 bytes and 196 cells make 204 bytes. The order of writing must match
// loadRoadParm.
std::vector<BYTE> roadParmBytes(const RoadParmFile& file) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << file.junctionKind << file.angleInfluence;
    storeCells(ar, file.cells);
    // Closing passes on what the archive still buffers, so it has to come before the bytes are
    // taken from the memory file.
    ar.Close();
  }
  return bytesOf(memory);
}

std::vector<BYTE> roadCutBytes(const RoadTableCells& cells) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    storeCells(ar, cells);
    ar.Close();
  }
  return bytesOf(memory);
}

bool loadRoadParm(CArchive& ar, RoadParmFile& file) {
  ar >> file.junctionKind >> file.angleInfluence;
  // The cells are not tried when the options could not be read.
  return ar.ok() && loadCells(ar, file.cells);
}

bool loadRoadCut(CArchive& ar, RoadTableCells& cells) { return loadCells(ar, cells); }

}  // namespace object
