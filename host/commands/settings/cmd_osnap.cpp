// OSNAP: the running object snap modes, kept in OSMODE (and a module's modes that run with them).
#include <algorithm>
#include <string>

#include "host/commands/settings/settings_commands.h"
#include "host/ed/osnap.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// Shows the running snap modes and replaces them with the list the user types. OSMODE holds the
// built-in modes as bits plus kSnapOff, which suspends them without losing them, while custom
// modes keep their running state apart. An invalid list changes nothing and is asked for again.
void setOsmode(int bits) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(bits);
  acedSetVar(L"OSMODE", &rb);
}

std::wstring currentModes() {
  const int osmode = pxaShortVar(L"OSMODE", 0);
  std::wstring names = pxaSnapModeNames(osmode & ~kSnapOff);
  // The word "none" gives way to the first custom mode: with no built-in mode set, customs A and B
  // read "A,B".
  for (const PxaCustomSnapMode* mode : pxaRunningCustomSnapModes())
    names = (names == L"none" ? L"" : names + L",") + mode->localKeyword();
  return (osmode & kSnapOff) ? names + L" (off)" : names;
}

}  // namespace

namespace hostcmd {

void osnapCommand() {
  acutPrintf(L"\nCurrent osnap modes: %ls", currentModes().c_str());
  for (;;) {
    wchar_t answer[256];
    if (acedGetString(1, L"\nEnter list of object snap modes: ", answer) != RTNORM || !answer[0])
      return;
    const std::wstring text = answer;
    const int osmode = pxaShortVar(L"OSMODE", 0);
    if (rxEqualNoCase(text, L"OFF")) return setOsmode(osmode | kSnapOff);
    if (rxEqualNoCase(text, L"ON")) return setOsmode(osmode & ~kSnapOff);
    int bits = 0;
    std::vector<const PxaCustomSnapMode*> custom;
    if (!pxaParseSnapModes(text, bits, &custom)) {
      acutPrintf(L"\nInvalid object snap mode.");
      continue;
    }
    // Goes through all the registered modes, not just those named, so that a custom mode left out
    // of the list stops running.
    for (PxaCustomSnapMode* mode : pxaCustomSnapModes())
      pxaSetCustomSnapModeRunning(mode,
                                  std::find(custom.begin(), custom.end(), mode) != custom.end());
    return setOsmode(bits);
  }
}

}  // namespace hostcmd
