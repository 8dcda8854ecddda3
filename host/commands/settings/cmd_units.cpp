// UNITS: how lengths and angles are shown and taken (LUNITS, LUPREC, AUNITS, AUPREC, ANGBASE,
// ANGDIR), asked on the command line.
#include <cmath>
#include <string>

#include "host/commands/settings/settings_commands.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

// For the variables of integer type; ANGBASE is a real and is set separately in unitsCommand.
void setShort(const wchar_t* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  acedSetVar(name, &rb);
}

// A number from low to high; the current one on Enter. False when cancelled.
bool askChoice(const std::wstring& prompt, int low, int high, int current, int& answer) {
  for (;;) {
    const int rc = acedGetInt(prompt.c_str(), &answer);
    if (rc == RTCAN) return false;
    // The current value goes through the range check too, so Enter is asked again if the variable
    // holds something outside low to high.
    if (rc == RTNONE) answer = current;
    if (answer >= low && answer <= high) return true;
    acutPrintf(L"\nRequires an integer between %d and %d.", low, high);
  }
}

}  // namespace

namespace hostcmd {

// Each answer is stored before the next question is asked, so a cancel halfway keeps the settings
// already given and leaves the later ones alone.
void unitsCommand() {
  int lunits = 0, luprec = 0, aunits = 0, auprec = 0;
  acutPrintf(
      L"\nReport formats:   (Examples)\n  1. Scientific   1.55E+01\n  2. Decimal      15.50\n"
      L"  3. Engineering  1'-3.50\"\n  4. Architectural 1'-3 1/2\"\n  5. Fractional   15 1/2");
  const int currentLunits = pxaShortVar(L"LUNITS", 2);
  if (!askChoice(L"\nEnter choice, 1 to 5 <" + std::to_wstring(currentLunits) + L">: ", 1, 5,
                 currentLunits, lunits))
    return;
  setShort(L"LUNITS", lunits);
  const int currentLuprec = pxaShortVar(L"LUPREC", 4);
  // LUPREC has two readings. For architectural and fractional lengths it is the power of two of
  // the denominator, so 3 means eighths and 8 means 1/256; for the other formats it counts
  // decimals. The new lunits decides, not the one held before.
  const std::wstring precision =
      lunits == 4 || lunits == 5 ? L"\nEnter denominator of smallest fraction to display (1 to "
                                   L"256) as a power of two, 0 to 8 <"
                                 : L"\nEnter number of digits to right of decimal point (0 to 8) <";
  if (!askChoice(precision + std::to_wstring(currentLuprec) + L">: ", 0, 8, currentLuprec, luprec))
    return;
  setShort(L"LUPREC", luprec);
  acutPrintf(
      L"\nSystems of angle measure:        (Examples)\n  1. Decimal degrees         45.0000\n"
      L"  2. Degrees/minutes/seconds 45d0'0\"\n  3. Grads                   50.0000g\n"
      L"  4. Radians                 0.7854r\n  5. Surveyor's units        N 45d0'0\" E");
  // The menu counts from 1 and AUNITS from 0, so one is added for the prompt and taken off again
  // when storing: choice 4, radians, is stored as 3.
  const int currentAunits = pxaShortVar(L"AUNITS", 0) + 1;
  if (!askChoice(L"\nEnter choice, 1 to 5 <" + std::to_wstring(currentAunits) + L">: ", 1, 5,
                 currentAunits, aunits))
    return;
  setShort(L"AUNITS", aunits - 1);
  const int currentAuprec = pxaShortVar(L"AUPREC", 0);
  if (!askChoice(L"\nEnter number of fractional places for display of angles (0 to 8) <" +
                     std::to_wstring(currentAuprec) + L">: ",
                 0, 8, currentAuprec, auprec))
    return;
  setShort(L"AUPREC", auprec);
  acutPrintf(
      L"\nDirection for angle 0:\n  East   3 o'clock = 0\n  North 12 o'clock = 90\n"
      L"  West   9 o'clock = 180\n  South  6 o'clock = 270");
  // ANGBASE is in radians and shown rounded to whole degrees, so 1.5708 reads 90. Enter keeps the
  // unrounded value, as base already holds it.
  double base = 0;
  resbuf rb{};
  if (acedGetVar(L"ANGBASE", &rb) == RTNORM) base = rb.resval.rreal;
  const std::wstring basePrompt =
      L"\nEnter direction for angle 0 <" + std::to_wstring(std::lround(base * 180 / M_PI)) + L">: ";
  const int rc = acedGetAngle(nullptr, basePrompt.c_str(), &base);
  if (rc == RTCAN) return;
  // The type is set here as well because rb is still blank if ANGBASE could not be read.
  rb.restype = RTREAL;
  rb.resval.rreal = base;
  acedSetVar(L"ANGBASE", &rb);
  wchar_t kw[8];
  acedInitGet(0, L"Yes No");
  const bool clockwise = pxaShortVar(L"ANGDIR", 0) == 1;
  const int answer = acedGetKword(clockwise ? L"\nMeasure angles clockwise? [Yes/No] <Y>: "
                                            : L"\nMeasure angles clockwise? [Yes/No] <N>: ",
                                  kw);
  // Enter and cancel both leave ANGDIR as it is, which agrees with the default shown in the
  // prompt.
  if (answer == RTNORM) setShort(L"ANGDIR", kw[0] == L'Y' ? 1 : 0);
}

}  // namespace hostcmd
