/*
 * Turns old-version hatches and their index blocks into parcels, and copies old index blocks onto
 * existing parcels. Opening the dialog loads the tables, remembers the drawing and hides its
 * parcels; the button then queues a command that comes back to convertOldHatches for the picking.
 * m_hidden links the steps: it collects the parcels hidden at the start and those made since, and
 * close() shows them again. assignOldBlocks works without a window and so loads the tables itself.
 */
#include "rgix/parcels/conversion/dialogs/set_htch_att_dlg.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/ed/document_lock.h"
#include "host/rx/print.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/hatch_to_land.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/common/own_document.h"
#include "rgix/common/parcel_outlines.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/codes/old_code_map.h"
#include "rgix/parcels/conversion/conversion_commands.h"

namespace rgix {
namespace {

// Created on first use and shared by the three functions at the end of this file, so showing,
// finding and destroying act on the same dialog.
KeptDialog<CSetHtchAttDlg>& keptConversionDialog() {
  static KeptDialog<CSetHtchAttDlg> kept;
  return kept;
}

void setVisible(AcDbObjectId id, bool visible) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (entity) entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible, true);
}

// One pick: RTNORM with the id, else the pick's status.
int pickOne(const wchar_t* prompt, resbuf* filter, AcDbObjectId& id) {
  // ids[0] is read only after RTNORM; on any other status `id` keeps its former value.
  AcDbObjectIdArray ids;
  const int status = pickEntities(prompt, true, filter, ids);
  if (status == RTNORM) id = ids[0];
  return status;
}

// An old control-index block, then one entity of the kind; false when either pick found nothing.
bool pickOldBlockAnd(const wchar_t* prompt, const wchar_t* kind, AcDbObjectId& block,
                     AcDbObjectId& other) {
  // The && order matters: a failed or cancelled block pick ends the pair without asking for the
  // second entity. The first filter accepts inserts of the block named 控制指标.
  return pickOne(kPickOldIndexBlock, acutBuildList(RTDXF0, L"INSERT", 2, L"控制指标", 0), block) ==
             RTNORM &&
         pickOne(prompt, acutBuildList(RTDXF0, kind, 0), other) == RTNORM;
}

// A block that cannot be opened gives an empty array, which then fails the callers' comparison
// with kOldIndexTexts.
CStringArray oldIndexTexts(AcDbObjectId id) {
  Opened<AcDbBlockReference> block(id, AcDb::kForRead);
  if (!block) return CStringArray();
  return readOldIndexTexts(block.get());
}

}  // namespace

const DialogTemplate CSetHtchAttDlg::kTemplate{
    1158, L"旧版转换", {{kConvert, ControlKind::Button, L"转换"}}};

const MessageMap& CSetHtchAttDlg::GetMessageMap() const {
  static const MessageMap map = {onClicked(kConvert, &CSetHtchAttDlg::OnConvert)};
  return map;
}

BOOL CSetHtchAttDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  readTables();
  AcApDocument* document = acDocManager->curDocument();
  if (document) {
    // The file name is kept because the button's command and close() both run later, when another
    // drawing may be current.
    m_fileName = document->fileName();
    AcDbObjectIdArray lands;
    if (pickEntities(nullptr, false, acutBuildList(RTDXF0, L"PXA_LAND", 0), lands) == RTNORM) {
      m_hidden = lands;
      for (AcDbObjectId id : lands) setVisible(id, false);
      M_RefreshDisplay();
    }
  }
  M_MoveWindow(this, 120, 60);
  return TRUE;
}

void CSetHtchAttDlg::readTables() {
  // An unreadable code table is reported but does not stop the rest: the text height and the
  // old-code map are still loaded.
  if (!m_tables.codes.read()) M_TellReason(m_tables.codes.error);
  M_GetTextHgt(m_tables.textHeight);
  GetOldCodeMap(m_tables.codeMap);
}

// Only queues the command; the picking happens in convertOldHatches once SetHtchAttDlgParm runs
// and finds this dialog again.
void CSetHtchAttDlg::OnConvert() { M_SetMsgToCmd(L"SetHtchAttDlgParm"); }

