// The dialog runner plays the user's side of every dialog, message box, chooser and context menu:
// it takes actions from a source (a script, a test's list or the terminal) and records what was
// shown. The action language is described in dialog_actions.h.
//
// Transcript lines, in the order things happen:
//   open ID "caption"                  a dialog (ID its template number) was shown
//   keep-focus ID yes|no               a modeless window's answer to the host's keep-focus
//                                      question, asked before each action played on it
//   > ACTION                           an action was played
//   message "caption" "text" BUTTONS   a message box (BUTTONS: ok, ok/cancel, yes/no,
//   yes/no/cancel, ...) choose-file open|save "title" "filter"   a file chooser choose-folder
//   "title"              the folder chooser choose-color INITIAL               the colour chooser
//   menu CMD,CMD,...                   a context menu with its commands
//   progress "label" MIN..MAX / progress done POS
//   error: MESSAGE                     an action or exchange that failed
//   close ID RESULT                    a dialog was closed with its result
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "host/win/window.h"

class CMenu;
struct FileChooserRequest;
struct ColorChoice;

// Action lines for the runner; false when none is left.
class ActionSource {
 public:
  virtual ~ActionSource() = default;
  virtual bool nextAction(CString& line) = 0;
};

// Takes the runner's transcript lines and, for the terminal, its screens.
class RunnerOutput {
 public:
  virtual ~RunnerOutput() = default;
  virtual void line(const CString& text) = 0;
};

// A fixed list of actions, for tests.
class QueuedActions : public ActionSource {
 public:
  QueuedActions() = default;
  QueuedActions(std::initializer_list<const wchar_t*> lines);
  void add(const CString& line) { lines_.push_back(line); }
  bool nextAction(CString& line) override;
  size_t left() const { return lines_.size() - next_; }

 private:
  std::vector<CString> lines_;
  size_t next_ = 0;
};

// Keeps nothing beyond the runner's own transcript.
class SilentOutput : public RunnerOutput {
 public:
  void line(const CString&) override {}
};

enum class RunnerMode {
  Scripted,  // an action that fails ends the dialogs with an error
  Terminal,  // the screen is shown at first and after each change; a failed action is reported
             // in one line and asked again
};

// The scripted and terminal runners are this class; a window's runner derives from it and shows
// each of these as a window instead.
class DialogRunner {
 public:
  DialogRunner(ActionSource& source, RunnerOutput& output, RunnerMode mode = RunnerMode::Scripted);
  virtual ~DialogRunner() = default;

  virtual INT_PTR runModal(CDialog& dialog);  // the dialog's result, -1 when it failed
  virtual int messageBox(const CString& text, const CString& caption, UINT type);
  virtual bool chooseFiles(FileChooserRequest& request);  // false when cancelled
  // The chooser opens on `initial` when it is given: "click ok" takes it when it is a folder.
  virtual bool chooseFolder(const CString& title, CString& folder,
                            const CString& initial = CString());
  virtual bool chooseColor(ColorChoice& color);
  virtual UINT trackPopupMenu(const CMenu& menu,
                              CWnd* owner);           // the chosen command, 0 when dismissed
  bool play(CDialog& dialog, const CString& action);  // one action on an open (modeless) dialog
  virtual void progressStarted(const CString& label, int minimum, int maximum);
  virtual void progressMoved(int) {}  // transcripts keep only start and end
  virtual void progressEnded(int position);
  virtual void opened(CDialog& dialog);
  virtual void closed(CDialog& dialog);
  virtual void reportError(const CString& message);
  // Called with every error reported (the command line fails the running command).
  void setErrorHandler(std::function<void(const CString&)> handler) {
    onError_ = std::move(handler);
  }

  bool failed() const { return !firstError_.IsEmpty(); }
  const CString& firstError() const { return firstError_; }
  const std::vector<CString>& transcript() const { return transcript_; }
  void clearTranscript() { transcript_.clear(); }
  RunnerMode mode() const { return mode_; }

 private:
  void record(const CString& text);
  // The next action, recorded as the dialog shows it; false when no answer is left (an error).
  bool next(CString& line, const CString& waitingFor, const CDialog* dialog = nullptr);
  template <class Answer>
  bool ask(const CString& what, Answer answer);

  ActionSource& source_;
  RunnerOutput& output_;
  RunnerMode mode_;
  std::vector<CString> transcript_;
  CString firstError_;
  int depth_ = 0;
  bool aborting_ = false;
  std::function<void(const CString&)> onError_;
};

// The runner dialogs use now; without one installed, a runner that has no answers.
DialogRunner& currentDialogRunner();

// Installs a runner for a scope.
class ScopedDialogRunner {
 public:
  explicit ScopedDialogRunner(DialogRunner& runner);
  ~ScopedDialogRunner();
  ScopedDialogRunner(const ScopedDialogRunner&) = delete;
  ScopedDialogRunner& operator=(const ScopedDialogRunner&) = delete;

 private:
  DialogRunner* previous_;
};

// Quotes a text for transcripts and actions: "..." with "" for a quote.
CString quoted(const CString& text);
