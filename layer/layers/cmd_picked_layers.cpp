// Layer commands on a picked entity's layer: made current, switched off, frozen, given to other
// entities, emptied; the current layer given to a selection; the colour number reported.
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "layer/entity_highlight.h"
#include "layer/layers/entity_colour.h"
#include "layer/layers/layer_records.h"
#include "layer/layers/layers_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"

namespace layer {
namespace {

// A miss, a cancel or any result other than RTNORM counts as no pick, and the commands below then
// return without changing anything. The picked point is dropped.
bool pick(const wchar_t* prompt, ads_name entity) {
  ads_point point;
  return acedEntSel(prompt, entity, point) == RTNORM;
}

// Puts every entity of the set that opens for writing on the layer.
void moveSetToLayer(const ads_name set, const CString& layerName) {
  for (AcDbObjectId id : pxaSelectionSetIds(set)) {
    ads_name name;
    // M_SetObjLayer takes an ads_name, so the id is turned back into one first.
    acdbGetAdsName(name, id);
    M_SetObjLayer(name, layerName);
  }
}

// The ":$" mode makes acedSSGet show the given prompts, the first while adding and the second
// while removing objects. An empty or cancelled selection gives false, and the callers then move
// nothing.
bool selectToChange(SelectionSetGuard& set) {
  const wchar_t* prompts[2] = {kSelectToChange, L""};
  return acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) == RTNORM;
}

}  // namespace

void SetLayCmd() {
  ads_name entity;
  if (!pick(kPickForCurrentLayer, entity)) return;
  AcDbObjectId id;
  acdbGetObjectId(id, entity);
  Opened<AcDbEntity> ent(id, AcDb::kForRead);
  if (ent) M_SetCurLayer(ent->layerId());
}

void OffLayCmd() {
  ads_name entity;
  if (pick(kPickLayerToTurnOff, entity))
    changeLayerOf(entity, [](AcDbLayerTableRecord* layer) { layer->setIsOff(true); });
}

void FrzLayCmd() {
  ads_name entity;
  if (pick(kPickLayerToFreeze, entity))
    changeLayerOf(entity, [](AcDbLayerTableRecord* layer) { setLayerFrozen(layer, true); });
}

void ChgLayCmd() {
  ads_name reference;
  if (!pick(kPickReferenceLayer, reference)) return;
  // Declared before the selection, so it lives through the selection and the move, until the
  // command returns.
  Highlight shown(reference);
  CString layerName;
  if (!M_GetObjLayer(reference, layerName)) return;
  SelectionSetGuard set;
  if (selectToChange(set)) moveSetToLayer(set.name(), layerName);
}

void CtcCmd() {
  CString current;
  // The drawing is tested first, so M_GetCurLayer is not called when there is no working database.
  if (!plandb::workingDatabase() || !M_GetCurLayer(current)) return;
  SelectionSetGuard set;
  if (selectToChange(set)) moveSetToLayer(set.name(), current);
}

void DelLayCmd() {
  ads_name entity;
  CString layerName;
  if (!pick(kPickLayerToEmpty, entity) || !M_GetObjLayer(entity, layerName)) return;
  SelectionSetGuard set;
  if (selectLayerEntities(layerName, set.name()) != RTNORM) return;
  plandb::SavedModes modes;
  // Erases the selected entities; the layer's own record is not part of the set. RTNONE must close
  // the argument list, because acedCommand reads its arguments until it meets it.
  acedCommand(RTSTR, L"_.ERASE", RTPICKS, set.name(), RTSTR, L"", RTNONE);
}

void GetObjClrCmd() {
  ads_name entity;
  if (!pick(kPickForColour, entity)) return;
  AcDbObjectId id;
  acdbGetObjectId(id, entity);
  const int colour = entityColourNumber(id);
  // Minus one means the entity did not open, and nothing is printed. Zero is printed: it also
  // stands for a by-block colour.
  if (colour >= 0) acutPrintf(L"\n颜色号码是：%d", colour);
}

}  // namespace layer
