// Statistics of control-index blocks: land area per land-use code, and every index value of the
// blocks as a typed table.
#pragma once

#include <optional>
#include <vector>

#include "host/db/objectid.h"
#include "host/office/table_file.h"
#include "host/win/arrays.h"

namespace rgix {

class CodeTableSums;

// What a block says of its land: the parcel number, the land-use code and the areas in square
// metres (the leading number of each text, 0 when it has none). The floor area is the block's
// 建筑面积, else its plot ratio times its land area, as a parcel computes it; none when the block
// carries neither.
struct BlockAreas {
  CString number, code;
  double land = 0, road = 0, green = 0;
  std::optional<double> building;
};
// 1 when the block is a plain block reference with one of the attributes.
int M_ReadBlockAreas(AcDbObjectId block, BlockAreas& areas);

// Selects control-index blocks and sums their land area per land-use code cut to its first
// character (level 0), its first two (level 1) or kept whole (other levels), after the two
// leading entries that take the road and green areas ("S" and "G" at level 0, else "S1" and
// "G2"); codes met again in another case add to the first spelling. Appends; 1 when a block
// brought a code not yet listed.
int M_SumIndexBlocksByLevel(int level, std::vector<CString>& codes, std::vector<double>& areas);

// Sums the blocks by the data folder's code table, which `sums` has read: each block's land area
// to its code, its road area to the road code and its green area to the green code. 1 when a
// block was read.
int M_SumBlocksByCodeTable(const AcDbObjectIdArray& blocks, CodeTableSums& sums);

// Sums the blocks' building floor areas by the data folder's code table, which `sums` has read:
// each block's floor area, in whole square metres, to its code and up the table. 1 when a block
// was read and each block read gave its floor area; else 0 with why (the parcels whose blocks
// give none) when a block read.
int M_SumBuildingByCodeTable(const AcDbObjectIdArray& blocks, CodeTableSums& sums, CString& why);

// Land area per land-use code in character-code order (a code met again in another case adds to
// the first spelling), with the sums of green, road and all areas; square metres.
struct CodeAreas {
  std::vector<CString> codes;
  std::vector<double> areas;
  double green = 0, road = 0, total = 0;
};
// 1 when a block was read.
int M_SumAreasByCode(const AcDbObjectIdArray& blocks, CodeAreas& sums);

// The most columns of the index table.
inline constexpr int kIndexTableColumns = 50;
// The index table of the blocks: the first block's tags as columns (at most 50, the captions it
// has in caption order first), numbers in the numeric captions' columns, one row per block that
// reads, rows in the order of their texts. 1 when the first block has tags.
int M_MakeIndexTable(const AcDbObjectIdArray& blocks, CStringArray& columns,
                     std::vector<TableRow>& rows);

}  // namespace rgix
