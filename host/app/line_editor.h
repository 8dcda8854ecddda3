// The terminal with line editing (Debian's libedit): the prompt's line can be edited, Up and Down
// walk the history, which is kept from one run to the next, and Tab completes command names, a
// prompt's options and file names. Escape cancels at once, and so does Ctrl-C inside a command.
#pragma once

#include <memory>
#include <string>

#include "host/ed/input.h"

class LineEditorInput : public PxaInputSource {
 public:
  // The history file: PXA_HISTORY, else "pxa6/history" in the user's configuration folder.
  LineEditorInput();
  ~LineEditorInput() override;
  LineEditorInput(const LineEditorInput&) = delete;
  LineEditorInput& operator=(const LineEditorInput&) = delete;

  // True when standard input and output are a terminal (otherwise TerminalInput serves).
  static bool available();

  Read readLine(std::wstring& line) override;
  bool echoes() const override { return false; }
  bool interactive() const override { return true; }

 private:
  struct State;
  std::unique_ptr<State> state_;
};
