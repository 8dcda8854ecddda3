/*
 * Starts programs with posix_spawnp or, in recording mode, keeps the request in a list held for
 * the life of the process. The two open functions choose a program and go through start(), which
 * picks between recording and starting. pxaStartProgram does not look at the mode itself, so its
 * callers ask pxaShellRequestsRecorded() first.
 */
#include "host/win/shell_open.h"

#include <cstdlib>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/print.h"

extern char** environ;

namespace {

struct ShellState {
  std::vector<PxaShellRequest> requests;
  std::vector<pid_t> children;  // started and not yet reaped
  bool recording = false;
};

ShellState& state() {
  static ShellState shell;
  return shell;
}

bool hasDesktop() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Programs started earlier that have ended are reaped, so none stays a zombie.
void reapEnded() {
  std::vector<pid_t>& children = state().children;
  // With WNOHANG, waitpid answers 0 only while the child still runs; an ended child and an error
  // such as ECHILD both drop the entry.
  std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

bool start(const CString& program, const CString& argument) {
  if (pxaShellRequestsRecorded()) {
    state().requests.push_back({program, argument, {}, {}});
    acutPrintf(L"\nNo desktop: %ls would open \"%ls\".", program.GetString(), argument.GetString());
    return true;
  }
  return pxaStartProgram(program, {argument}, CString());
}

}  // namespace

bool pxaOpenWithProgram(const CString& path) {
  if (path.IsEmpty()) return false;
  return start(L"xdg-open", path);
}

bool pxaOpenInBrowser(const CString& address) {
  if (address.IsEmpty()) return false;
  const char* browser = std::getenv("BROWSER");
  std::string program = browser && *browser ? browser : "xdg-open";
  // For "one:two" find gives 3 and "one" is left; without a colon the whole text stays. A leading
  // colon leaves nothing, hence the test below.
  program = program.substr(0, program.find(':'));  // the first of a list
  if (program.empty()) program = "xdg-open";
  return start(utf8ToWideLenient(program).c_str(), address);
}

bool pxaStartProgram(const CString& program, const std::vector<CString>& arguments,
                     const CString& folder) {
  reapEnded();
  std::vector<std::string> texts{wideToUtf8(program.GetString())};
  for (const CString& argument : arguments) texts.push_back(wideToUtf8(argument.GetString()));
  std::vector<char*> argv;
  // The pointers go into the strings of texts, so texts must be complete first: growing it later
  // could move them.
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string where = nativePath(folder.GetString());
  // The change of folder happens in the child alone; this process keeps its own.
  if (!folder.IsEmpty()) posix_spawn_file_actions_addchdir_np(&actions, where.c_str());
  pid_t child = 0;
  // The error number is the return value, not errno, and child holds a usable pid only when it is
  // 0.
  const int failed = ::posix_spawnp(&child, texts[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  state().children.push_back(child);
  return true;
}

const std::vector<PxaShellRequest>& pxaShellRequests() { return state().requests; }
void pxaClearShellRequests() { state().requests.clear(); }
void pxaRecordShellRequests(bool record) { state().recording = record; }
bool pxaShellRequestsRecorded() { return state().recording || !hasDesktop(); }
void pxaAddShellRequest(PxaShellRequest request) { state().requests.push_back(std::move(request)); }
