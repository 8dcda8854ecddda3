// The view of model space: VPOINT and PLAN set its direction, VSCURRENT its visual style;
// 3DORBIT waits for the window.
#include "host/commands/view/view_commands.h"
#include "host/db/active_view.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/visualstyle.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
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
  view.perspective = false;  // a camera's view ends here
  if (acdbSetActiveView(database, view) != Acad::eOk) {
    acutPrintf(L"\nThe view cannot be changed.");
    pxaFailCommand();
    return;
  }
  hostcmd::zoomExtents();
}

// The styles VSCURRENT offers, with the SHADEMODE that goes with each.
struct StyleChoice {
  const wchar_t* keyword;
  AcDbVisualStyle::Type type;
  const wchar_t* shadeMode;
};
constexpr StyleChoice kStyleChoices[] = {
    {L"2dwireframe", AcDbVisualStyle::k2DWireframe, L"2D"},
    {L"3dwireframe", AcDbVisualStyle::k3DWireframe, L"3D"},
    {L"Hidden", AcDbVisualStyle::kHidden, L"Hidden"},
    {L"Realistic", AcDbVisualStyle::kRealistic, L"Gouraud"},
    {L"Conceptual", AcDbVisualStyle::kConceptual, L"Gouraud"},
};

}  // namespace

namespace hostcmd {

bool setVisualStyle(AcDbDatabase* database, int type, const wchar_t* shadeMode) {
  AcDbObjectId id;
  const auto styleType = static_cast<AcDbVisualStyle::Type>(type);
  if (acdbVisualStyleOfType(database, styleType, id) != Acad::eOk) return false;
  {
    // A style taken anew shows its edges again.
    Opened<AcDbVisualStyle> style(id, AcDb::kForWrite);
    if (!style || style->setShowsEdges(true) != Acad::eOk) return false;
  }
  if (acdbSetActiveVisualStyle(database, id) != Acad::eOk) return false;
  resbuf value{};
  value.restype = RTSTR;
  value.resval.rstring = const_cast<wchar_t*>(shadeMode);
  pxaSetSysVarInternal(L"SHADEMODE", &value);
  return true;
}

void vscurrentCommand() {
  AcDbDatabase* database = drawingOrFail();
  if (!database) return;
  // The options start with digits, which keywords cannot abbreviate: any start of one is taken.
  std::wstring answer;
  if (pxaReadAnswer(L"\nEnter an option [2dwireframe/3dwireframe/Hidden/Realistic/Conceptual] "
                    L"<2dwireframe>: ",
                    answer) != RTNORM)
    return;
  if (!answer.empty() && answer[0] == L'_') answer.erase(0, 1);
  const StyleChoice* chosen = answer.empty() ? &kStyleChoices[0] : nullptr;
  for (const StyleChoice& choice : kStyleChoices) {
    const std::wstring keyword = choice.keyword;
    if (!chosen && answer.size() <= keyword.size() &&
        rxEqualNoCase(keyword.substr(0, answer.size()), answer))
      chosen = &choice;
  }
  if (!chosen) {
    acutPrintf(L"\nInvalid option.");
    pxaFailCommand();
    return;
  }
  if (!setVisualStyle(database, chosen->type, chosen->shadeMode)) {
    acutPrintf(L"\nThe visual style cannot be set.");
    pxaFailCommand();
  }
}

void orbitCommand() { acutPrintf(L"\n3DORBIT needs the drawing window; the view stays as it is."); }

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
