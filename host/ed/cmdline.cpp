#include "host/ed/cmdline.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <optional>

#include "host/base/codepage.h"
#include "host/ed/aliases.h"
#include "host/ed/command.h"
#include "host/ed/command_names.h"
#include "host/ed/command_tables.h"
#include "host/ed/document.h"
#include "host/ed/input.h"
#include "host/ed/lisp_host_calls.h"
#include "host/ed/pickfirst.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/ed/undo.h"
#include "host/rx/cmdstack.h"
#include "host/rx/lisp.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

bool gInputFailed = false;
bool gCommandFailed = false;
bool gScriptStopped = false;  // an answer stopped the script: the entry reads no more lines
int gEntryDepth = 0;          // entries running inside one another
bool gQuit = false;
std::wstring gActive;
std::wstring gLastCommand;
std::deque<std::wstring> gPosted;

// The next line: posted text first, then the current input.
PxaInputSource::Read nextLine(std::wstring& line, bool& echo) {
  if (!gPosted.empty()) {
    line = gPosted.front();
    gPosted.pop_front();
    echo = true;
    return PxaInputSource::Read::kLine;
  }
  PxaInputSource* in = pxaCurrentInput();
  if (!in) return PxaInputSource::Read::kEnd;
  echo = in->echoes();
  return in->readLine(line);
}

std::wstring trim(const std::wstring& text) {
  size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  size_t last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

bool isCancel(const std::wstring& line) { return pxaIsCancelAnswer(line); }

// Takes the next line (posted text first, then the current input) when it passes the test;
// otherwise leaves it where it is.
bool takeNextIf(bool (*wanted)(const std::wstring&), std::wstring& taken) {
  if (gScriptStopped) return false;
  if (!gPosted.empty()) {
    if (!wanted(gPosted.front())) return false;
    taken = gPosted.front();
    gPosted.pop_front();
    return true;
  }
  PxaInputSource* in = pxaCurrentInput();
  if (!in || !in->peekLine(taken) || !wanted(taken)) return false;
  in->readLine(taken);
  return true;
}

// Takes off the prefixes of a command name: "_" (global name), "." (the host's own command),
// "'" (transparent).
std::wstring bareName(const std::wstring& text, bool* hostFirst = nullptr) {
  size_t i = 0;
  while (i < text.size() && (text[i] == L'_' || text[i] == L'.' || text[i] == L'\'')) {
    if (text[i] == L'.' && hostFirst) *hostFirst = true;
    ++i;
  }
  return text.substr(i);
}

// Runs a command found by name; false when there is none of that name.
bool runNamed(const std::wstring& name, bool transparentOnly, bool& ok) {
  ok = true;
  AcRxFunctionPtr run = nullptr;
  int flags = 0;
  bool module = false;
  if (const PxaCommandRow* host = pxaFindHostCommand(name.c_str())) {
    run = host->handler;
    flags = host->flags;
  } else if (AcEdCommand* cmd = acedRegCmds->lookupCmd(name.c_str())) {
    run = cmd->functionAddr();
    flags = cmd->commandFlags();
    module = true;
  }
  if (!run) return false;
  if (transparentOnly && !(flags & ACRX_CMD_TRANSPARENT)) {
    acutPrintf(L"\n** That command may not be invoked transparently **");
    return true;
  }
  // A module's command that does not take the pickfirst set starts without one, so that the host
  // commands it runs ask for their own objects.
  if (module && !(flags & (ACRX_CMD_USEPICKSET | ACRX_CMD_TRANSPARENT)))
    acedSSSetFirst(nullptr, nullptr);
  std::wstring outer = gActive;
  gActive = rxUpper(name);
  std::optional<PxaUndoStep> step;
  if (!(flags & ACRX_CMD_NOUNDOMARKER)) step.emplace(gActive);
  gInputFailed = false;
  gCommandFailed = false;
  const bool wasWaiting = pxaCommandIsWaiting();
  try {
    run();
  } catch (const std::exception& e) {
    // A command must not end the host: it fails like any other.
    acutPrintf(L"\nThe command %s failed: %s", rxUpper(name).c_str(),
               utf8ToWideLenient(e.what()).c_str());
    gCommandFailed = true;
  } catch (...) {
    acutPrintf(L"\nThe command %s failed.", rxUpper(name).c_str());
    gCommandFailed = true;
  }
  if (!wasWaiting) pxaCancelWaitingCommand();  // what it left asking ends with it
  gActive = outer;
  if (gInputFailed) {
    acutPrintf(L"\nInput ended inside the command %s.", rxUpper(name).c_str());
    ok = false;
  }
  if (gCommandFailed) ok = false;
  gCommandFailed = false;
  return true;
}

bool runLispCall(const std::wstring& text) {
  std::wstring name, error;
  resbuf* args = nullptr;
  PxaLispCallSets sets;  // the sets its arguments made go when it has returned
  const LispNestedCall hostValue = [&sets](const std::wstring& inner, const resbuf* innerArgs,
                                           std::wstring& why) {
    return pxaHostLispValue(inner, innerArgs, why, sets);
  };
  if (acedParseLispCall(text, name, &args, error, hostValue) != RTNORM) {
    acutPrintf(L"\n; error: %s", error.c_str());
    return false;
  }
  ResbufChain argChain(args);
  if (!acedLispFunctionIsDefined(name.c_str())) {
    acutPrintf(L"\n; error: no function definition: %s", rxUpper(name).c_str());
    return false;
  }
  resbuf* result = nullptr;
  gInputFailed = false;
  PxaUndoStep step(rxUpper(name));
  int rc = acedCallLispFunction(name.c_str(), args, &result);
  ResbufChain resultChain(result);
  if (rc != RTNORM || gInputFailed) {
    acutPrintf(L"\n; error: %s failed", rxUpper(name).c_str());
    return false;
  }
  pxaPrintText(L"\n" + acedFormatLispValue(result));
  return true;
}

}  // namespace

