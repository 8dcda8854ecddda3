// The progress meter of long operations; the dialog runner records its start and end.
#pragma once
#include "host/win/window.h"

class ProgressMeter {
 public:
  ProgressMeter() = default;
  ~ProgressMeter();  // ends a meter still running
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;
  void start(const CString& label, int minimum, int maximum);
  void setPos(int position);  // kept within the range
  void end();
  int pos() const { return pos_; }
  bool running() const { return running_; }

 private:
  int minimum_ = 0, maximum_ = 0, pos_ = 0;
  bool running_ = false;
};
