// The fill colour dialog and the multi-polygon enabler.
#include "rgix/lines/area_tools/colour_choice.h"

#include "host/rx/rxapp.h"
#include "host/win/app_info.h"
#include "host/win/color_chooser.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace rgix {

// Lets the user choose a fill colour, and loads the module that multi-polygons need before they
// are made. The dialog works on a copy, so a cancelled choice leaves the caller's colour as it
// was.
int M_PickTrueColor(AcCmColor* colour) {
  AcCmColor chosen = *colour;
  if (!acedSetColorDialogTrueColor(chosen, false, *colour, kACITab | kTrueColorTab)) return 0;
  *colour = chosen;
  return 1;
}

bool M_LoadMPolygonEnabler() {
  AcadAppInfo info;
  info.setAppName(L"AcMPolygonObj17");
  // An unregistered enabler is no failure: psld goes on and tries the fill.
  if (info.readFromRegistry() != AcadAppInfo::kOk) return true;
  const CString path = info.moduleName();
  if (M_IsModuleLoaded(M_GetFileName(path).GetString())) return true;
  return acrxLoadModule(path.GetString(), false, false);
}

}  // namespace rgix
