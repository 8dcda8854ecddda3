// The status bar's progress meter of long operations, shown on the command line.
#pragma once

#include <string>

// Shows a meter with a label over the range minPos to maxPos: 0, or -1 for an empty range.
int acedSetStatusBarProgressMeter(const wchar_t* label, int minPos, int maxPos);
// Moves the meter (kept within its range): 0, or -1 when no meter is shown.
int acedSetStatusBarProgressMeterPos(int pos);
// Takes the meter away.
void acedRestoreStatusBar();

// The meter for the scope of a loop, taken away on every exit.
class StatusBarProgressMeter {
 public:
  StatusBarProgressMeter(const wchar_t* label, int count) {
    acedSetStatusBarProgressMeter(label, 0, count);
  }
  ~StatusBarProgressMeter() { acedRestoreStatusBar(); }
  StatusBarProgressMeter(const StatusBarProgressMeter&) = delete;
  StatusBarProgressMeter& operator=(const StatusBarProgressMeter&) = delete;
  void moveTo(int position) { acedSetStatusBarProgressMeterPos(position); }
};

// What the meter shows (tests and front ends).
struct PxaStatusBarMeter {
  bool shown = false;
  std::wstring label;
  int minimum = 0, maximum = 0, position = 0;
};
const PxaStatusBarMeter& pxaStatusBarMeter();
