// The terminal's side of the dialog runner: actions typed on a line, screens printed as text.
#pragma once
#include <cstdio>

#include "host/win/dialog_runner.h"

// Reads one action a line (UTF-8) after the prompt "dialog> ".
class TerminalActions : public ActionSource {
 public:
  TerminalActions(std::FILE* in, std::FILE* out) : in_(in), out_(out) {}
  bool nextAction(CString& line) override;  // false at the end of the input
 private:
  std::FILE* in_;
  std::FILE* out_;
};

// Prints each line (UTF-8).
class TerminalOutput : public RunnerOutput {
 public:
  explicit TerminalOutput(std::FILE* out) : out_(out) {}
  void line(const CString& text) override;

 private:
  std::FILE* out_;
};

// Reads one line of UTF-8 text without its line end; false at the end of the input.
bool readUtf8Line(std::FILE* in, CString& line);
