/*
 * Resolves the fixed layer keys into names kept in the module's remembered memory; the lookups
 * return references into that memory, so TfLoadLayers has to run before a name is of use.
 */
#include "vexo/checks/earthwork/earthwork_layers.h"

#include "plandb/helpers/layers.h"
#include "vexo/checks/earthwork/earthwork_memory.h"

namespace vexo {
namespace {

// A key's position is the numeric value of its EarthworkLayer, so the two lists must change
// together.
constexpr const wchar_t* kKeys[] = {L"TF-XZ", L"TF-FG", L"TF-SJ", L"TF-GC",
                                    L"TF-TF", L"TF-BH", L"TF-TJ"};

}  // namespace

void TfLoadLayers() {
  for (size_t i = 0; i < std::size(kKeys); ++i)
    earthworkMemory().layers[i] = M_GetLayerText(kKeys[i], 1);
}

const CString& TfLayer(EarthworkLayer layer) {
  return earthworkMemory().layers[static_cast<size_t>(layer)];
}

const CString& TfElevationLayer(int kind) {
  return TfLayer(kind == 0 ? EarthworkLayer::kCurrent : EarthworkLayer::kDesign);
}

}  // namespace vexo
