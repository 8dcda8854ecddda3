// tuqian: the title-block editor on a picked reference of the block "图签".
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/entsel.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "plandb/helpers/layers.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/frames/dialogs/tuqian.h"
#include "vexo/furniture/frames/frames_commands.h"
#include "vexo/furniture/frames/library_blocks.h"

namespace vexo {
namespace {

// Whether the entity is a reference of the block "图签" (by its exact name).
bool isTitleBlock(const ads_name picked) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return false;
  Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
  if (!reference) return false;
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  return block && M_GetTableName(block.get()) == kTitleBlock;
}

}  // namespace

void tuqian() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickTitleBlock, picked, at) != RTNORM) return;
  if (!isTitleBlock(picked)) {
    acutPrintf(L"\n所选不是图签块!");
    return;
  }
  CModuleResourceScope resources;
  dialogs::tuqian dialog(acedGetAcadFrame());
  dialog.m_block[0] = picked[0];
  dialog.m_block[1] = picked[1];
  dialog.DoModal();
}

}  // namespace vexo
