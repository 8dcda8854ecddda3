// The WIPEOUT command run by name: a mask over the points given, or the drawing's mask frames
// switched on or off.
#include <vector>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/wipeout.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

void switchFrames() {
  const bool shown = acdbWipeoutFramesShown(pxaWorkingDatabase());
  acedInitGet(0, L"ON OFF");
  wchar_t mode[8] = L"";
  const int rc = acedGetKword(
      shown ? L"\nEnter mode [ON/OFF] <ON>: " : L"\nEnter mode [ON/OFF] <OFF>: ", mode);
  if (rc != RTNORM) return;  // Enter keeps the mode
  if (acdbSetWipeoutFramesShown(pxaWorkingDatabase(), rxEqualNoCase(mode, L"ON")) != Acad::eOk) {
    acutPrintf(L"\nThe frames cannot be switched in this drawing.");
    pxaFailCommand();
  }
}

// The outline's further points until Enter; Undo takes the last one back. False on a cancel.
bool askOutline(std::vector<AcGePoint3d>& points) {
  for (;;) {
    acedInitGet(0, L"Undo");
    ads_point last, next;
    pxaFromPoint(points.back(), last);
    const int rc = acedGetPoint(
        last, points.size() < 2 ? L"\nSpecify next point: " : L"\nSpecify next point or [Undo]: ",
        next);
    if (rc == RTNORM) {
      points.push_back(pxaToPoint(next));
    } else if (rc == RTNONE) {
      return true;
    } else if (rc == RTKWORD) {
      if (points.size() > 1) points.pop_back();
    } else {
      return false;
    }
  }
}

}  // namespace

namespace hostcmd {

void wipeoutCommand() {
  acedInitGet(0, L"Frames");
  ads_point first;
  const int rc = acedGetPoint(nullptr, L"\nSpecify first point or [Frames]: ", first);
  if (rc == RTKWORD) return switchFrames();
  if (rc != RTNORM) return;
  std::vector<AcGePoint3d> points{pxaToPoint(first)};
  if (!askOutline(points)) return;
  auto* wipeout = new AcDbWipeout;
  AcGePoint2dArray outline;
  for (const AcGePoint3d& p : points) outline.append(AcGePoint2d(p.x, p.y));
  outline.append(outline[0]);
  if (points.size() < 3 || wipeout->setOutline(outline) != Acad::eOk) {
    delete wipeout;
    acutPrintf(L"\nA wipeout needs three points that span an area.");
    pxaFailCommand();
    return;
  }
  pxaAppendToCurrentSpace(wipeout);
}

}  // namespace hostcmd
