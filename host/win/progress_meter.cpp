/*
 * Keeps the position of one running operation and tells the current dialog runner when it starts,
 * moves and ends. Starting again ends the running meter first, so the runner gets one end for each
 * start.
 */
#include "host/win/progress_meter.h"

#include <algorithm>

#include "host/win/dialog_runner.h"

ProgressMeter::~ProgressMeter() { end(); }

void ProgressMeter::start(const CString& label, int minimum, int maximum) {
  end();
  // Sorted because clamp() needs the lower bound first: 10 and 0 still give the range 0 to 10.
  minimum_ = std::min(minimum, maximum);
  maximum_ = std::max(minimum, maximum);
  pos_ = minimum_;
  running_ = true;
  currentDialogRunner().progressStarted(label, minimum, maximum);
}

void ProgressMeter::setPos(int position) {
  if (!running_) return;
  pos_ = std::clamp(position, minimum_, maximum_);
  currentDialogRunner().progressMoved(pos_);
}

void ProgressMeter::end() {
  if (!running_) return;
  running_ = false;
  currentDialogRunner().progressEnded(pos_);
}
