// BLOCKICON: makes the preview icons of blocks, all of them ("*") or one by name.
#include "host/commands/drawing/block_icons.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/db/hostappservices.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace hostcmd {

void blockiconCommand() {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (!database) return;
  wchar_t text[512] = L"";
  if (acedGetString(1, L"\nEnter block names <*>: ", text) != RTNORM) return;
  std::wstring names = text;
  if (names.empty()) names = L"*";
  const int made = pxaMakeBlockIcons(database, names);
  if (made == 0 && names != L"*") {
    acutPrintf(L"\nBlock \"%ls\" not found.", names.c_str());
    return;
  }
  acutPrintf(L"\n%d blocks updated.", made);
}

}  // namespace hostcmd
