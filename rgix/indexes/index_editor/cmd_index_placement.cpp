// mdrag, rgixscale, RgixArrow: moving, scaling and pointing index blocks; setdef: their defaults.
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/index_editor/dialogs/set_def.h"
#include "rgix/indexes/index_editor/index_arrows.h"
#include "rgix/indexes/index_editor/index_editor_commands.h"

namespace rgix {
namespace {

CString indexBlockLayer() { return M_GetLayerText(L"KZ-KZB", 0); }

// Block references on the index-block layer.
int selectIndexBlocks(const wchar_t* prompt, AcDbObjectIdArray& ids) {
  const CString layer = indexBlockLayer();
  return pickEntities(prompt, false, acutBuildList(RTDXF0, L"insert", 8, layer.GetString(), 0),
                      ids);
}

void placeArrowsByHand() {
  const CString layer = indexBlockLayer();
  for (;;) {
    ads_name picked;
    ads_point at;
    if (acedEntSel(kPickIndexInsert, picked, at) != RTNORM) return;
    AcDbObjectId id;
    acdbGetObjectId(id, picked);
    AcGePoint3d base;
    {
      Opened<AcDbBlockReference> block(id, AcDb::kForRead);
      if (!block) continue;
      base = block->position();
    }
    const ads_point from = {base.x, base.y, base.z};
    ads_point target;
    if (acedGetPoint(from, kArrowPoint, target) != RTNORM) continue;
    Opened<AcDbBlockReference> block(id, AcDb::kForWrite);
    if (!block) continue;
    CString text;
    text.Format(L"%.3f,%.3f", target[0], target[1]);
    M_AddXdata(block.get(), kArrowTarget, text);
    drawIndexArrow(block.get(), layer);
  }
}

void placeArrowsAutomatically() {
  AcDbObjectIdArray ids;
  if (selectIndexBlocks(kPickIndexInsert, ids) != RTNORM) return;
  const CString layer = indexBlockLayer();
  for (AcDbObjectId id : ids) {
    Opened<AcDbBlockReference> block(id, AcDb::kForWrite);
    if (block) drawIndexArrow(block.get(), layer);
  }
}

}  // namespace

void mdrag() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickIndexInsert, picked, at) != RTNORM) return;
  SelectionSetGuard selection;
  acedSSAdd(picked, nullptr, selection.name());
  ads_point to;
  M_Drag(at, selection.name(), to, 0);
}

void rgixscale() {
  AcDbObjectIdArray ids;
  if (selectIndexBlocks(kPickIndexInserts, ids) != RTNORM) return;
  double factor = 1.0;
  if (!M_GetReal(kScaleFactor, 1.0, factor, 0) || factor == 1 || factor <= 0) return;
  plandb::SavedModes modes;
  for (AcDbObjectId id : ids) {
    AcGePoint3d base;
    {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      auto* block = AcDbBlockReference::cast(entity.get());
      if (!block) continue;
      base = block->position();
    }
    ads_name name;
    acdbGetAdsName(name, id);
    const ads_point at = {base.x, base.y, base.z};
    acedCommand(RTSTR, L"_.scale", RTENAME, name, RTSTR, L"", RT3DPOINT, at, RTREAL, factor,
                RTNONE);
  }
}

void RgixArrow() {
  int mode = 0;
  if (!M_GetInt(kChooseArrowMode, 0, mode, 0)) return;
  if (mode == 0) placeArrowsByHand();
  if (mode == 1) placeArrowsAutomatically();
}

void setdef() {
  CSetDef dialog;
  dialog.DoModal();
}

}  // namespace rgix
