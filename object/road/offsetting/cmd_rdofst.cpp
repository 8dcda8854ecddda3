// rdofst: picked centre lines that carry their widths get new road codes and new side lines.
#include "host/ed/ssget.h"
#include "object/road/offsetting/offsetting_commands.h"
#include "object/road/offsetting/road_offsets.h"
#include "object/road/road_data/road_ids.h"
#include "object/road/road_layers/road_layers.h"

namespace object {
namespace {

// Lines, arcs, circles and polylines on the centre-line layer.
resbuf* centreLineFilter() {
  return roadFilter({{-4, L"<AND"},
                     {-4, L"<OR"},
                     {0, L"line"},
                     {0, L"arc"},
                     {0, L"circle"},
                     {0, L"LWPOLYLINE"},
                     {-4, L"OR>"},
                     {8, roadLayers().centre},
                     {-4, L"AND>"}});
}

}  // namespace

void rdofst() {
  M_InitRoadLayers();
  ResbufChain filter(centreLineFilter());
  const wchar_t* prompts[2] = {kSelectCentreLinesToRecode, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  CString prefix;
  M_GetRoadIdPrefix(prefix);
  offsetRoadCentreLines(pxaSelectionSetIds(selection.name()), prefix);
}

}  // namespace object
