#include "host/win/command_line_dialogs.h"

#include <string>
#include <utility>

#include "host/ed/answer_blanks.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/win/command_post.h"

// Reads the next answer of the command line (posted text first, then the current input), after
// the prompt "dialog> "; Escape closes the dialog as its title bar's button does. An action is a
// whole line: at the terminal a blank is part of it ("set 265 阳光 花园"). An answer not typed on
// screen is echoed by the printer, as the runner records it (a password as asterisks).
class CommandLineDialogs::Input : public ActionSource {
 public:
  bool nextAction(CString& line) override {
    const PxaBlanksAllowed wholeLine;
    bool failedBefore = pxaInputFailed();
    std::wstring text;
    if (pxaReadAnswerUnechoed(L"\ndialog> ", text, echoOwed_) == RTNORM) {
      line = CString(text);
      return true;
    }
    if (failedBefore || !pxaInputFailed()) {
      line = L"close";
      return true;
    }
    return false;
  }
  // True once for the answer last read when it is due an echo.
  bool takeEchoOwed() { return std::exchange(echoOwed_, false); }

 private:
  bool echoOwed_ = false;
};

// Prints each line on its own line; an action is echoed after its prompt when the input owes it.
class CommandLineDialogs::Printer : public RunnerOutput {
 public:
  explicit Printer(Input& input) : input_(input) {}
  void line(const CString& text) override {
    if (text.Left(2) != L"> ")
      pxaPrintText(L"\n" + text.str());
    else if (input_.takeEchoOwed())
      pxaPrintText(text.Mid(2).str());
  }

 private:
  Input& input_;
};

namespace {
void postToCommandLoop(LPCTSTR text) { pxaPostCommandText(text); }
}  // namespace

CommandLineDialogs::CommandLineDialogs(bool terminal)
    : input_(std::make_unique<Input>()),
      printer_(std::make_unique<Printer>(*input_)),
      runner_(std::make_unique<DialogRunner>(
          *input_, *printer_, terminal ? RunnerMode::Terminal : RunnerMode::Scripted)),
      installed_(std::make_unique<ScopedDialogRunner>(*runner_)) {
  if (!terminal) runner_->setErrorHandler([](const CString&) { pxaFailCommand(); });
  previousPoster_ = setCommandLinePoster(postToCommandLoop);
}

CommandLineDialogs::~CommandLineDialogs() {
  setCommandLinePoster(previousPoster_);
  installed_.reset();
}
