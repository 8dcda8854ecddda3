/*
 * Answers modal dialogs, message boxes, choosers and context menus from lines of text, and writes
 * what happens to a transcript. A request goes to the runner that currentDialogRunner gives, which
 * draws lines from its ActionSource through next; runModal plays them on a dialog, while message
 * boxes, choosers and menus read them in a callback handed to ask. A handler may open another
 * dialog in the middle of an action, so runs nest and share one source. depth_ counts that
 * nesting, and aborting_ makes the open levels give up one after the other until the outermost
 * clears it.
 */
#include "host/win/dialog_runner.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <system_error>

#include "host/base/codepage.h"
#include "host/win/color_chooser.h"
#include "host/win/color_combo.h"
#include "host/win/dialog.h"
#include "host/win/dialog_actions.h"
#include "host/win/file_chooser.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"

namespace {

// Holds the one process-wide slot for the installed runner. It returns a reference to the pointer
// so that ScopedDialogRunner can both read and replace it; null means that unanswered() serves.
DialogRunner*& installed() {
  static DialogRunner* runner = nullptr;
  return runner;
}

// Without an installed runner every dialog fails for want of answers.
DialogRunner& unanswered() {
  // The queue is empty and the mode scripted, so the first request for a line reports an error and
  // aborts. The abort ends with the outermost dialog, so a later dialog opens and fails on its own
  // account.
  static QueuedActions none;
  static SilentOutput quiet;
  static DialogRunner runner(none, quiet, RunnerMode::Scripted);
  return runner;
}

// The index is the Win32 answer code, IDOK (1) to IDNO (7), so the order of the table must not
// change. The names are the words an action line may use after click.
const wchar_t* buttonName(int answer) {
  static const wchar_t* const kNames[] = {L"",      L"ok",     L"cancel", L"abort",
                                          L"retry", L"ignore", L"yes",    L"no"};
  return answer >= 1 && answer <= 7 ? kNames[answer] : L"?";
}

CString buttonList(const MessageBoxButtons& b) {
  CString names;
  for (int i = 0; i < b.count; ++i) {
    if (i) names += L"/";
    names += buttonName(b.answers[i]);
  }
  return names;
}

bool hasButton(const MessageBoxButtons& b, int answer) {
  for (int i = 0; i < b.count; ++i)
    if (b.answers[i] == answer) return true;
  return false;
}

// What a message box answers when it is given up: Cancel, else No, else its first button.
int givenUpAnswer(const MessageBoxButtons& b) {
  if (hasButton(b, IDCANCEL)) return IDCANCEL;
  if (hasButton(b, IDNO)) return IDNO;
  return b.answers[0];
}

std::filesystem::path fsPath(const CString& path) {
  return std::filesystem::path(wideToUtf8(path.str()));
}

// Accepts close, and click with exactly one word that parses to IDCANCEL, so "click cancel" and
// "click 2" both count.
bool isCancel(const ActionWords& w) {
  int id = 0;
  return w.verb() == L"close" || (w.verb() == L"click" && w.count() == 1 &&
                                  parseControlId(w.word(0), id) && id == IDCANCEL);
}

}  // namespace

// What an ask callback made of a line. Again asks for another line without reporting an error, as
// after a declined overwrite; with Error the callback must have filled in the message.
enum class Taken { Accepted, Cancelled, Again, Error };

QueuedActions::QueuedActions(std::initializer_list<const wchar_t*> lines) {
  for (const wchar_t* l : lines) lines_.push_back(l);
}

