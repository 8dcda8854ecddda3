// CLauncherApp: the launcher's one dialog, shown modally; the program ends when it closes.
#pragma once

#include <vector>

#include "host/base/cstring.h"

class CLauncherApp {
 public:
  // `arguments` are the launcher's own, passed to the host.
  explicit CLauncherApp(std::vector<CString> arguments) : arguments_(std::move(arguments)) {}

  // Shows the dialog through the current dialog runner; FALSE, as the program ends with it.
  bool InitInstance();
  // 0 when a host was started or the dialog was left; 1 when the chosen host could not be
  // started, or the dialog could not be shown.
  int exitCode() const { return exitCode_; }

 private:
  std::vector<CString> arguments_;
  int exitCode_ = 0;
};
