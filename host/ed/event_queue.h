// The one input queue of a window: the mouse, the typed command line and menus push answers
// into it, and prompts read them as they read a script.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "host/ed/input.h"

class PxaEventQueue : public PxaInputSource {
 public:
  // Waits until something was pushed or no more input can come; false for the latter. The
  // front end runs its event loop here.
  using Wait = std::function<bool()>;
  explicit PxaEventQueue(Wait wait) : wait_(std::move(wait)) {}
  // Called whenever something is pushed or the queue is closed (the front end stops waiting).
  void setWake(std::function<void()> wake) { wake_ = std::move(wake); }

  // An answer, as a script line ("10,5", "w 0,0 5,5", "", "*cancel*").
  void push(const std::wstring& line);
  // The cursor moved: one motion line (">x,y"), replacing one not yet read.
  void pushMotion(double x, double y);
  // Escape: what waits is dropped, then a cancel is read.
  void cancel();
  // No more input: the command loop ends after what was pushed.
  void close();
  bool closed() const { return closed_; }
  bool empty() const { return lines_.empty(); }

  Read readLine(std::wstring& line) override;
  // Waits for the next line while the cursor is tracked (a drag wants the motion); otherwise
  // answers only what was pushed already.
  bool peekLine(std::wstring& line) override;
  bool interactive() const override { return true; }
  std::wstring where() const override { return L"the window"; }

 private:
  bool waitForLine();

  void woken();

  Wait wait_;
  std::function<void()> wake_;
  std::deque<std::wstring> lines_;
  bool closed_ = false;
};
