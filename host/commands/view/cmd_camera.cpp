// CAMERA: a camera at a location looking at a target; its View option makes the drawing's view
// look through it, in perspective.
#include "host/commands/view/view_commands.h"
#include "host/db/active_view.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace {

// Looks from the location at the target, in perspective; false when the two are one point.
bool lookThrough(AcDbDatabase* database, const AcGePoint3d& location, const AcGePoint3d& target) {
  AcDbActiveView view = acdbActiveView(database);
  view.direction = location - target;
  view.target = target;
  view.perspective = true;
  if (view.direction.isZeroLength() || acdbSetActiveView(database, view) != Acad::eOk) return false;
  hostcmd::zoomExtents();
  return true;
}

}  // namespace

namespace hostcmd {

void cameraCommand() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (!database) {
    acutPrintf(L"\nNo drawing is open.");
    pxaFailCommand();
    return;
  }
  ads_point location, target;
  if (acedGetPoint(nullptr, L"\nSpecify camera location: ", location) != RTNORM ||
      acedGetPoint(location, L"\nSpecify target location: ", target) != RTNORM)
    return;
  const AcGePoint3d from(location[0], location[1], location[2]),
      to(target[0], target[1], target[2]);
  for (;;) {
    wchar_t option[16] = L"";
    acedInitGet(0, L"View eXit");
    const int rc = acedGetKword(L"\nEnter an option [View/eXit] <eXit>: ", option);
    if (rc != RTNORM || option[0] != L'V') return;
    wchar_t answer[8] = L"No";
    acedInitGet(0, L"Yes No");
    if (acedGetKword(L"\nSwitch to camera view? [Yes/No] <No>: ", answer) == RTCAN) return;
    if (answer[0] != L'Y') continue;
    if (!lookThrough(database, from, to)) {
      acutPrintf(L"\nThe camera and its target must be apart.");
      pxaFailCommand();
    }
    return;
  }
}

}  // namespace hostcmd
