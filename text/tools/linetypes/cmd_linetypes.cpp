// DrwLnType draws the dashes of selected lines' linetypes as lines on layer "0"; chglt gives the
// selected entities a linetype chosen by letter through the host's CHANGE.
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symboltable.h"
#include "host/ed/command.h"
#include "host/ed/findfile.h"
#include "host/ed/ssget.h"
#include "host/rx/nocase.h"
#include "plandb/helpers/command_input.h"
#include "text/tools/linetypes/dash_layout.h"
#include "text/tools/linetypes/linetypes_commands.h"

namespace text {
namespace {

// The drawing's linetype of that name, loaded from the support folder's acadiso.lin when the
// drawing lacks it; "bylayer" and "continuous" are always there.
void ensureLinetype(AcDbDatabase* db, const wchar_t* name) {
  if (rxEqualNoCase(name, L"bylayer")) return;
  if (!acdbSymbolLookup(db->linetypeTableId(), name).isNull()) return;
  wchar_t found[4096];
  if (acedFindFile(L"acadiso.lin", found, 4096) == RTNORM) db->loadLineTypeFile(name, found);
}

}  // namespace

void DrwLnType() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  double globalScale = 1;
  M_GetSysVar(L"LTSCALE", globalScale);
  const wchar_t* prompts[2] = {kSelectCurveEntities, L""};
  const ResbufChain filter(
      acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", -4, L"OR>", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    if (curve) DrawLinetypeDashes(L"0", curve.get(), globalScale);
  }
}

void chglt() {
  CString question;
  question.Format(L"%s\n%s\n%s", kLinetypeLetters[0], kLinetypeLetters[1], kChooseLinetype);
  CString letter;
  if (!M_GetStr(question, L"A", letter, 0)) return;
  const wchar_t* linetype = linetypeOfLetter(letter);
  if (!linetype) return;
  const wchar_t* prompts[2] = {kSelectEntities, L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, nullptr, selection.name()) != RTNORM) return;
  ensureLinetype(acdbHostApplicationServices()->workingDatabase(), linetype);
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.change", RTPICKS, selection.name(), RTSTR, L"", RTSTR, L"p", RTSTR,
              L"lt", RTSTR, linetype, RTSTR, L"", RTNONE);
}

}  // namespace text
