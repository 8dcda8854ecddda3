// Every layer switched on, off, frozen or thawed at once after a confirmation; chbyclr puts
// every entity on the layer of its colour number.
#include "host/ed/command.h"
#include "host/ed/ssget.h"
#include "layer/layers/entity_colour.h"
#include "layer/layers/layer_questions.h"
#include "layer/layers/layer_records.h"
#include "layer/layers/layers_commands.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"

namespace layer {
namespace {

void changeAllLayers(const wchar_t* question, void (*change)(AcDbLayerTableRecord*)) {
  // The question comes first, so a refusal leaves every layer as it was. A false from forEachLayer
  // also skips the regeneration.
  if (!confirmed(question) || !forEachLayer(AcDb::kForWrite, change)) return;
  plandb::SavedModes modes;
  // One regeneration after the whole pass shows the change, instead of one for each layer.
  acedCommand(RTSTR, L"_.regen", RTNONE);
}

}  // namespace

void AllLayOnCmd() {
  changeAllLayers(kConfirmAllOn, [](AcDbLayerTableRecord* layer) { layer->setIsOff(false); });
}

void AllLayOffCmd() {
  changeAllLayers(kConfirmAllOff, [](AcDbLayerTableRecord* layer) { layer->setIsOff(true); });
}

void AllLayFzCmd() {
  changeAllLayers(kConfirmAllFrozen,
                  [](AcDbLayerTableRecord* layer) { setLayerFrozen(layer, true); });
}

void AllLayThCmd() {
  changeAllLayers(kConfirmAllThawed,
                  [](AcDbLayerTableRecord* layer) { setLayerFrozen(layer, false); });
}

void ChByClrCmd() {
  if (!confirmed(kConfirmByColour)) return;
  SelectionSetGuard all;
  // The X mode searches the whole drawing without asking, entities on frozen or switched-off
  // layers included.
  if (acedSSGet(L"X", nullptr, nullptr, nullptr, all.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(all.name())) {
    const int colour = entityColourNumber(id);
    // A negative number means that no colour number was found; such an entity stays on its layer.
    if (colour < 0) continue;
    CString layerName;
    layerName.Format(L"Color_%d", colour);
    // The layer has to exist before the entity is moved onto it. Colour 1 gives Color_1, itself
    // made with colour 1.
    M_MakeLayer(layerName, colour, false);
    ads_name name;
    acdbGetAdsName(name, id);
    M_SetObjLayer(name, layerName);
  }
}

}  // namespace layer
