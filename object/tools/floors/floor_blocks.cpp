/*
 * Draws a floor count as an anonymous block, reads back the data attached to such blocks and adds
 * up their areas. makeFloorBlock writes only the count; kind and area are attached elsewhere, so
 * readFloorBlock must cope with either missing. Its result feeds both tallyAreas, which groups by
 * kind for the printed text, and floorRows, which keeps one row a block. Both take the building
 * area as floors times base area, so their totals agree for the same readable blocks.
 */
#include "object/tools/floors/floor_blocks.h"

#include <cstdlib>
#include <iterator>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/ge/pi.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/shared_helpers/anon_blocks.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Also the number of rows in kDotOffsets; a higher count is drawn as a number.
constexpr int kMostDots = 8;
constexpr size_t kMostKinds = 20;
constexpr const wchar_t* kNoKind = L"缺省";

// The dots' offsets from the base point in text heights, in the order they are added.
constexpr double kDotOffsets[kMostDots][2] = {{0, 0},      {-0.5, 0},     {0, -0.75},
                                              {-0.5, -0.75}, {-1, 0},     {-1, -0.75},
                                              {-1.5, 0},   {-1.5, -0.75}};

// Appends the new entity's name to the set (made with the first).
void collect(const ads_name name, ads_name set) {
  // The second half of a set's name is 0 until a set exists. The first call has to create it,
  // since later calls add to the set they are given.
  if (set[1] == 0)
    acedSSAdd(name, nullptr, set);
  else
    acedSSAdd(name, set, set);
}

}  // namespace

const wchar_t* buildingKindOf(int answer) {
  return answer >= 0 && answer < static_cast<int>(std::size(kBuildingKinds))
             ? kBuildingKinds[answer]
             : kBuildingKinds[0];
}

std::vector<AcGePoint2d> floorDots(int floors, double h) {
  std::vector<AcGePoint2d> dots;
  if (floors < 1 || floors > kMostDots) return dots;
  // The offsets scale with the text height: for h = 2 the fifth dot, {-1, 0}, lies at (-2, 0).
  for (int k = 0; k < floors; ++k) dots.emplace_back(kDotOffsets[k][0] * h, kDotOffsets[k][1] * h);
  return dots;
}

bool makeFloorBlock(int floors, double h, const CString& layer, AcDbObjectId style,
                    ads_name reference) {
  if (floors <= 0) return false;
  SelectionSetGuard parts;
  ads_name made;
  // Above 8 floors floorDots returns nothing, so the block holds either the text or the dots,
  // never both.
  if (floors > kMostDots) {
    CString count;
    count.Format(L"%d", floors);
    const ads_point origin = {0, 0, 0};
    if (M_MakText(origin, count, style, layer, h, made)) collect(made, parts.name());
  }
  AcCmColor byBlock;
  // Index 0 is ByBlock: the dots take the colour of the reference, so the red set below, or a
  // later ByLayer, shows without touching the block's content.
  byBlock.setColorIndex(0);
  for (const AcGePoint2d& c : floorDots(floors, h)) {
    // The two ends lie 0.05 h either side of the dot's centre, so for h = 2 they are at 0.1 left
    // and right of it.
    if (M_MakeArcPline(layer, byBlock, AcGePoint3d(c.x - 0.05 * h, c.y, 0),
                       AcGePoint3d(c.x + 0.05 * h, c.y, 0), kPi, 0.1 * h, 1, made))
      collect(made, parts.name());
  }
  // Still no set means that no part could be made, and an empty block is not wanted.
  if (parts.name()[1] == 0) return false;
  if (!M_EntsToAnonBlock(parts.name(), AcGePoint3d(0, 0, 0), reference)) return false;
  M_SetObjLayer(reference, layer);
  M_SetObjColor(reference, 1);
  CString count;
  count.Format(L"%d", floors);
  return M_AddEntXdata(reference, L"floor", count) == 1;
}

FloorBlockData readFloorBlock(AcDbObjectId id) {
  FloorBlockData data;
  Opened<AcDbEntity> block(id, AcDb::kForRead);
  if (!block) return data;
  data.opened = true;
  // The number is taken from the text's leading digits; text that does not start with a number
  // gives 0. The text itself is kept for the dialog.
  if (M_GetXdata(block.get(), L"floor", data.floorText))
    data.floors = std::wcstol(data.floorText, nullptr, 10);
  if (M_GetXdata(block.get(), L"m_area", data.areaText))
    data.area = std::wcstod(data.areaText, nullptr);
  M_GetXdata(block.get(), L"kind", data.kind);
  return data;
}

AreaTally tallyAreas(const std::vector<FloorBlockData>& blocks) {
  AreaTally tally;
  for (const FloorBlockData& b : blocks) {
    // Blocks without a kind share one sum with blocks whose stored kind is 缺省.
    const CString kind = b.kind.IsEmpty() ? CString(kNoKind) : b.kind;
    const double building = b.floors * b.area;
    // The totals are raised before the kind is looked up, so a block whose kind finds no room
    // still counts in them.
    tally.base += b.area;
    tally.building += building;
    // Looked up afresh for each block: adding a kind may move the vector's elements, and a pointer
    // kept from before would dangle.
    KindSums* sums = nullptr;
    for (KindSums& k : tally.kinds)
      if (k.kind == kind) sums = &k;
    if (!sums && tally.kinds.size() < kMostKinds) sums = &tally.kinds.emplace_back(KindSums{kind});
    if (!sums) continue;
    sums->base += b.area;
    sums->building += building;
  }
  return tally;
}

CString tallyText(const AreaTally& tally) {
  CString text, line;
  for (const KindSums& k : tally.kinds) {
    line.Format(L"\n\"%s\":基底面积:%.2f,建筑面积:%.2f", k.kind.GetString(), k.base, k.building);
    text += line;
  }
  line.Format(L"\n总基底面积:%.2f, 总建筑面积:%.2f", tally.base, tally.building);
  return text + line;
}

FloorRows floorRows(const std::vector<AcDbObjectId>& blocks) {
  FloorRows listed;
  for (AcDbObjectId id : blocks) {
    const FloorBlockData b = readFloorBlock(id);
    if (!b.opened) continue;
    const double building = b.floors * b.area;
    CString shown;
    shown.Format(L"%.2f", building);
    // Kind, area and floors are shown as stored: an area of "120" stays "120", and a missing kind
    // is an empty cell, not 缺省.
    listed.rows.push_back({b.kind, b.areaText, b.floorText, shown, id.handle().text().c_str()});
    listed.base += b.area;
    listed.building += building;
  }
  return listed;
}

resbuf* floorBlockFilter() {
  // Code 0 is the entity type and 8 the layer; the -4 pairs bracket the two conditions so that
  // both must hold.
  return roadFilter({{-4, L"<AND"},
                     {0, L"insert"},
                     {8, M_GetLayerText(L"XG-FLR", 0)},
                     {-4, L"AND>"}});
}

}  // namespace object
