// Dialogs of the host program answered on its command line: the lines that follow the command
// that opened a dialog, in a script file or typed at the terminal, in the action language of
// dialog_actions.h. What the dialogs show is printed on the command line.
#pragma once
#include <memory>

#include "host/win/dialog_runner.h"

class CommandLineDialogs {
 public:
  // terminal: the dialog shown at first and after each change, mistakes told in a line and asked
  // again; else a mistake fails the command.
  explicit CommandLineDialogs(bool terminal);
  ~CommandLineDialogs();
  CommandLineDialogs(const CommandLineDialogs&) = delete;
  CommandLineDialogs& operator=(const CommandLineDialogs&) = delete;
  DialogRunner& runner() { return *runner_; }

 private:
  class Input;
  class Printer;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Printer> printer_;
  std::unique_ptr<DialogRunner> runner_;
  std::unique_ptr<ScopedDialogRunner> installed_;
  void (*previousPoster_)(LPCTSTR) = nullptr;
};
