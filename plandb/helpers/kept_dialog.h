// A modeless dialog of a module: made once, shown with the host's frame as parent, and kept
// after its window closes until the next one is made or the module unloads. The dialog closes
// itself with its close().
#pragma once

#include <memory>

#include "host/win/control_bars.h"

namespace plandb {

template <class Dialog>
class KeptDialog {
 public:
  // The dialog while its window is open, or null.
  Dialog* open() const { return dialog_ && dialog_->isOpen() ? dialog_.get() : nullptr; }
  // Creates and shows a new dialog unless one is open.
  void show() {
    show([](Dialog&) {});
  }
  // The same, with the new dialog set up by prepare before its window is made.
  template <class Prepare>
  void show(Prepare prepare) {
    if (open()) return;
    dialog_ = std::make_unique<Dialog>();
    prepare(*dialog_);
    if (!dialog_->Create(acedGetAcadFrame())) dialog_.reset();
  }
  // Closes an open dialog (its own close) and lets it go.
  void destroy() {
    if (Dialog* dialog = open()) dialog->close();
    dialog_.reset();
  }

 private:
  std::unique_ptr<Dialog> dialog_;
};

}  // namespace plandb
