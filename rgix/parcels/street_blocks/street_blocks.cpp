// Street blocks made from outlines, picked, and linked to the parcels inside them.
#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/opened.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/polygon_tests.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/street_blocks/street_block_values.h"
#include "rgix/parcels/street_blocks/street_blocks_commands.h"

namespace rgix {
namespace {

// Group code 0 compares the entity's DXF name; the closing 0 ends the list.
resbuf* streetBlockFilter() { return acutBuildList(RTDXF0, L"PXAMLAND", 0); }

// A street block's outline as a polygon, with its extents for a quick test first.
struct BlockPolygon {
  // The outline's points, with arcs broken into short steps. While valid is false, holds answers
  // false for every point, so a block without a usable outline gets no parcels.
  AcGePoint2dArray points;
  AcGePoint2d low, high;
  bool valid = false;

  explicit BlockPolygon(const AcdbPxaMLand& block) {
    // The polyline made for this call is owned here and freed on every way out.
    std::unique_ptr<AcDbPolyline> outline(block.M_GetOutPline());
    if (!outline || !M_GetArcPlineVertex(outline.get(), 1.0, points) || points.isEmpty()) return;
    // Starts the extents at a real point; starting from the origin would stretch them for outlines
    // far away from it.
    low = high = points[0];
    for (const AcGePoint2d& p : points) {
      low.set(std::min(low.x, p.x), std::min(low.y, p.y));
      high.set(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    valid = true;
  }
  bool holds(const AcGePoint2d& p) const {
    // The cheap extents test spares most far points the polygon test. Its comparisons are strict:
    // for a square from 0 to 10, the point (10, 5) fails at 10 < 10.
    return valid && p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y &&
           M_PtInPolygon(p, points) > 0;
  }
};

}  // namespace

int createStreetBlock(AcGePoint2dArray points, AcGeDoubleArray bulges,
                      const StreetBlockValues& values) {
  if (points.length() != bulges.length() || points.length() <= 2) return 0;
  AcDbObjectId definition;
  // A missing index block doesn't stop the work: the street block is then made with a null
  // definition id.
  if (!M_InsertDataBlock(L"mland.dwg", L"街区指标", definition)) definition = AcDbObjectId::kNull;
  const CString layer = M_GetLayerText(L"DY-LAND", 1);
  auto block = std::make_unique<AcdbPxaMLand>();
  if (block->setOutpts(points, bulges) != Acad::eOk) return 0;
  writeStreetBlock(*block.get(), values);
  block->setRgixBlockId(definition);
  // Starts without parcels; LinkMLand fills the list later.
  block->setLandIds(AcDbObjectIdArray());
  block->setLayer(layer.GetString(), true, true);
  block->M_CalBasePt();
  AcDbObjectId id;
  // Until the append succeeds the unique_ptr owns the block and deletes it on an early return.
  // Afterwards the drawing owns it, so the pointer is released and the object closed, not deleted.
  if (!M_Append(block.get(), id)) return 0;
  block.release()->close();
  return 1;
}

int selectOneStreetBlock(AcDbObjectId& id) {
  AcDbObjectIdArray ids;
  // Any result but RTNORM, a cancelled pick included, prints the message and leaves id untouched.
  if (pickEntities(kPickStreetBlocks, true, streetBlockFilter(), ids) != RTNORM) {
    acutPrintf(L"\n选定的对象不是街区地块对象(PXAMLAND)!");
    return 0;
  }
  id = ids[0];
  return 1;
}

int selectStreetBlocks(AcDbObjectIdArray& ids) {
  return pickEntities(kPickStreetBlocks, false, streetBlockFilter(), ids) == RTNORM ? 1 : 0;
}

int selectAllStreetBlocks(AcDbObjectIdArray& ids) {
  if (pickEntities(nullptr, false, streetBlockFilter(), ids) == RTNORM) return 1;
  acutPrintf(L"\n图中没有街区地块!");
  return 0;
}

// Reads the parcels' code positions once, then tests them against every block. The two vectors run
// in parallel, so index i means the same parcel in both; a parcel inside two overlapping blocks
// goes to both.
void linkStreetBlocks(const AcDbObjectIdArray& blocks, const AcDbObjectIdArray& lands) {
  std::vector<AcGePoint2d> codePoints;
  std::vector<AcDbObjectId> codeLands;
  for (AcDbObjectId id : lands) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    AcGePoint3d at;
    // A parcel that can't be opened or has no code position is left out of both vectors, which
    // keeps them in step.
    if (!land || land->basept(at) != Acad::eOk) continue;
    codePoints.emplace_back(at.x, at.y);
    codeLands.push_back(id);
  }
  for (AcDbObjectId id : blocks) {
    Opened<AcdbPxaMLand> block(id, AcDb::kForWrite);
    if (!block) continue;
    const BlockPolygon polygon(*block.get());
    AcDbObjectIdArray members;
    for (size_t i = 0; i < codePoints.size(); ++i)
      if (polygon.holds(codePoints[i])) members.append(codeLands[i]);
    // Set even when empty, so a block that no longer holds a parcel loses its old links. The
    // recalculation has to follow the new list.
    block->setLandIds(members);
    block->resetAllData();
  }
}

}  // namespace rgix