bool pxaAskSysVar(const std::wstring& name) {
  std::wstring upper = rxUpper(name);
  std::wstring value = pxaFormatSysVar(upper.c_str());
  if (pxaSysVarIsReadOnly(upper.c_str())) {
    acutPrintf(L"\n%s = %s (read only)", upper.c_str(), value.c_str());
    return true;
  }
  std::wstring prompt = L"\nEnter new value for " + upper + L" <" + value + L">: ";
  std::wstring answer;
  if (pxaReadAnswer(prompt.c_str(), answer) != RTNORM) return !gInputFailed;
  answer = trim(answer);
  if (answer.empty()) return true;
  // A string value may be typed with or without quotes.
  if (answer.size() >= 2 && answer.front() == L'"' && answer.back() == L'"')
    answer = answer.substr(1, answer.size() - 2);
  std::wstring error;
  if (pxaSetSysVarFromText(upper.c_str(), answer, error) != RTNORM) {
    acutPrintf(L"\n%s", error.c_str());
    return false;
  }
  return true;
}

namespace {

// A transparent command typed at a prompt; true when the answer was taken by it.
bool runTransparent(const std::wstring& text) {
  std::wstring name = bareName(text);
  if (name.empty()) return false;
  bool ok = true;
  if (runNamed(name, true, ok)) {
    if (!ok) gCommandFailed = true;  // the command whose prompt waits fails with it
    return true;
  }
  if (pxaIsSysVar(name.c_str())) {
    pxaAskSysVar(name);
    return true;
  }
  return false;
}

}  // namespace

bool pxaIsCancelAnswer(const std::wstring& line) {
  return (!line.empty() && line[0] == L'\x1b') || rxEqualNoCase(trim(line), L"*cancel*");
}

