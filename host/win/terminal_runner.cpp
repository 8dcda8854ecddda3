/*
 * Connects the dialog runner to C streams, converting between wide text and UTF-8 and flushing
 * each prompt and line.
 */
#include "host/win/terminal_runner.h"

#include <string>

#include "host/base/codepage.h"

bool readUtf8Line(std::FILE* in, CString& line) {
  std::string bytes;
  // An int, so that EOF stays distinct from the byte 0xFF.
  int c = 0;
  while ((c = std::fgetc(in)) != EOF && c != '\n') bytes += char(c);
  // A last line without a line end still counts; the call after it returns false.
  if (c == EOF && bytes.empty()) return false;
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  line = CString(utf8ToWideLenient(bytes));
  return true;
}

bool TerminalActions::nextAction(CString& line) {
  std::fputs("dialog> ", out_);
  std::fflush(out_);
  return readUtf8Line(in_, line);
}

void TerminalOutput::line(const CString& text) {
  std::fputs(wideToUtf8(text.str()).c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
}
