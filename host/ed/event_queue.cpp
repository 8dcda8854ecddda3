/*
 * Queues answers pushed by the front end and hands them to prompts in order, blocking in the wait
 * callback while nothing is queued.
 */
#include "host/ed/event_queue.h"

#include "host/base/format.h"
#include "host/ed/cmdline.h"
#include "host/ed/prompt_state.h"

void PxaEventQueue::woken() {
  if (wake_) wake_();
}

void PxaEventQueue::push(const std::wstring& line) {
  lines_.push_back(line);
  woken();
}

void PxaEventQueue::close() {
  closed_ = true;
  woken();
}

void PxaEventQueue::pushMotion(double x, double y) {
  std::wstring line = formatWide(L">%.17g,%.17g", x, y);
  // Only a motion at the very end is replaced, so a click queued after a motion keeps its place.
  if (!lines_.empty() && pxaIsMotionAnswer(lines_.back()))
    lines_.back() = line;
  else
    lines_.push_back(line);
  woken();
}

void PxaEventQueue::cancel() {
  lines_.clear();
  lines_.push_back(L"*cancel*");
  woken();
}

bool PxaEventQueue::waitForLine() {
  // Queued lines are checked before closed_, so they are still read after close().
  while (lines_.empty()) {
    if (closed_ || !wait_ || !wait_()) return false;
  }
  return true;
}

PxaInputSource::Read PxaEventQueue::readLine(std::wstring& line) {
  if (!waitForLine()) return Read::kEnd;
  line = lines_.front();
  lines_.pop_front();
  return Read::kLine;
}

bool PxaEventQueue::peekLine(std::wstring& line) {
  if (lines_.empty() && (!pxaCursorTracked() || !waitForLine())) return false;
  line = lines_.front();
  return true;
}
