#include "host/rx/print.h"
#include "host/rx/output_line.h"

#include <cstdarg>
#include <cstdio>

#include "host/rx/resbuf.h"
#include "host/base/codepage.h"
#include "host/base/format.h"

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
std::wstring& unfinishedLine() {
  static std::wstring line;
  return line;
}
}  // namespace

void pxaPrintText(const std::wstring& text) {
  if (text.empty() || (currentMuted() && currentMuted()())) return;
  if (currentSink()) currentSink()(text); else writeToStdout(text);
  std::size_t newline = text.rfind(L'\n');
  if (newline == std::wstring::npos) unfinishedLine() += text;
  else unfinishedLine() = text.substr(newline + 1);
}

std::wstring pxaUnfinishedOutputLine() { return unfinishedLine(); }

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
  previous_ = pxaSetOutputSink([this](const std::wstring& text) { text_ += text; });
}

CapturedOutput::~CapturedOutput() { pxaSetOutputSink(std::move(previous_)); }