namespace {

// Reads an answer; with echoOwed given, the echo of an answer taken is left to the caller, and
// echoOwed tells whether one is due.
int readCommandLineAnswer(const wchar_t* prompt, std::wstring& answer, bool* echoOwed) {
  if (echoOwed) *echoOwed = false;
  if (gScriptStopped) return RTCAN;  // nothing after the answer that stopped it is taken
  bool showPrompt = true;
  for (;;) {
    if (prompt && showPrompt) pxaPrintText(prompt);
    showPrompt = true;
    std::wstring line;
    bool echo = false;
    PxaInputSource::Read read = nextLine(line, echo);
    if (read == PxaInputSource::Read::kError)
      acutPrintf(L"\n%s", pxaCurrentInput()->error().c_str());
    if (read != PxaInputSource::Read::kLine) {
      gInputFailed = true;
      return RTCAN;
    }
    if (pxaIsMotionAnswer(line)) {  // the cursor moved; the prompt still waits
      showPrompt = false;
      continue;
    }
    const bool cancel = isCancel(line);
    std::wstring t = trim(line);
    const bool transparent = !cancel && t.size() > 1 && t[0] == L'\'';
    if (echo && echoOwed && !cancel && !transparent)
      *echoOwed = true;
    else if (echo)
      pxaPrintText(line);
    if (cancel) {
      pxaPrintText(L"*Cancel*");
      return RTCAN;
    }
    if (transparent && runTransparent(t.substr(1))) continue;
    answer = line;
    return RTNORM;
  }
}

}  // namespace

int pxaReadAnswer(const wchar_t* prompt, std::wstring& answer) {
  return readCommandLineAnswer(prompt, answer, nullptr);
}

int pxaReadAnswerUnechoed(const wchar_t* prompt, std::wstring& answer, bool& echoOwed) {
  return readCommandLineAnswer(prompt, answer, &echoOwed);
}

bool pxaInputFailed() { return gInputFailed; }
void pxaClearInputFailed() { gInputFailed = false; }

void pxaStopScriptAtAnswer() { gScriptStopped = true; }

bool pxaAnswersAreTyped() {
  const PxaInputSource* in = pxaCurrentInput();
  return in && in->interactive();
}

namespace {

// What an entry of the command line names, found as running it would find it.
enum class EntryKind { kNone, kLispCall, kCommand, kLispCommand, kSysVar };
struct Entry {
  EntryKind kind = EntryKind::kNone;
  std::wstring name;  // the command, LISP command or variable; the typed name when none
};

bool isCommandName(const std::wstring& name) {
  return pxaFindHostCommand(name.c_str()) || acedRegCmds->lookupCmd(name.c_str());
}

Entry resolveEntry(const std::wstring& line) {
  if (line[0] == L'(') return {EntryKind::kLispCall, {}};
  const std::wstring name = bareName(line);
  if (name.empty()) return {};
  if (isCommandName(name)) return {EntryKind::kCommand, name};
  if (acedLispFunctionIsDefined((L"c:" + name).c_str())) return {EntryKind::kLispCommand, name};
  if (pxaIsSysVar(name.c_str())) return {EntryKind::kSysVar, name};
  // An alias of acad.pgp, or "-NAME": the command's command-line form, which every command
  // here is.
  std::wstring command = pxaCommandOfAlias(name);
  if (command.empty() && name.size() > 1 && name[0] == L'-') command = name.substr(1);
  if (!command.empty() && isCommandName(command)) return {EntryKind::kCommand, command};
  return {EntryKind::kNone, name};
}

// A LISP call whose function is defined; its arguments' calls are not made.
bool lispCallIsDefined(const std::wstring& text) {
  std::wstring name, error;
  resbuf* args = nullptr;
  const LispNestedCall unevaluated = [](const std::wstring&, const resbuf*, std::wstring&) {
    return static_cast<resbuf*>(nullptr);
  };
  const int parsed = acedParseLispCall(text, name, &args, error, unevaluated);
  ResbufChain argChain(args);
  return parsed == RTNORM && acedLispFunctionIsDefined(name.c_str());
}

std::wstring entryText(const std::wstring& entry) {
  size_t start = 0;
  while (start < entry.size() && entry[start] == L'\x1b') ++start;  // Escapes posted before text
  return trim(entry.substr(start));
}

bool runEntry(const std::wstring& entry) {
  const std::wstring line = entryText(entry);
  if (line.empty() || isCancel(line)) {
    if (pxaIsCancelAnswer(entry)) pxaSetPickfirst({});  // Escape lets go of what was picked
    return true;
  }
  const Entry found = resolveEntry(line);
  bool ok = true;
  switch (found.kind) {
    case EntryKind::kLispCall: return runLispCall(line);
    case EntryKind::kCommand:
      runNamed(found.name, false, ok);
      gLastCommand = found.name;
      return ok;
    case EntryKind::kLispCommand: {
      resbuf* result = nullptr;
      gInputFailed = false;
      PxaUndoStep step(rxUpper(found.name));
      int rc = acedCallLispFunction((L"c:" + found.name).c_str(), nullptr, &result);
      acutRelRb(result);
      gLastCommand = found.name;
      if (rc != RTNORM || gInputFailed) {
        acutPrintf(L"\n; error: %s failed", rxUpper(L"c:" + found.name).c_str());
        return false;
      }
      return true;
    }
    case EntryKind::kSysVar: {
      PxaUndoStep step(rxUpper(found.name));  // CLAYER, TEXTSTYLE, ... are undone with the drawing
      return pxaAskSysVar(found.name);
    }
    case EntryKind::kNone: break;
  }
  if (found.name.empty())
    acutPrintf(L"\nUnknown command \"%s\".", line.c_str());
  else
    pxaReportUnknownCommand(found.name);
  return false;
}

}  // namespace

