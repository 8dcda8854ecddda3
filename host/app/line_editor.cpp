#include "host/app/line_editor.h"

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cwchar>

#include <histedit.h>
#include <poll.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/ed/answer_blanks.h"
#include "host/ed/cmdline.h"
#include "host/ed/completion.h"
#include "host/ed/usrbrk.h"
#include "host/rx/output_line.h"
#include "host/rx/print.h"

namespace {

constexpr int kEscapeWaitMs = 40;  // a lone Escape, not the start of an arrow key's sequence

std::string historyPath() {
  if (const char* env = std::getenv("PXA_HISTORY"); env && *env) return env;
  CString folder = joinPath(configFolder(), L"pxa6");
  makeFolders(folder);
  return wideToUtf8(joinPath(folder, L"history").str());
}

// The history is written as every file the host writes: whole, through the one writer (which
// keeps the owner-only mode the history library gives it).
void saveHistory(HistoryW* history, HistEventW& event, const std::string& path) {
  FileReplacement file(utf8ToWideLenient(path).c_str());
  const int fd = file.ok() ? ::dup(file.fd()) : -1;
  std::FILE* out = fd >= 0 ? ::fdopen(fd, "w") : nullptr;
  if (!out) {
    if (fd >= 0) ::close(fd);
    return;
  }
  const bool saved = history_w(history, &event, H_SAVE_FP, out) >= 0;
  if (std::fclose(out) == 0 && saved) file.commit();
}

bool gCancelled = false;  // Escape or Ctrl-C ended the line
std::wstring gPrompt;

// Waits until a byte can be read; false when Ctrl-C came first (before the wait or during it).
// Ctrl-C is held back while it is looked for, so that one pressed just then is not lost.
bool waitForByteOrInterrupt() {
  sigset_t interrupt, former;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_BLOCK, &interrupt, &former);
  bool byte = false;
  for (;;) {
    if (pxaTakeInterrupt()) break;
    pollfd fd{STDIN_FILENO, POLLIN, 0};
    const int ready = ppoll(&fd, 1, nullptr, &former);
    if (ready > 0 || (ready < 0 && errno != EINTR)) {
      byte = true;  // a byte, the end of input or an error: read() tells which
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &former, nullptr);
  return byte;
}

int cancelTheLine(wchar_t* out) {
  gCancelled = true;
  *out = L'\n';
  return 1;
}

// Reads one character: a lone Escape or Ctrl-C ends the line as a cancel.
int readCharacter(EditLine*, wchar_t* out) {
  std::mbstate_t state{};
  for (;;) {
    if (!waitForByteOrInterrupt()) return cancelTheLine(out);
    char byte = 0;
    ssize_t got = read(STDIN_FILENO, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return got == 0 ? 0 : -1;
    if (byte == '\x1b') {
      pollfd fd{STDIN_FILENO, POLLIN, 0};
      if (poll(&fd, 1, kEscapeWaitMs) <= 0) return cancelTheLine(out);
    }
    wchar_t wide = 0;
    std::size_t used = std::mbrtowc(&wide, &byte, 1, &state);
    if (used == static_cast<std::size_t>(-2)) continue;  // more bytes of the character follow
    *out = used == static_cast<std::size_t>(-1)
               ? static_cast<wchar_t>(static_cast<unsigned char>(byte))
               : wide;
    return 1;
  }
}

const wchar_t* promptOf(EditLine*) { return gPrompt.c_str(); }

// A blank ends the answer as Enter does, unless the prompt takes blanks, it stands inside
// quotes, or in a LISP expression whose parentheses are still open.
bool blankIsACharacter(const std::wstring& typed) {
  if (pxaAnswerTakesBlanks()) return true;
  int quotes = 0, open = 0;
  for (wchar_t c : typed) {
    if (c == L'"')
      ++quotes;
    else if (c == L'(')
      ++open;
    else if (c == L')')
      --open;
  }
  return quotes % 2 == 1 || open > 0;
}

unsigned char blank(EditLine* el, int) {
  const LineInfoW* info = el_wline(el);
  if (blankIsACharacter(std::wstring(info->buffer, info->cursor))) {
    el_winsertstr(el, L" ");
    return CC_REFRESH;
  }
  el_wpush(el, L"\n");  // taken as the Enter key next
  return CC_NORM;
}

unsigned char complete(EditLine* el, int) {
  const LineInfoW* info = el_wline(el);
  std::wstring typed(info->buffer, info->cursor);
  const bool blanksTaken = pxaAnswerTakesBlanks();
  PxaCompletion found = pxaComplete(typed, gPrompt, pxaActiveCommand().empty(), blanksTaken);
  if (found.words.empty()) return CC_REFRESH_BEEP;
  std::wstring word = typed.substr(found.start);
  std::wstring common = pxaCommonPrefix(found.words);
  // A whole word ends with the blank that ends the answer, where a blank would not be its own.
  if (found.words.size() == 1)
    common = found.words.front() + (common.back() == L'/' || blanksTaken ? L"" : L" ");
  if (common.size() > word.size()) {
    el_wdeletestr(el, static_cast<int>(word.size()));
    el_winsertstr(el, common.c_str());
    return CC_REFRESH;
  }
  std::wstring list = L"\n";
  for (const std::wstring& candidate : found.words) list += candidate + L"  ";
  std::fputs((wideToUtf8(list) + "\n").c_str(), stdout);
  return CC_REDISPLAY;
}

}  // namespace

struct LineEditorInput::State {
  EditLine* el = nullptr;
  HistoryW* history = nullptr;
  HistEventW event{};
  std::string historyFile;
};

bool LineEditorInput::available() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

LineEditorInput::LineEditorInput() : state_(std::make_unique<State>()) {
  // Characters beyond ASCII are read and shown as UTF-8 whatever the environment says.
  if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (MB_CUR_MAX == 1) std::setlocale(LC_CTYPE, "C.UTF-8");
  pxaCatchUserBreak();  // Ctrl-C cancels the line being typed, or stops a long operation
  State& s = *state_;
  s.historyFile = historyPath();
  s.history = history_winit();
  history_w(s.history, &s.event, H_SETSIZE, 1000);
  history_w(s.history, &s.event, H_SETUNIQUE, 1);
  history_w(s.history, &s.event, H_LOAD, s.historyFile.c_str());
  s.el = el_init("cadhost", stdin, stdout, stderr);
  el_wset(s.el, EL_EDITOR, L"emacs");
  el_wset(s.el, EL_HIST, history_w, s.history);
  el_wset(s.el, EL_PROMPT, &promptOf);
  el_wset(s.el, EL_GETCFN, &readCharacter);
  el_wset(s.el, EL_ADDFN, L"pxa-complete", L"Complete a command, an option or a file name",
          &complete);
  el_wset(s.el, EL_BIND, L"^I", L"pxa-complete", nullptr);
  el_wset(s.el, EL_ADDFN, L"pxa-blank", L"A blank, or Enter where answers take none", &blank);
  el_wset(s.el, EL_BIND, L" ", L"pxa-blank", nullptr);
  el_source(s.el, nullptr);  // the user's ~/.editrc, if any
}

LineEditorInput::~LineEditorInput() {
  saveHistory(state_->history, state_->event, state_->historyFile);
  el_end(state_->el);
  history_wend(state_->history);
}

PxaInputSource::Read LineEditorInput::readLine(std::wstring& line) {
  // The prompt was printed already; the editor shows its last line again so that it can redraw.
  gPrompt = pxaUnfinishedOutputLine();
  std::fputs("\r", stdout);
  std::fflush(stdout);
  gCancelled = false;
  int count = 0;
  const wchar_t* text = el_wgets(state_->el, &count);
  if (text) pxaOutputLineEnded();
  if (gCancelled) {
    line = L"\x1b";
    return Read::kLine;
  }
  if (!text) return Read::kEnd;
  line = text;
  while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r')) line.pop_back();
  std::wstring remembered = line;
  while (!remembered.empty() && remembered.back() == L' ') remembered.pop_back();
  if (!remembered.empty()) history_w(state_->history, &state_->event, H_ENTER, remembered.c_str());
  return Read::kLine;
}
