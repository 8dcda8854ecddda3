// UpdatRgix: refill the sheet index blocks from their parcels, or freeze again the layers each
// sheet viewport kind hides.
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/layouts_memory.h"

namespace rgix {

void CLayout::UpdateVportLayers() {
  AcDbObjectIdArray viewports;
  if (pickEntities(nullptr, false, acutBuildList(RTDXF0, L"VIEWPORT", 0), viewports) != RTNORM)
    return;
  // The file is read only when the drawing's lists give no layer for any kind; one kind with
  // layers is enough to skip it, and the other kinds then keep their empty lists.
  if (!GetVportLayers() && !ReadTuzeLayer()) return;
  const struct {
    const wchar_t* type;
    const AcDbObjectIdArray& layers;
  } kinds[] = {{L"land", landHideLays},
               {L"road", roadHideLays},
               {L"text", textHideLays},
               {L"place", placeHideLays}};
  int treated = 0;
  for (AcDbObjectId id : viewports) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    CString type;
    // Viewports without a type text, or with one not in the table, stay as they are and count only
    // in the bracketed total.
    if (!viewport || !M_GetXdata(viewport.get(), L"type", type)) continue;
    for (const auto& kind : kinds)
      if (type.CompareNoCase(kind.type) == 0) {
        // Thawing comes first so that a layer no longer in the list shows again; freezing alone
        // would only add to what is already frozen.
        viewport->thawAllLayersInViewport();
        viewport->freezeLayersInViewport(kind.layers);
        ++treated;
        break;
      }
  }
  acutPrintf(L"\n共计更新了%d(%d)个视口!", treated, viewports.length());
}

void CLayout::UpdatRgix() {
  int& choice = layoutsMemory().updatRgixChoice;
  int answer = 0;
  if (!M_GetInt(kChooseSheetRefresh, choice, answer, 0)) return;
  choice = answer;
  if (answer == 0)
    UpdateIndexBlocks();
  else if (answer == 1)
    UpdateVportLayers();
}

}  // namespace rgix