bool pxaRunCommandLine(const std::wstring& entry) {
  ++gEntryDepth;
  const bool ok = runEntry(entry) && !gScriptStopped;
  if (--gEntryDepth == 0) gScriptStopped = false;
  return ok;
}

bool pxaCommandLineKnows(const std::wstring& entry) {
  const std::wstring line = entryText(entry);
  if (line.empty()) return false;
  const Entry found = resolveEntry(line);
  if (found.kind == EntryKind::kLispCall) return lispCallIsDefined(line);
  return found.kind != EntryKind::kNone;
}

PxaLoopResult pxaRunCommandLoop(bool stopOnError) {
  gQuit = false;
  int errors = 0;
  for (;;) {
    pxaPrintText(L"\nCommand: ");
    PxaInputSource* in = pxaCurrentInput();
    std::wstring line;
    bool echo = false;
    PxaInputSource::Read read = nextLine(line, echo);
    if (read == PxaInputSource::Read::kError) {
      acutPrintf(L"\n%s\n", in->error().c_str());
      return {PxaLoopEnd::kError, errors + 1};
    }
    if (read == PxaInputSource::Read::kEnd) {
      pxaPrintText(L"\n");
      return {PxaLoopEnd::kInputEnded, errors};
    }
    if (pxaIsMotionAnswer(line)) continue;
    // Escapes posted ahead of a command cancel what runs; they are not part of what it echoes.
    if (echo) pxaPrintText(line.substr(std::min(line.find_first_not_of(L'\x1b'), line.size())));
    if (trim(line).empty()) {
      if (!in || !in->interactive() || gLastCommand.empty()) continue;
      line = gLastCommand;  // Enter repeats the last command at the terminal
    }
    const bool ok = pxaRunCommandLine(line);
    pxaRunApplicationContextWork();  // what the command left for after its end
    if (!ok) {
      ++errors;
      if (stopOnError) {
        std::wstring where = in ? in->where() : std::wstring();
        acutPrintf(L"\nScript stopped%s%s.\n", where.empty() ? L"" : L" at ", where.c_str());
        return {PxaLoopEnd::kError, errors};
      }
    }
    if (gQuit) {
      pxaPrintText(L"\n");
      return {PxaLoopEnd::kQuit, errors};
    }
  }
}

bool pxaTakeWaitingCancel() {
  std::wstring next;
  return takeNextIf(isCancel, next);
}

bool pxaIsMotionAnswer(const std::wstring& line) {
  std::wstring t = trim(line);
  return !t.empty() && t[0] == L'>';
}

bool pxaTakeMotion(double point[3]) {
  std::wstring next;
  while (takeNextIf(pxaIsMotionAnswer, next)) {
    if (pxaParsePointAnswer(trim(next).c_str() + 1, point)) return true;
    acutPrintf(L"\nInvalid cursor motion \"%s\".", next.c_str());
  }
  return false;
}

void pxaUnreadLine(const std::wstring& text) { gPosted.push_front(text); }

std::vector<std::wstring> pxaTakePostedLines() {
  std::vector<std::wstring> lines(gPosted.begin(), gPosted.end());
  gPosted.clear();
  return lines;
}

void pxaPostCommandText(const std::wstring& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    gPosted.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

void pxaRequestQuit() { gQuit = true; }

void pxaFailCommand() { gCommandFailed = true; }

std::wstring pxaActiveCommand() { return gActive; }
