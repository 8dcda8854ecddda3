// Floor blocks: a dot a floor (or the count as a text above 8 floors) in an anonymous block on
// the layer of XG-FLR, with the xdata floor, kind and m_area; and the tally of their areas.
#pragma once

#include <array>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point2d.h"
#include "host/rx/resbuf.h"

namespace object {

// The kinds setbudtyp writes, by its answer.
inline constexpr const wchar_t* kBuildingKinds[] = {L"住宅", L"公建", L"厂房", L"仓库"};
// The kind of an answer: its row of kBuildingKinds, 住宅 outside them.
const wchar_t* buildingKindOf(int answer);

// The centres of the dots of 1 to 8 floors for text height h, in order; none for other counts.
std::vector<AcGePoint2d> floorDots(int floors, double h);

// A floor block of the count at the origin: red, on the layer, floor written; false (nothing
// left) for a count of 0 or less or when it could not be made.
bool makeFloorBlock(int floors, double h, const CString& layer, AcDbObjectId style,
                    ads_name reference);

// What a floor block carries; kind empty when it has none.
struct FloorBlockData {
  CString kind;
  int floors = 0;
  double area = 0;
  CString floorText, areaText;  // floor and m_area as stored, empty when missing
  bool opened = false;          // false: the block could not be read
};
// The xdata of a floor block.
FloorBlockData readFloorBlock(AcDbObjectId id);

// The sums of one kind.
struct KindSums {
  CString kind;
  double base = 0;
  double building = 0;
};
// The tally: at most 20 kinds in the order they first come (no kind counts as 缺省), the rest in
// the totals only.
struct AreaTally {
  std::vector<KindSums> kinds;
  double base = 0;
  double building = 0;
};
AreaTally tallyAreas(const std::vector<FloorBlockData>& blocks);
// The lines areatj prints.
CString tallyText(const AreaTally& tally);

// The rows of the area dialog, a block a row in the given order (blocks that cannot be read left
// out): kind, base area and floors as stored, the building area ("%.2f") and the handle; and the
// two totals.
using FloorRow = std::array<CString, 5>;
struct FloorRows {
  std::vector<FloorRow> rows;
  double base = 0;
  double building = 0;
};
FloorRows floorRows(const std::vector<AcDbObjectId>& blocks);

// The filter of the floor blocks: references on the layer of XG-FLR. The caller frees it.
resbuf* floorBlockFilter();

}  // namespace object
