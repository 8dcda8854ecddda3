// Property commands run by name: CHPROP and CHANGE (Properties): colour, layer, linetype.
#include <cwchar>
#include <cwctype>
#include <string>

#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/commands/editing/editing_commands.h"
#include "host/rx/print.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"

namespace {

// Colour answers: BYLAYER, BYBLOCK or an index 1..255; false for anything else.
bool parseColour(const std::wstring& text, Adesk::UInt16& index) {
  std::wstring key = text;
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(c));
  if (key == L"BYLAYER") { index = 256; return true; }
  if (key == L"BYBLOCK") { index = 0; return true; }
  wchar_t* end = nullptr;
  long value = std::wcstol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end || value < 1 || value > 255) return false;
  index = static_cast<Adesk::UInt16>(value);
  return true;
}

// Applies a change to every entity; reports entities that refused it.
template <class Change> void changeAll(const AcDbObjectIdArray& ids, Change change) {
  int refused = 0;
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity || change(entity.get()) != Acad::eOk) ++refused;
  }
  if (refused) acutPrintf(L"\n%d object(s) could not be changed.", refused);
}

void changeProperties(const AcDbObjectIdArray& ids) {
  for (;;) {
    wchar_t kw[32], text[256];
    acedInitGet(0, L"Color LAyer LType");
    if (acedGetKword(L"\nEnter property to change [Color/LAyer/LType]: ", kw) != RTNORM) return;
    std::wstring property = kw;
    if (property == L"Color") {
      if (acedGetString(0, L"\nEnter new color [Truecolor/Colorbook] <BYLAYER>: ", text) != RTNORM)
        continue;
      Adesk::UInt16 index = 256;
      if (text[0] && !parseColour(text, index)) { acutPrintf(L"\nInvalid color."); continue; }
      changeAll(ids, [&](AcDbEntity* e) { return e->setColorIndex(index); });
    } else if (property == L"LAyer") {
      if (acedGetString(1, L"\nEnter new layer name: ", text) != RTNORM || !text[0]) continue;
      changeAll(ids, [&](AcDbEntity* e) { return e->setLayer(text); });
    } else {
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
  acedInitGet(RSG_NONULL, L"Properties");
  if (acedGetKword(L"\nSpecify change point or [Properties]: ", kw) == RTNORM) changeProperties(ids);
}

void chpropCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (selectForChange(ss, ids)) changeProperties(ids);
}

}  // namespace hostcmd
