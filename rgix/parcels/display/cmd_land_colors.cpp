// Parcel colouring by index values.
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/color_chooser.h"
#include "host/win/framework_types.h"
#include "plandb/entities/land/land.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/parcels/display/dialogs/land_color_dlg.h"
#include "rgix/parcels/display/display_commands.h"
#include "rgix/parcels/display/land_layers.h"
#include "rgix/parcels/themes/system_drawings.h"

namespace rgix {
namespace {

// Themes whose colours do not come from the colouring commands.
bool refusesColors(int theme) {
  if (theme != 0 && theme != 2) return false;
  acutPrintf(L"\n在“模型”或“用地”图纸显示状态下无效!参见“ChgTuzhi”命令");
  return true;
}

}  // namespace

// The legend is drawn only when the dialog ends with OK in its legend mode, and cancelling the
// point prompt draws nothing.
void ChgLandMulColor() {
  CLandColorDlg dialog;
  if (!M_SelectAllLands(dialog.m_lands, 1)) return;
  if (refusesColors(M_GetCurViewType())) return;
  M_GetSysLayoutNames(dialog.m_themeNames);
  if (dialog.DoModal() != IDOK || dialog.m_mode != CLandColorDlg::kForLegend) return;
  ads_point at = {0, 0, 0};
  if (acedGetPoint(nullptr, kLegendPoint, at) != RTNORM) return;
  drawLegend(AcGePoint3d(at[0], at[1], 0), dialog.m_theme, dialog.m_values);
}

void ChgLandColor() {
  // The theme is read once, so the colour offered and the colour stored belong to the same theme.
  const int theme = M_GetCurViewType();
  if (refusesColors(theme)) return;
  AcDbObjectIdArray ids;
  if (!M_SelectLands(ids)) return;
  Adesk::UInt32 present = 0;
  {
    // The first parcel of the selection supplies the colour the chooser starts with. If it cannot
    // be opened, the value stays 0. Indexing it relies on M_SelectLands returning true only with
    // at least one id.
    Opened<AcdbPxaLand> first(ids[0], AcDb::kForRead);
    if (first) first->trueColor(theme, present);
  }
  AcCmColor color(entityColorOf(colorrefOf(present)));
  // The same object passes in the starting colour and receives the choice; cancelling leaves the
  // parcels unchanged.
  if (!acedSetColorDialogTrueColor(color, false, color, kTrueColorTab)) return;
  // An index colour is stored as its RGB value.
  const Adesk::UInt32 value = trueColorOf(RGB(color.red(), color.green(), color.blue()));
  for (AcDbObjectId id : ids) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (land) land->setTrueColor(theme, value);
  }
}

void ResetLandColor() {
  // Layer colours are reset before the parcels are gathered, so this happens even in a drawing
  // without parcels.
  resetStandardLayerColors(acdbHostApplicationServices()->workingDatabase());
  AcDbObjectIdArray ids;
  if (!M_SelectAllLands(ids, 0)) return;
  putLandsOnCodeLayers(ids);
}

}  // namespace rgix
