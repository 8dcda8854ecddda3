// launcher [--script FILE] [ARGUMENT]... | --help: chooses an installed host release, writes the
// host profile and starts cadhost with the arguments ahead of "/p pxa6 /nologo".
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "host/base/codepage.h"
#include "host/gui/window_runner.h"
#include "host/win/dialog_runner.h"
#include "host/win/terminal_runner.h"
#include "launcher/launcher_app.h"

namespace {

constexpr const char* kUsage =
    "usage: launcher [--script FILE] [ARGUMENT]...\n"
    "  --script FILE  answer the dialog from the file's dialog actions and print what it showed\n"
    "  ARGUMENT       given to cadhost, ahead of \"/p pxa6 /nologo\"\n"
    "  --help         show this and end\n";

struct LauncherOptions {
  bool help = false;
  std::string script;
  std::vector<CString> arguments;  // for the host
};

// Takes the launcher's own switches out and leaves the rest, in order, for the host. False makes
// main print the usage and return 2.
bool parseOptions(int argc, char** argv, LauncherOptions& options) {
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help")) {
      options.help = true;
    } else if (!std::strcmp(argv[i], "--script")) {
      // Fails when FILE is missing or a script was already named. The next word is taken as FILE
      // whatever it is, even "--help".
      if (i + 1 >= argc || !options.script.empty()) return false;
      options.script = argv[++i];
    } else {
      // Unknown switches such as "-s" are meant for the host and land here too.
      options.arguments.emplace_back(utf8ToWideLenient(argv[i]).c_str());
    }
  }
  return true;
}

// The dialog actions of a script file, one a line; empty lines and lines starting with ';' left
// out.
bool readActions(const std::string& file, QueuedActions& actions) {
  std::ifstream in(file);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    // Removes the carriage return of a CRLF line first, so that a blank line from such a file
    // counts as empty below.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    actions.add(utf8ToWideLenient(line).c_str());
  }
  return true;
}

int runWith(DialogRunner& runner, CLauncherApp& app) {
  // The runner must be in place before InitInstance, whose dialog is played through it.
  // InitInstance's own return is ignored, as the outcome is in exitCode().
  ScopedDialogRunner scoped(runner);
  app.InitInstance();
  // A runner error outranks the app's exit code, which may still be 0.
  if (runner.failed()) {
    std::fprintf(stderr, "launcher: %s\n", wideToUtf8(runner.firstError().str()).c_str());
    return 1;
  }
  return app.exitCode();
}

bool hasDisplay() {
  // A variable that is set but empty counts as no display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  LauncherOptions options;
  if (!parseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  CLauncherApp app(options.arguments);
  // A script is played before any display is looked for, so it works the same with or without one.
  if (!options.script.empty()) {
    QueuedActions actions;
    if (!readActions(options.script, actions)) {
      std::fprintf(stderr, "launcher: cannot read %s\n", options.script.c_str());
      return 2;
    }
    TerminalOutput transcript(stdout);
    DialogRunner runner(actions, transcript, RunnerMode::Scripted);
    return runWith(runner, app);
  }
  if (hasDisplay()) {
    // Qt is shown the program name alone, so it cannot take switches meant for the host.
    // QApplication keeps a reference to this count, which must therefore outlive it.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // Declared after the application and so destroyed before it.
    PxaWindowRunner runner(nullptr);
    return runWith(runner, app);
  }
  TerminalActions actions(stdin, stdout);
  TerminalOutput output(stdout);
  DialogRunner runner(actions, output, RunnerMode::Terminal);
  return runWith(runner, app);
}
