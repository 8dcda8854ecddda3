// The status bar's progress meter of long operations, shown on the command line.
#pragma once

#include <string>

// Shows a meter with a label over the range minPos to maxPos: 0, or -1 for an empty range.
int acedSetStatusBarProgressMeter(const wchar_t* label, int minPos, int maxPos);
// Moves the meter (kept within its range): 0, or -1 when no meter is shown.
int acedSetStatusBarProgressMeterPos(int pos);
// Takes the meter away.
void acedRestoreStatusBar();

// What the meter shows (tests and front ends).
struct PxaStatusBarMeter {
  bool shown = false;
  std::wstring label;
  int minimum = 0, maximum = 0, position = 0;
};
const PxaStatusBarMeter& pxaStatusBarMeter();
