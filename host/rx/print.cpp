/*
 * Sends printed text to the installed sink, or to standard output as UTF-8 when there is none, and
 * remembers what follows the last line break. acutPrintfRaw formats and hands over to
 * pxaPrintText, where muting, sink and line state meet. That state lives in function-local statics
 * shared by all callers.
 */
#include "host/rx/print.h"

#include <cstdarg>
#include <cstdio>

#include "host/base/codepage.h"
#include "host/base/format.h"
#include "host/rx/output_line.h"
#include "host/rx/resbuf.h"

namespace {

void writeToStdout(const std::wstring& text) {
  std::string bytes = wideToUtf8(text);
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

PxaOutputSink& currentSink() {
  static PxaOutputSink sink;
  return sink;
}

std::function<bool()>& currentMuted() {
  static std::function<bool()> muted;
  return muted;
}

}  // namespace

namespace {

// What was printed after the last line break, and whether the terminal's cursor stands at the
// start of a line that the output has not begun.
struct OutputLine {
  std::wstring unfinished;
  bool atLineStart = false;
};

OutputLine& outputLine() {
  static OutputLine line;
  return line;
}

}  // namespace

void pxaPrintText(const std::wstring& text) {
  // Muted text leaves before the line state is touched, so the unfinished line still matches what
  // was shown.
  if (text.empty() || (currentMuted() && currentMuted()())) return;
  OutputLine& line = outputLine();
  // Drops one leading break at most: "\n\nOK" goes out as "\nOK". A lone "\n" prints nothing but
  // still uses up the flag.
  const std::wstring shown = line.atLineStart && text[0] == L'\n' ? text.substr(1) : text;
  line.atLineStart = false;
  if (shown.empty()) return;
  if (currentSink())
    currentSink()(shown);
  else
    writeToStdout(shown);
  std::size_t newline = shown.rfind(L'\n');
  if (newline == std::wstring::npos)
    line.unfinished += shown;
  else
    line.unfinished = shown.substr(newline + 1);
}

std::wstring pxaUnfinishedOutputLine() { return outputLine().unfinished; }

void pxaOutputLineEnded() {
  outputLine().unfinished.clear();
  outputLine().atLineStart = true;
}

int acutPrintfRaw(const wchar_t* format, ...) {
  if (!format) return RTERROR;
  va_list args;
  va_start(args, format);
  std::wstring text = formatWideV(format, args);
  va_end(args);
  pxaPrintText(text);
  return RTNORM;
}

PxaOutputSink pxaSetOutputSink(PxaOutputSink sink) {
  PxaOutputSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

std::function<bool()> pxaSetOutputMuted(std::function<bool()> muted) {
  std::function<bool()> previous = std::move(currentMuted());
  currentMuted() = std::move(muted);
  return previous;
}

CapturedOutput::CapturedOutput() {
  // The sink holds this object's address, so nested captures must end in reverse order.
  previous_ = pxaSetOutputSink([this](const std::wstring& text) { text_ += text; });
}

CapturedOutput::~CapturedOutput() { pxaSetOutputSink(std::move(previous_)); }
