// Property commands run by name: CHPROP and CHANGE (Properties): colour, layer, linetype,
// lineweight.
#include <cwchar>
#include <cwctype>
#include <string>

#include "host/commands/editing/editing_commands.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/ed/property_text.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"

namespace {

// Applies a change to every entity; reports entities that refused it.
template <class Change>
void changeAll(const AcDbObjectIdArray& ids, Change change) {
  // An entity that can't be opened for write counts as refused, like one whose setter fails; the
  // others are still changed.
  int refused = 0;
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity || change(entity.get()) != Acad::eOk) ++refused;
  }
  if (refused) acutPrintf(L"\n%d object(s) could not be changed.", refused);
}

// Asks again after each change until the property prompt itself gets Enter or a cancel. A cancel
// at a value question only returns to that prompt.
void changeProperties(const AcDbObjectIdArray& ids) {
  for (;;) {
    wchar_t kw[32], text[256];
    acedInitGet(0, L"Color LAyer LType LWeight");
    if (acedGetKword(L"\nEnter property to change [Color/LAyer/LType/LWeight]: ", kw) != RTNORM)
      return;
    std::wstring property = kw;
    if (property == L"Color") {
      AcCmColor color;
      // Preset to ByLayer, so that Enter, which is not among the codes skipped below, applies the
      // default the prompt shows.
      color.setColorIndex(256);
      const int rc = pxaAskColor(L"\nEnter new color [Truecolor] <BYLAYER>: ", color);
      if (rc == RTCAN || rc == RTERROR) continue;
      changeAll(ids, [&](AcDbEntity* e) { return e->setColor(color); });
    } else if (property == L"LWeight") {
      if (acedGetString(0, L"\nEnter new lineweight <ByLayer>: ", text) != RTNORM) continue;
      AcDb::LineWeight weight = AcDb::kLnWtByLayer;
      // Empty input skips the parser and leaves the weight at ByLayer.
      if (text[0] && !pxaParseLineWeight(text, weight)) {
        acutPrintf(L"\nInvalid lineweight.");
        continue;
      }
      changeAll(ids, [&](AcDbEntity* e) { return e->setLineWeight(weight); });
    } else if (property == L"LAyer") {
      // The 1 lets the answer hold spaces, as layer names may; an empty name changes nothing.
      if (acedGetString(1, L"\nEnter new layer name: ", text) != RTNORM || !text[0]) continue;
      changeAll(ids, [&](AcDbEntity* e) { return e->setLayer(text); });
    } else {
      // LType is the one keyword left, so it needs no test of its own.
      if (acedGetString(1, L"\nEnter new linetype name: ", text) != RTNORM || !text[0]) continue;
      changeAll(ids, [&](AcDbEntity* e) { return e->setLinetype(text); });
    }
  }
}

bool selectForChange(SelectionSetGuard& ss, AcDbObjectIdArray& ids) {
  if (pxaSelectObjects(ss.name()) != RTNORM) return false;
  ids = pxaSelectionSetIds(ss.name());
  return true;
}

}  // namespace

namespace hostcmd {

void changeCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!selectForChange(ss, ids)) return;
  wchar_t kw[32];
  // Enter is refused here and Properties is the sole keyword, so RTNORM alone is enough to go on
  // and kw isn't looked at.
  acedInitGet(RSG_NONULL, L"Properties");
  if (acedGetKword(L"\nSpecify change point or [Properties]: ", kw) == RTNORM)
    changeProperties(ids);
}

void chpropCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (selectForChange(ss, ids)) changeProperties(ids);
}

}  // namespace hostcmd
