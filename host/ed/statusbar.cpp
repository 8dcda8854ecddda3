#include "host/ed/statusbar.h"

#include <algorithm>

#include "host/rx/print.h"

namespace {

PxaStatusBarMeter gMeter;
int gTenthsShown = 0;  // on the command line the meter shows each tenth of the way once

int tenths(const PxaStatusBarMeter& m) {
  return static_cast<int>(10LL * (m.position - m.minimum) / (m.maximum - m.minimum));
}

}  // namespace

int acedSetStatusBarProgressMeter(const wchar_t* label, int minPos, int maxPos) {
  if (maxPos <= minPos) return -1;
  gMeter = {true, label ? label : L"", minPos, maxPos, minPos};
  gTenthsShown = 0;
  pxaPrintText(L"\n" + gMeter.label);
  return 0;
}

int acedSetStatusBarProgressMeterPos(int pos) {
  if (!gMeter.shown) return -1;
  gMeter.position = std::clamp(pos, gMeter.minimum, gMeter.maximum);
  for (int t = tenths(gMeter); gTenthsShown < t;) acutPrintf(L" %d%%", 10 * ++gTenthsShown);
  return 0;
}

void acedRestoreStatusBar() { gMeter = {}; }

const PxaStatusBarMeter& pxaStatusBarMeter() { return gMeter; }