bool QueuedActions::nextAction(CString& line) {
  if (next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

// Doubles inner quotes as the action language does, so a"b becomes "a""b" and a transcript line
// stays unambiguous.
CString quoted(const CString& text) {
  CString q = text;
  q.Replace(L"\"", L"\"\"");
  return L"\"" + q + L"\"";
}

DialogRunner::DialogRunner(ActionSource& source, RunnerOutput& output, RunnerMode mode)
    : source_(source), output_(output), mode_(mode) {}

void DialogRunner::record(const CString& text) {
  transcript_.push_back(text);
  output_.line(text);
}

// Keeps the first message apart, since later ones are often only its consequences. A scripted run
// gives up at the first error; in a terminal the user may try again.
void DialogRunner::reportError(const CString& message) {
  if (firstError_.IsEmpty()) firstError_ = message;
  record(L"error: " + message);
  // At depth 0 there is no level to unwind, and the flag would stay set and turn away later
  // dialogs, because only a return to depth 0 clears it.
  if (mode_ == RunnerMode::Scripted && depth_ > 0) aborting_ = true;
  if (onError_) onError_(message);
}

bool DialogRunner::next(CString& line, const CString& waitingFor, const CDialog* dialog) {
  while (true) {
    if (!source_.nextAction(line)) {
      reportError(L"no answer for " + waitingFor);
      // reportError does not abort in terminal mode, but a source that has run dry must end the
      // run there too, or the callers would go on asking for ever.
      aborting_ = depth_ > 0;
      return false;
    }
    line.Trim();
    if (!line.IsEmpty()) break;
    // A blank line in a terminal is just skipped. In a script it stands where an answer was due,
    // so it is an error.
    if (mode_ == RunnerMode::Scripted) {
      reportError(L"an empty line is no answer for " + waitingFor);
      return false;
    }
  }
  // With a dialog at hand the line goes through actionAsShown, which keeps text set into a
  // password edit out of the transcript.
  record(L"> " + (dialog ? actionAsShown(*dialog, line) : line));
  return true;
}

// Draws lines until take accepts or cancels, or the run aborts; the result is true only for
// Accepted. After an Error a terminal gets another try, while in a script reportError has set
// aborting_ and the loop ends.
template <class Take>
bool DialogRunner::ask(const CString& what, Take take) {
  if (aborting_) return false;
  ++depth_;
  bool accepted = false;
  while (!aborting_) {
    CString line;
    if (!next(line, what)) break;
    ActionWords words(line);
    CString error;
    Taken t = take(words, error);
    if (t == Taken::Accepted || t == Taken::Cancelled) {
      accepted = t == Taken::Accepted;
      break;
    }
    if (t == Taken::Error) reportError(error);
  }
  // Only the outermost level clears the flag. A message box at depth 2 that gets no answer leaves
  // it set, so the dialog at depth 1 gives up as well.
  if (--depth_ == 0) aborting_ = false;
  return accepted;
}

// Returns the dialog's result, or -1 when it could not open or was given up. An outer run that is
// already aborting opens nothing more.
INT_PTR DialogRunner::runModal(CDialog& dialog) {
  if (aborting_) return -1;
  if (!dialog.createWindow()) {
    reportError(L"the dialog is open already");
    return -1;
  }
  ++depth_;
  opened(dialog);
  CString what;
  what.Format(L"dialog %u %s", dialog.dialogTemplate().id, quoted(dialog.GetWindowText()));
  // OnInitDialog may end the dialog or open others, so the open line is recorded before it, and
  // the loop below may not run at all.
  dialog.OnInitDialog();
  // The terminal shows the dialog whole at first, then after each action what changed.
  std::vector<std::vector<CString>> shown;
  bool first = true;
  const bool closesItself = dialog.dialogTemplate().style & DS_SYSMODAL;
  while (!dialog.hasEnded() && !aborting_) {
    if (closesItself) {
      // It takes no input: its timers play in order until it closes.
      if (!dialog.fireNextTimer()) {
        reportError(what + L" takes no input and has no timer running to close it");
        break;
      }
      continue;
    }
    // Calls posted by worker threads are carried out between actions, so that the description
    // printed next and the next action see their effects.
    dialog.workerCalls().runPosted();
    if (mode_ == RunnerMode::Terminal) {
      std::vector<std::vector<CString>> now = describeDialogParts(dialog);
      // These descriptions go to the output only; an explicit show is recorded in the transcript
      // as well.
      for (const CString& l : first ? describeDialog(dialog) : changedDialogLines(shown, now))
        output_.line(l);
      shown = std::move(now);
      first = false;
    }
    CString line;
    if (!next(line, what, &dialog)) break;
    if (ActionWords(line).verb() == L"show") {
      for (const CString& l : describeDialog(dialog)) record(l);
      continue;
    }
    CString error;
    if (!applyDialogAction(dialog, line, error))
      reportError(error);  // one line; the dialog is as it was
  }
  // An aborting run ends the dialog with -1 even if it has ended already: a handler may carry on
  // after an unanswered message box and close with OK, which must not count as success.
  if (aborting_ || !dialog.hasEnded()) dialog.EndDialog(-1);
  INT_PTR result = dialog.result();
  dialog.DestroyWindow();
  if (--depth_ == 0) aborting_ = false;
  return result;
}

int DialogRunner::messageBox(const CString& text, const CString& caption, UINT type) {
  MessageBoxButtons buttons = messageBoxButtons(type);
  record(L"message " + quoted(caption) + L" " + quoted(text) + L" " + buttonList(buttons));
  // Starts from the fallback, which is also what the caller gets when no line is accepted, so the
  // result is one of the box's own buttons even in an aborted run.
  int answer = givenUpAnswer(buttons);
  bool taken = ask(L"message box " + quoted(text), [&](const ActionWords& w, CString& error) {
    int id = 0;
    // The close button works only with a Cancel button or a single button. A box with just OK
    // answers IDOK; a Yes/No box refuses close and needs a click.
    if (w.verb() == L"close" && (hasButton(buttons, IDCANCEL) || buttons.count == 1)) {
      answer = buttons.answers[0] == IDOK && buttons.count == 1 ? IDOK : IDCANCEL;
      return Taken::Accepted;
    }
    if (w.verb() == L"click" && w.count() == 1 && parseControlId(w.word(0), id) &&
        hasButton(buttons, id)) {
      answer = id;
      return Taken::Accepted;
    }
    error = L"the message box " + quoted(text) + L" takes click with one of " + buttonList(buttons);
    return Taken::Error;
  });
  return taken ? answer : givenUpAnswer(buttons);
}

bool DialogRunner::chooseFiles(FileChooserRequest& request) {
  CString filters;
  for (const FileFilter& f : request.filters) filters += f.label + L"|" + f.patterns + L"|";
  record(CString(L"choose-file ") + (request.open ? L"open " : L"save ") + quoted(request.title) +
         L" " + quoted(filters));
  return ask(L"the file chooser", [&](const ActionWords& w, CString& error) {
    if (isCancel(w)) return Taken::Cancelled;
    if (w.verb() != L"file" || w.count() == 0) {
      error = L"the file chooser takes file NAME or click cancel";
      return Taken::Error;
    }
    // "#N" first picks the chooser's filter entry N (from 1) as the user's choice.
    int first = 0, picked = 0;
    // A lone "#" is taken as a file name. In "file #2 a.txt" picked becomes 2 and first becomes 1,
    // leaving one name; "#x" parses to 0 and is refused as a filter.
    if (w.word(0).GetLength() > 1 && w.word(0)[0] == L'#') {
      picked = std::wcstol(w.word(0).Mid(1).GetString(), nullptr, 10);
      if (picked < 1 || picked > int(request.filters.size()) || w.count() < 2) {
        error = L"the file chooser has no filter " + w.word(0) + L" or no file after it";
        return Taken::Error;
      }
      first = 1;
    }
    if (w.count() - first > 1 && !(request.flags & OFN_ALLOWMULTISELECT)) {
      error = L"the file chooser takes one file";
      return Taken::Error;
    }
    std::vector<CString> chosen;
    for (int i = first; i < w.count(); ++i) {
      const CString name = chosenFilePath(request, w.word(i));
      std::error_code ec;
      // The error_code overload does not throw, so a path that cannot be examined counts as not
      // existing.
      bool exists = std::filesystem::exists(fsPath(name), ec);
      if (request.open && (request.flags & OFN_FILEMUSTEXIST) && !exists) {
        error = L"file " + quoted(name) + L" does not exist";
        return Taken::Error;
      }
      if (!request.open && (request.flags & OFN_OVERWRITEPROMPT) && exists) {
        CString question;
        question.Format(L"%s 已存在。\n要替换它吗?", name);
        // The question is a nested ask, so its answer is the line after the file line. If a script
        // has none, messageBox falls back to No, Again is returned, and the outer loop stops
        // because aborting_ is still set.
        if (messageBox(question, request.title.IsEmpty() ? CString(L"另存为") : request.title,
                       MB_YESNO | MB_ICONWARNING) != IDYES)
          return Taken::Again;
      }
      // Names are gathered aside and reach the request only when all have passed, so a refused
      // line leaves its chosen files as they were.
      chosen.push_back(name);
    }
    if (!picked) {
      acceptChosenFiles(request, std::move(chosen));
      return Taken::Accepted;
    }
    // An explicit filter number is stored directly, without going through acceptChosenFiles.
    request.filterIndex = picked;
    request.chosen = std::move(chosen);
    return Taken::Accepted;
  });
}

bool DialogRunner::chooseFolder(const CString& title, CString& folder, const CString& initial) {
  record(L"choose-folder " + quoted(title) + (initial.IsEmpty() ? L"" : L" " + quoted(initial)));
  return ask(L"the folder chooser", [&](const ActionWords& w, CString& error) {
    if (isCancel(w)) return Taken::Cancelled;
    std::error_code ec;
    int id = 0;
    // OK without a path takes the initial folder, provided it exists as a directory.
    if (w.verb() == L"click" && w.count() == 1 && parseControlId(w.word(0), id) && id == IDOK) {
      if (initial.IsEmpty() || !std::filesystem::is_directory(fsPath(initial), ec)) {
        error = L"the folder chooser has no folder selected";
        return Taken::Error;
      }
      folder = initial;
      return Taken::Accepted;
    }
    // Takes the whole rest of the line, so a path with spaces needs no quotes.
    CString path = w.rest(0);
    if (w.verb() != L"folder" || path.IsEmpty()) {
      error = L"the folder chooser takes folder PATH or click cancel";
      return Taken::Error;
    }
    if (!std::filesystem::is_directory(fsPath(path), ec)) {
      error = L"folder " + quoted(path) + L" does not exist";
      return Taken::Error;
    }
    folder = path;
    return Taken::Accepted;
  });
}

bool DialogRunner::chooseColor(ColorChoice& color) {
  CString initial;
  if (color.isTrueColor)
    initial.Format(L"%d,%d,%d", GetRValue(color.rgb), GetGValue(color.rgb), GetBValue(color.rgb));
  else
    initial.Format(L"%d", color.index);
  record(L"choose-color " + initial);
  return ask(L"the colour chooser", [&](const ActionWords& w, CString& error) {
    if (isCancel(w)) return Taken::Cancelled;
    // With meta colours the indices run from 0 (ByBlock) to 256 (ByLayer), otherwise from 1 to
    // 255. So 256 is accepted only when allowMetaColors is set.
    int lowest = color.allowMetaColors ? 0 : 1, highest = color.allowMetaColors ? 256 : 255;
    AcCmColor answer;
    if (w.verb() == L"color" && w.count() == 1 &&
        parseColorAnswer(w.word(0), lowest, highest, answer) &&
        (answer.isByColor() ? !color.indexOnly : !color.trueColorOnly)) {
      // Only the field that matches the kind of answer is written; the other keeps its former
      // value, so callers must look at isTrueColor first.
      color.isTrueColor = answer.isByColor();
      if (color.isTrueColor)
        color.rgb = RGB(answer.red(), answer.green(), answer.blue());
      else
        color.index = answer.isByLayer() ? 256 : answer.isByBlock() ? 0 : answer.colorIndex();
      return Taken::Accepted;
    }
    error = color.trueColorOnly ? L"the colour chooser takes color R,G,B or click cancel"
            : color.indexOnly
                ? L"the colour chooser takes color N (a colour index) or click cancel"
                : L"the colour chooser takes color N (a colour index) or color R,G,B, or click "
                  L"cancel";
    return Taken::Error;
  });
}

UINT DialogRunner::trackPopupMenu(const CMenu& menu, CWnd*) {
  std::vector<CString> parts;
  // Flattens submenus into one list of command numbers in menu order. It is a std::function
  // because the lambda calls itself.
  std::function<void(const CMenu&)> list = [&](const CMenu& m) {
    for (const CMenu::Item& item : m.items()) {
      if (item.popup)
        list(*item.popup);
      else if (!(item.flags & MF_SEPARATOR)) {
        CString part;
        part.Format(L"%u", item.id);
        parts.push_back(part);
      }
    }
  };
  list(menu);
  CString all;
  for (size_t i = 0; i < parts.size(); ++i) all += (i ? L"," : L"") + parts[i];
  record(L"menu " + all);
  // 0 stands for no command, as with TrackPopupMenu and TPM_RETURNCMD, and is what close or a
  // missing answer gives.
  UINT command = 0;
  ask(L"the context menu", [&](const ActionWords& w, CString& error) {
    if (w.verb() == L"close") return Taken::Cancelled;
    int id = 0;
    const CMenu::Item* item = nullptr;
    if (w.verb() == L"menu" && w.count() == 1 && parseControlId(w.word(0), id))
      item = menu.findCommand(UINT(id));
    if (!item) {
      error = L"the context menu takes menu CMD with one of " + all + L", or close";
      return Taken::Error;
    }
    // Greyed commands appear in the recorded list, but picking one is an error.
    if (item->flags & (MF_GRAYED | MF_DISABLED)) {
      error.Format(L"menu command %d is disabled", id);
      return Taken::Error;
    }
    command = UINT(id);
    return Taken::Accepted;
  });
  return command;
}

// Plays a single action on a dialog that is already open, without a loop of its own. It leaves
// depth_ alone, so a failure outside any modal run sets no abort and the next call can go on.
bool DialogRunner::play(CDialog& dialog, const CString& action) {
  if (!dialog.isOpen()) {
    reportError(L"the dialog is not open");
    return false;
  }
  // The cursor comes over the window before the user acts on it: the host asks whether the
  // window keeps the focus, and the answer of a window that gives one is recorded.
  bool answered = false;
  const bool keeps = pxaDialogKeepsFocus(dialog, &answered);
  if (answered) {
    CString line;
    line.Format(L"keep-focus %u %s", dialog.dialogTemplate().id, keeps ? L"yes" : L"no");
    record(line);
  }
  record(L"> " + actionAsShown(dialog, action));
  CString error;
  if (applyDialogAction(dialog, action, error)) return true;
  reportError(error);
  return false;
}

void DialogRunner::progressStarted(const CString& label, int minimum, int maximum) {
  CString line;
  line.Format(L"progress %s %d..%d", quoted(label), minimum, maximum);
  record(line);
}

void DialogRunner::progressEnded(int position) {
  CString line;
  line.Format(L"progress done %d", position);
  record(line);
}

void DialogRunner::opened(CDialog& dialog) {
  CString line;
  line.Format(L"open %u %s", dialog.dialogTemplate().id, quoted(dialog.GetWindowText()));
  record(line);
}

void DialogRunner::closed(CDialog& dialog) {
  CString line;
  // A dialog destroyed without having ended is recorded with -1, the same value as one given up.
  line.Format(L"close %u %d", dialog.dialogTemplate().id, dialog.hasEnded() ? dialog.result() : -1);
  record(line);
}

DialogRunner& currentDialogRunner() { return installed() ? *installed() : unanswered(); }

// Keeps only a pointer, so the runner must outlive the scope. Scopes must end in reverse order of
// creation, since each puts back the runner it found, which may be none.
ScopedDialogRunner::ScopedDialogRunner(DialogRunner& runner) : previous_(installed()) {
  installed() = &runner;
}
ScopedDialogRunner::~ScopedDialogRunner() { installed() = previous_; }
