/*
 * Shows a parcel by zooming to a window scaled by its text height, or by making it the pickfirst
 * selection; a height of 2 gives a window of 140 by 80.
 */
#include "rgix/common/parcel_zoom.h"

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"

namespace rgix {

int M_ZoomToLand(AcDbObjectId id) {
  AcGePoint3d at;
  // The inner scope closes the parcel before the display is refreshed.
  double height = 0;
  {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    if (!land) return 0;
    land->rgixpt(at);
    land->textHeight(height);
  }
  M_RefreshDisplay();
  M_ZoomWindow(AcGePoint3d(at.x - 35 * height, at.y - 20 * height, 0),
               AcGePoint3d(at.x + 35 * height, at.y + 20 * height, 0));
  return 1;
}

void M_SelectFirst(AcDbObjectId id) {
  ads_name entity;
  if (acdbGetAdsName(entity, id) != Acad::eOk) return;
  SelectionSetGuard set;
  if (acedSSAdd(entity, nullptr, set.name()) != RTNORM) return;
  acedSSSetFirst(set.name(), nullptr);
}

}  // namespace rgix
