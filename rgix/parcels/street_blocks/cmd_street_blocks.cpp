// The street-block palette and the work its buttons send, and the link to the parcels.
#include <memory>

#include "host/db/opened.h"
#include "plandb/entities/street_block/street_block.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/outlines.h"
#include "rgix/common/confirm_boundary.h"
#include "rgix/common/parcel_outlines.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/street_blocks/dialogs/add_mland_dlg.h"
#include "rgix/parcels/street_blocks/street_block_values.h"
#include "rgix/parcels/street_blocks/street_blocks_commands.h"
#include "rgix/parcels/street_blocks/street_blocks_memory.h"

namespace rgix {
namespace {

// Makes a street block with the dialog's values; the number advances when it was appended.
void makeBlock(CAddMlandDlg& dialog, const AcGePoint2dArray& points,
               const AcGeDoubleArray& bulges) {
  // A block that isn't appended leaves the number as it is, so a refused outline uses none up;
  // once A-09 is made, the next block gets A-10.
  if (!createStreetBlock(points, bulges, dialog.m_values)) return;
  dialog.m_values.number = nextStreetBlockNumber(dialog.m_values.number);
  dialog.showValues();
}

// Repeats until no outline is found or one isn't confirmed. Either ends the run, and the blocks
// made so far stay.
void pickInside(CAddMlandDlg& dialog) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  while (M_GetPlineByPt(points, bulges) && ConfirmBoundary(points, bulges))
    makeBlock(dialog, points, bulges);
}

void pickPolylines(CAddMlandDlg& dialog) {
  M_TakeSelectedPolylines([&](const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
    makeBlock(dialog, points, bulges);
  });
}

void traceOutlines(CAddMlandDlg& dialog) {
  for (;;) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (!M_GetPlineByLineOut(points, bulges)) return;
    makeBlock(dialog, points, bulges);
  }
}

void linkCurves(CAddMlandDlg& dialog) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetLinkPlinePts(points, bulges)) makeBlock(dialog, points, bulges);
}

void getValues(CAddMlandDlg& dialog) {
  AcDbObjectId id;
  if (!selectOneStreetBlock(id)) return;
  Opened<AcdbPxaMLand> block(id, AcDb::kForRead);
  if (!block) return;
  // Fills the pattern, scales and switches too, which the palette has no controls for; a later
  // modifyBlocks writes them onto the chosen blocks.
  readStreetBlock(*block.get(), dialog.m_values);
  dialog.showValues();
}

void modifyBlocks(CAddMlandDlg& dialog) {
  AcDbObjectIdArray ids;
  if (!selectStreetBlocks(ids)) return;
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaMLand> block(id, AcDb::kForWrite);
    if (block) writeStreetBlock(*block.get(), dialog.m_values);
  }
}

}  // namespace

void AddMLandDlg() { M_ShowAddMlandDlg(); }

void MakeMLandDlg() {
  CAddMlandDlg* dialog = streetBlockDialog();
  if (!dialog || !dialog->takeValues()) return;
  // Kept before the work runs, so a number advanced or values read by the work reach the memory at
  // the next button's run.
  keepStreetBlockValues(dialog->m_values);
  using Work = void (*)(CAddMlandDlg&);
  // Indexed by the pick mode, so the order must match the modes set in GetMessageMap, from 0 for
  // pickInside to 5 for linkCurves. The bound below is the table's length.
  static const Work kWork[] = {pickInside, pickPolylines, traceOutlines,
                               getValues,  modifyBlocks,  linkCurves};
  if (dialog->m_pickMode >= 0 && dialog->m_pickMode < 6) kWork[dialog->m_pickMode](*dialog);
}

void LinkMLand() {
  // A reference into the module's memory: the answer stored through it is the default offered next
  // time, and a failed prompt leaves it alone.
  int& last = streetBlocksMemory().linkMLandChoice;
  int choice = last;
  if (!M_GetInt(kChooseLinkMode, last, choice, 0)) return;
  last = choice;
  if (choice == 0) {
    AcDbObjectId id;
    AcDbObjectIdArray lands;
    if (!selectOneStreetBlock(id) || !M_SelectLands(lands)) return;
    Opened<AcdbPxaMLand> block(id, AcDb::kForWrite);
    if (!block) return;
    // The picked parcels replace the block's list, with no test of where they lie.
    block->setLandIds(lands);
    block->resetAllData();
    return;
  }
  AcDbObjectIdArray blocks, lands;
  // Both lists must be found before a block is changed.
  if (!selectAllStreetBlocks(blocks) || !M_SelectAllLands(lands, 1)) return;
  linkStreetBlocks(blocks, lands);
}

}  // namespace rgix
