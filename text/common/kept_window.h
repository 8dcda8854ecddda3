// A modeless window of the module: at most one, made on first use with the host frame as parent,
// the keyboard focus handed back to the command line. Its object outlives its window until the
// next opening or the module's unload, so that a window may close itself from its own handlers.
#pragma once

#include <memory>

#include "host/win/control_bars.h"
#include "host/win/dialog.h"

namespace text {

template <class Window>
class KeptWindow {
 public:
  // The window while it exists, or null.
  Window* window() const { return window_ && window_->isOpen() ? window_.get() : nullptr; }

  // Nothing when the window exists; otherwise makes and shows a new one. False when it could not
  // be made.
  bool open() {
    if (window()) return true;
    auto made = std::make_unique<Window>();
    if (!made->Create(acedGetAcadFrame())) return false;
    window_ = std::move(made);
    window_->ShowWindow(SW_SHOW);
    acedGetAcadFrame()->focusCommandLine();
    return true;
  }

  // 1 when there is no window; otherwise destroys it and answers whether that succeeded.
  int close() {
    Window* open = window();
    return open ? open->DestroyWindow() : 1;
  }

 private:
  std::unique_ptr<Window> window_;
};

}  // namespace text
