// The view of model space from a direction: VPOINT and PLAN.
#include "host/commands/view/view_commands.h"
#include "host/db/active_view.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

AcDbDatabase* drawingOrFail() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (database) return database;
  acutPrintf(L"\nNo drawing is open.");
  pxaFailCommand();
  return nullptr;
}

// Looks from the direction at the whole drawing, the target kept.
void lookFrom(AcDbDatabase* database, const AcGeVector3d& direction) {
  AcDbActiveView view = acdbActiveView(database);
  view.direction = direction;
  if (acdbSetActiveView(database, view) != Acad::eOk) {
    acutPrintf(L"\nThe view cannot be changed.");
    pxaFailCommand();
    return;
  }
  hostcmd::zoomExtents();
}

}  // namespace

namespace hostcmd {

void vpointCommand() {
  AcDbDatabase* database = drawingOrFail();
  if (!database) return;
  acutPrintf(L"\nCurrent view direction: VIEWDIR=%ls", pxaFormatSysVar(L"VIEWDIR").c_str());
  ads_point point;
  if (acedGetPoint(nullptr, L"\nSpecify a view point: ", point) != RTNORM) return;
  const AcGeVector3d direction(point[0], point[1], point[2]);
  if (direction.isZeroLength()) {
    acutPrintf(L"\nA view point must not be the origin.");
    pxaFailCommand();
    return;
  }
  lookFrom(database, direction);
}

void planCommand() {
  AcDbDatabase* database = drawingOrFail();
  if (!database) return;
  // The world is the only coordinate system, so every option gives its plan view.
  acedInitGet(0, L"Current Ucs World");
  wchar_t answer[16] = L"";
  const int rc = acedGetKword(L"\nEnter an option [Current ucs/Ucs/World] <Current>: ", answer);
  if (rc != RTNORM && rc != RTNONE) return;
  lookFrom(database, AcGeVector3d::kZAxis);
}

}  // namespace hostcmd