// A refused lock, or a drawing that is no longer current, leaves the parcels hidden: say so.
void CSetHtchAttDlg::close() {
  // The lock must be held while the parcels are opened for writing. It lasts to the end of the
  // function.
  PxaDocumentLock lock(ActivateOwnDocument(m_fileName) ? acDocManager->curDocument() : nullptr);
  if (lock.locked()) {
    // Parcels may have been erased since they were hidden, so erased ids are passed over.
    for (AcDbObjectId id : m_hidden)
      if (!id.isErased()) setVisible(id, true);
  } else if (!m_hidden.isEmpty()) {
    acutPrintf(L"\n%d个地块仍处于隐藏状态!", m_hidden.length());
  }
  DestroyWindow();
}

void CSetHtchAttDlg::convertOldHatches() {
  AcDbObjectId block, hatchId;
  // Repeats until one of the two picks finds nothing, which is how the user ends the command.
  while (pickOldBlockAnd(kPickOldHatch, L"HATCH", block, hatchId)) {
    const CStringArray texts = oldIndexTexts(block);
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForWrite);
    // The hatch is erased only once its parcel is in the drawing; when makeLand returns 0 it stays
    // and can be picked again.
    if (hatch && makeLand(hatch.get(), texts)) hatch->erase();
  }
}

int CSetHtchAttDlg::makeLand(const AcDbHatch* hatch, const CStringArray& texts) {
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  AcDbObjectIdArray blocks;
  M_LoadIndexBlocks(blocks);
  // The display needs exactly five index blocks and the values need exactly kOldIndexTexts texts.
  // Testing before the parcel is created means there is nothing to undo.
  if (blocks.length() != 5 || texts.GetSize() != kOldIndexTexts) return 0;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!M_GetHatchOuterLoop(hatch, points, bulges)) return 0;
  AcArray<Adesk::UInt8> flags;
  double width = 0;
  M_ReadLandView(flags, width);
  if (flags.length() != 10) return 0;
  // The pointer owns the parcel until the drawing does, so a failed M_Append below frees it on
  // return.
  auto land = std::make_unique<AcdbPxaLand>();
  land->setOutpts(points, bulges);
  setOldIndexValues(*land, texts, m_tables, true);
  setParcelDisplay(*land, style, m_tables.textHeight, width, blocks, flags);
  land->setViewType(0);
  land->setZaxesScale(5.0);
  // The extents and the base point are worked out last, after the outline and the scale have been
  // set.
  land->M_UpdateMinMaxPt();
  land->M_CalBasePt();
  AcDbObjectId id;
  if (!M_Append(land.get(), id)) return 0;
  land->setVisibility(AcDb::kInvisible, true);
  // Once appended, the parcel belongs to the drawing's database: it must be closed, not deleted,
  // so the pointer gives it up first.
  land.release()->close();
  // Recorded with the others, so that close() makes the new parcel visible too.
  m_hidden.append(id);
  return 1;
}

void CSetHtchAttDlg::assignOldBlocks(int convertCodes) {
  readTables();
  AcDbObjectId block, landId;
  while (pickOldBlockAnd(kPickLands, L"PXA_LAND", block, landId)) {
    const CStringArray texts = oldIndexTexts(block);
    {
      // The inner block closes the parcel before the index block is opened for writing.
      Opened<AcdbPxaLand> land(landId, AcDb::kForWrite);
      if (land && texts.GetSize() == kOldIndexTexts)
        setOldIndexValues(*land.get(), texts, m_tables, convertCodes == 1);
    }
    Opened<AcDbEntity> old(block, AcDb::kForWrite);
    if (old) old->erase();
  }
}

CSetHtchAttDlg* conversionDialog() { return keptConversionDialog().open(); }

void M_ShowSetHtchAttDlg() { keptConversionDialog().show(); }

void M_DestroySetHtchAttDlg() { keptConversionDialog().destroy(); }

}  // namespace rgix
