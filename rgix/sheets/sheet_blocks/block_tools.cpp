// Tools on plan-sheet blocks once made: a new scale, content on or off, and conversion into
// ordinary clipped block references.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_memory.h"
#include "rgix/sheets/sheet_blocks/vport_selection.h"
#include "rgix/sheets/sheet_tools/vport_blocks.h"

namespace rgix {

// Changes the scale while the block keeps its size and lower left corner on the sheet. The window
// shrinks or grows about its centre by old scale over new: going from 1 to 2, a window from 0 to
// 100 becomes 25 to 75, and 50 wide at scale 2 again covers 100.
void CPxaVport::ChgPxaVportSc() {
  AcDbObjectIdArray ids;
  if (pickPxaVports(true, ids) != RTNORM) return;
  Opened<AcdbPxaVport> block(ids[0], AcDb::kForWrite);
  if (!block) return;
  const AcGeScale3d s = block->scaleFactors();
  AcGePoint3d min, max;
  block->minPt(min);
  block->maxPt(max);
  const AcGePoint3d c((min.x + max.x) / 2, (min.y + max.y) / 2, 0);
  // Has to be taken before scale and window change, as it is the sheet point the block is moved
  // back to at the end.
  const AcGePoint3d lowerLeft = AcGePoint3d(min).transformBy(block->blockTransform());
  double u = s.sx;
  // u divides in rescaled, so zero must not get through; a cancelled prompt leaves the block as it
  // was.
  if (!M_GetReal(L"输入比例", s.sx, u, 0) || u <= 0) return;
  auto rescaled = [&](const AcGePoint3d& p) {
    return AcGePoint3d(c.x + (p.x - c.x) * s.sx / u, c.y + (p.y - c.y) * s.sy / u,
                       c.z + (p.z - c.z) * s.sz / u);
  };
  // All three axes get u, while rescaled uses each axis's own old factor, so a block with unequal
  // factors becomes uniform and still keeps its size.
  block->setScaleFactors(AcGeScale3d(u, u, u));
  block->setMinPt(rescaled(min));
  block->setMaxPt(rescaled(max));
  AcGePoint3d newMin;
  block->minPt(newMin);
  const AcGePoint3d newLowerLeft = AcGePoint3d(newMin).transformBy(block->blockTransform());
  // The new scale and window have shifted the corner by now; adding the difference puts it back.
  block->setPosition(block->position() + (lowerLeft - newLowerLeft));
  block->M_SaveData();
}

void CPxaVport::PxaVportShow() {
  int show = sheetBlocksMemory().pxaVportShowChoice;
  if (!M_GetInt(L"选择是否显示图则块内容[是(1)/否(0)]", show, show, 0)) return;
  // Stored before the pick, so the answer is offered again next time even if the selection is
  // cancelled.
  sheetBlocksMemory().pxaVportShowChoice = show;
  AcDbObjectIdArray ids;
  if (pickPxaVports(false, ids) != RTNORM) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaVport> block(id, AcDb::kForWrite);
    // Any number other than 1 hides the content.
    if (block) block->setViewflg(show == 1 ? 1 : 0);
  }
}

void CPxaVport::PxaVportToBlk() {
  ResbufChain filter(acutBuildList(RTDXF0, L"PXAVPORT", 0));
  SelectionSetGuard ss;
  if (acedSSGet(nullptr, nullptr, nullptr, filter.get(), ss.name()) != RTNORM) return;
  AcDbObjectIdArray ids;
  M_GetObjectIdsBySname(ss.name(), ids);
  const CString layer = M_GetLayerText(L"TX-TUZ", 1);
  for (int i = 0; i < ids.length(); ++i) {
    Opened<AcdbPxaVport> block(ids[i], AcDb::kForWrite);
    // The block is erased only once its replacement is in the drawing; one that fails to convert
    // stays. The loop index goes into the name of the new definition.
    if (block && BlockFromVport(layer, block.get(), i)) block->erase();
  }
}

// Explodes the block into a definition, then places a hatch of the outline and a clipped reference
// to that definition, both through one transform. Returns 1 only when the reference was appended.
int CPxaVport::BlockFromVport(const CString& layer, AcdbPxaVport* block, int index) {
  if (!plandb::workingDatabase() || !block) return 0;
  const AcGePoint3d position = block->position();
  const AcGeScale3d s = block->scaleFactors();
  AcDbObjectIdArray ids;
  AcGePoint2dArray outline;
  block->M_Explods(ids, outline);
  AcGePoint3d min, max, base;
  block->minPt(min);
  block->maxPt(max);
  block->M_GetBasePoint(base);
  unsigned short colour = 1;
  block->placeColor(colour);
  if (ids.isEmpty()) return 0;

  const AcDbObjectId definition = DefineBlockOf(VportBlockName(index), ids);
  if (definition.isNull()) return 0;
  // Carries the base point to the block's position and scales about it: with base x 10, position x
  // 100 and sx 2, a point at x 15 lands at 110.
  const AcGeMatrix3d transform = AcGeMatrix3d::alignCoordSys(
      base, AcGeVector3d::kXAxis, AcGeVector3d::kYAxis, AcGeVector3d::kZAxis, position,
      AcGeVector3d(s.sx, 0, 0), AcGeVector3d(0, s.sy, 0), AcGeVector3d(0, 0, s.sz));
  // The result is ignored on purpose of the flow: an outline too short for a hatch still gets its
  // reference.
  MakePlaceHatch(layer, transform, outline, colour);

  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, definition);
  reference->transformBy(transform);
  reference->setDatabaseDefaults();
  reference->setLayer(layer.GetString());
  // Until the append succeeds the unique_ptr owns the reference and deletes it on return;
  // afterwards the database owns it, so it is released and closed, not deleted.
  if (!M_Append(reference.get())) return 0;
  AcDbBlockReference* appended = reference.release();
  AcGePoint2dArray corners;
  // Two opposite corners describe a rectangle, given in the block's own coordinates, before the
  // transform.
  corners.append(AcGePoint2d(min.x, min.y));
  corners.append(AcGePoint2d(max.x, max.y));
  clipReference(appended, corners);
  appended->close();
  return 1;
}

int CPxaVport::MakePlaceHatch(const CString& layer, const AcGeMatrix3d& transform,
                              const AcGePoint2dArray& outline, int colour) {
  if (outline.length() <= 2) return 0;
  AcGeDoubleArray bulges;
  // The loop needs one bulge per vertex; zero makes each edge straight.
  for (int i = 0; i < outline.length(); ++i) bulges.append(0);
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setDatabaseDefaults(plandb::workingDatabase());
  hatch->appendLoop(AcDbHatch::kExternal, outline, bulges);
  hatch->setColorIndex(static_cast<Adesk::UInt16>(colour));
  // The outline is in block coordinates like the content, so the same matrix keeps the two
  // aligned.
  hatch->transformBy(transform);
  hatch->setLayer(layer.GetString());
  hatch->evaluateHatch();
  if (!M_Append(hatch.get())) return 0;
  hatch.release()->close();
  return 1;
}

}  // namespace rgix
