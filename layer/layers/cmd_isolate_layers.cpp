// onelay: the layers of a selection alone stay on; a second run switches back on what the first
// switched off. The list lives from load to unload, across drawings.
#include <algorithm>

#include "host/ed/ssget.h"
#include "layer/layers/layer_questions.h"
#include "layer/layers/layer_records.h"
#include "layer/layers/layers_commands.h"
#include "layer/layers/layers_memory.h"
#include "plandb/helpers/layers.h"

namespace layer {
namespace {

bool holds(const std::vector<CString>& names, const CString& name) {
  // Layer names ignore case in the host, so Walls and WALLS must count as one.
  return std::any_of(names.begin(), names.end(),
                     [&](const CString& n) { return n.CompareNoCase(name) == 0; });
}

std::wstring layerName(const AcDbLayerTableRecord* layer) {
  std::wstring name;
  layer->getName(name);
  return name;
}

void restoreIsolated(std::vector<CString>& isolated) {
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord* layer) {
    // Layers are matched by name, so a name that this drawing does not have is passed over without
    // a message, and is then forgotten with the rest.
    if (holds(isolated, layerName(layer).c_str())) layer->setIsOff(false);
  });
  isolated.clear();
}

void isolate(std::vector<CString>& isolated) {
  SelectionSetGuard set;
  const wchar_t* prompts[2] = {kSelectToIsolate, L""};
  if (acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) != RTNORM) return;
  // Two objects on one layer put its name in twice, which does no harm as the list is only
  // searched.
  std::vector<CString> kept;
  for (AcDbObjectId id : pxaSelectionSetIds(set.name())) {
    ads_name name;
    CString layerName;
    acdbGetAdsName(name, id);
    if (M_GetObjLayer(name, layerName)) kept.push_back(layerName);
  }
  forEachLayer(AcDb::kForWrite, [&](AcDbLayerTableRecord* layer) {
    const CString name = layerName(layer).c_str();
    // Layers already off are not recorded, so a restore leaves them off. With A and B on, C off
    // and an object on A selected, B alone is switched off and listed, and the next run switches B
    // alone back on.
    if (holds(kept, name) || layer->isOff()) return;
    layer->setIsOff(true);
    isolated.push_back(name);
  });
}

}  // namespace

void OneLayCmd() {
  // This must stay a reference: the list has to outlive the command for the next run to find it.
  std::vector<CString>& isolated = layersMemory().isolatedLayers;
  if (!isolated.empty()) {
    switch (askRestore(kRestoreIsolated)) {
      case RestoreAnswer::kRestore: restoreIsolated(isolated); return;
      // Starting afresh forgets the old list but leaves its layers off; isolate then skips them as
      // already off, so a later restore will not bring them back.
      case RestoreAnswer::kStartAfresh: isolated.clear(); break;
      case RestoreAnswer::kCancelled: return;
    }
  }
  isolate(isolated);
}

}  // namespace layer
