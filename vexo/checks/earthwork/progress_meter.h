// The status-bar progress meter of a long earthwork pass, restored on every exit.
#pragma once

#include "host/ed/statusbar.h"

namespace vexo {

class TfMeter {
 public:
  TfMeter(const wchar_t* label, int last) { acedSetStatusBarProgressMeter(label, 0, last); }
  ~TfMeter() { acedRestoreStatusBar(); }
  TfMeter(const TfMeter&) = delete;
  TfMeter& operator=(const TfMeter&) = delete;
};

}  // namespace vexo
