// MirArrow: slope arrows turned about their insertion points; DimPSDir: drainage direction
// signs inserted with the rotation picked.
#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "object/road/names/names_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"

namespace object {

// Turns the arrow by half a turn about its insertion point, since only the rotation changes.
// Returns 0 when the id does not open as a block reference.
int M_ReverseArrow(AcDbObjectId arrow) {
  Opened<AcDbBlockReference> reference(arrow, AcDb::kForWrite);
  if (!reference) return 0;
  const double r = reference->rotation();
  // Adding or subtracting by size keeps the angle within one turn: pi/6 becomes 7*pi/6, while 4
  // becomes about 0.858. A second call brings the arrow back to its first direction.
  reference->setRotation(r > M_PI ? r - M_PI : r + M_PI);
  return 1;
}

void MirArrow() {
  const CString layer = M_GetLayerText(L"DM-POD", 1);
  // Only the entity type and the layer are tested, so any block reference on this layer can be
  // picked and turned, whatever its block.
  ResbufChain filter(roadFilter({{-4, L"<AND"}, {0, L"INSERT"}, {8, layer}, {-4, L"AND>"}}));
  const wchar_t* prompts[2] = {kSelectArrowsToReverse, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) M_ReverseArrow(id);
}

void DimPSDir() {
  int scale = 1000;
  M_GetPageScale(scale);
  // The sign has its full size at 1:1000; a scale of 500 gives a factor of 0.5.
  const double f = scale / 1000.0;
  AcDbObjectId block;
  // Without the block the command ends before any prompt and before clayer is touched.
  if (!M_GetLibBlock(L"system", L"排水方向", block)) return;
  const CString layer = M_GetLayerText(L"DM-SXF", 1);
  CString current;
  M_GetSysVar(L"clayer", current);
  {
    plandb::SavedModes modes;
    // INSERT puts the new reference on the current layer, so the layer is switched for the loop
    // and set back from current afterwards.
    M_SetSysVar(L"clayer", layer);
    ads_point at;
    while (acedGetPoint(nullptr, kDrainArrowPoint, at) == RTNORM) {
      acutPrintf(L"\n输入方向点:");
      // Scale is answered ahead of the insertion point, so the rotation is what is left to ask;
      // PAUSE hands that question to the user.
      acedCommand(RTSTR, L"_.INSERT", RTSTR, L"排水方向", RTSTR, L"Scale", RTREAL, f, RTPOINT, at,
                  RTSTR, PAUSE, RTNONE);
    }
  }
  M_SetSysVar(L"clayer", current);
}

}  // namespace object
