// LWEIGHT: the lineweight of new objects, kept in CELWEIGHT (the drawing's current lineweight).
#include <string>

#include "host/commands/settings/settings_commands.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/prompts.h"
#include "host/ed/property_text.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

// Ties the CELWEIGHT variable to the working database and offers a command that changes the same
// value. The binding is made during static initialisation, before any command runs, and keeps no
// copy: reads and writes go through the database. The command therefore sets the database
// directly, and the variable shows the new value at once.
void bindLineweight() {
  pxaBindSysVar(L"CELWEIGHT",
                {[](resbuf& v) {
                   if (!pxaWorkingDatabase()) return false;
                   v.resval.rint = static_cast<short>(pxaWorkingDatabase()->celweight());
                   return true;
                 },
                 [](const resbuf& v) {
                   // A value that is no lineweight is refused even without a drawing; a valid one
                   // is then accepted but stored nowhere.
                   if (!pxaIsLineWeight(v.resval.rint)) return false;
                   return !pxaWorkingDatabase() ||
                          pxaWorkingDatabase()->setCelweight(static_cast<AcDb::LineWeight>(v.resval.rint)) ==
                              Acad::eOk;
                 }},
                true);
}

const bool bound = (bindLineweight(), true);

}  // namespace

namespace hostcmd {

void lweightCommand() {
  if (!pxaWorkingDatabase()) return;
  acutPrintf(L"\nCurrent lineweight: %ls", pxaLineWeightText(pxaWorkingDatabase()->celweight()).c_str());
  for (;;) {
    wchar_t text[64];
    acedInitGet(0, L"?");
    if (acedGetString(0, L"\nEnter default lineweight for new objects or [?]: ", text) != RTNORM ||
        !text[0])
      return;
    if (std::wstring(text) == L"?") {
      acutPrintf(L"\nByLayer  ByBlock  Default");
      // The values are hundredths of a millimetre. A new row starts before 50, 100 and 200; 0 is
      // excluded from that test and follows Default on the first row.
      for (int mm : {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                     53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211})
        acutPrintf(L"%ls%ls", mm % 50 == 0 && mm ? L"\n" : L"  ",
                   pxaLineWeightText(static_cast<AcDb::LineWeight>(mm)).c_str());
      continue;
    }
    AcDb::LineWeight weight;
    if (!pxaParseLineWeight(text, weight)) {
      acutPrintf(L"\nInvalid lineweight.");
      continue;
    }
    pxaWorkingDatabase()->setCelweight(weight);
    return;
  }
}

}  // namespace hostcmd
