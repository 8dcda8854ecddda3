// Command-line output: acutPrintf and the sink that everything printed goes to.
#pragma once

#include <functional>
#include <string>

#include "host/base/cstring.h"

// Prints formatted wide text on the command line (%s is wide text, as everywhere in the host;
// CString and std::wstring arguments pass as their text). RTNORM.
template <class... Args>
int acutPrintf(const wchar_t* format, const Args&... args);
// The same with the arguments as C passes them.
int acutPrintfRaw(const wchar_t* format, ...);
// Prints text as it is (prompts, echoed answers).
void pxaPrintText(const std::wstring& text);

// Where printed text goes. The default writes UTF-8 to standard output.
using PxaOutputSink = std::function<void(const std::wstring&)>;
// Installs a sink; null restores the default. Returns the sink that was in place.
PxaOutputSink pxaSetOutputSink(PxaOutputSink sink);

// While the predicate answers true, printed text is dropped (commands run from code with CMDECHO
// at 0). Null prints everything. Returns the predicate that was in place.
std::function<bool()> pxaSetOutputMuted(std::function<bool()> muted);

// Captures everything printed during its life (tests), then restores the previous sink.
class CapturedOutput {
 public:
  CapturedOutput();
  ~CapturedOutput();
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;
  const std::wstring& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::wstring text_;
  PxaOutputSink previous_;
};

template <class... Args>
int acutPrintf(const wchar_t* format, const Args&... args) {
  return acutPrintfRaw(format, cstring_detail::passable(args)...);
}
