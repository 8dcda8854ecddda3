// cadhost: the host program. Loads modules, opens a drawing, runs a script or the terminal.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "host/commands/commands.h"
#include "host/db/current_drawing.h"
#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/ed/sysvars.h"
#include "host/ed/usrbrk.h"
#include "host/rx/rxapp.h"
#include "host/base/codepage.h"
#include "host/win/command_line_dialogs.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
  std::vector<std::string> modules;
  std::string script;
  std::string drawing;
};

int usage() {
  std::fputs("usage: cadhost [-l MODULE]... [-s SCRIPT] [DRAWING]\n", stderr);
  return kExitUsage;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!std::strcmp(arg, "-l") && i + 1 < argc) {
      options.modules.push_back(argv[++i]);
    } else if (!std::strcmp(arg, "-s") && i + 1 < argc && options.script.empty()) {
      options.script = argv[++i];
    } else if (arg[0] == '-' || !options.drawing.empty()) {
      return false;
    } else {
      options.drawing = arg;
    }
  }
  return true;
}

void setFileDia(int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  acedSetVar(L"FILEDIA", &rb);
}

int fileDia() {
  resbuf rb{};
  return acedGetVar(L"FILEDIA", &rb) == RTNORM ? rb.resval.rint : 1;
}

// Opens the drawing named on the command line through the host's OPEN command, which asks for
// the file name on the command line while FILEDIA is 0.
bool openDrawing(const std::string& drawing) {
  if (!pxaFindHostCommand(L"OPEN")) {
    acutPrintf(L"\nCannot open %s: this host has no OPEN command yet.\n",
               utf8ToWideLenient(drawing).c_str());
    return false;
  }
  const int savedFileDia = fileDia();
  setFileDia(0);
  pxaPushInput(ScriptInput::fromText(utf8ToWideLenient(drawing) + L"\n", L"command line"));
  bool ok = pxaRunCommandLine(L"OPEN");
  pxaPopInput();
  setFileDia(savedFileDia);
  return ok;
}

int run(const Options& options) {
  if (!options.script.empty()) setFileDia(0);  // scripts answer file names on the command line
  for (const std::string& module : options.modules)
    if (!acrxLoadModule(utf8ToWideLenient(module).c_str(), true)) {
      pxaPrintText(L"\n");
      return kExitFailed;
    }
  pxaCurrentDrawing();  // an empty drawing until one is opened
  acrxSetDrawingOpen(true);
  if (!options.drawing.empty() && !openDrawing(options.drawing)) return kExitFailed;

  if (options.script.empty()) {
    pxaPushInput(std::make_unique<TerminalInput>());
    pxaCatchUserBreak();  // Ctrl-C stops a long operation, not the program
    CommandLineDialogs dialogs(true);  // dialogs answered by typed actions
    pxaRunCommandLoop(false);
    return kExitOk;
  }
  auto script = std::make_unique<ScriptInput>(options.script);
  if (!script->ok()) {
    acutPrintf(L"\n%s\n", script->error().c_str());
    return kExitFailed;
  }
  pxaPushInput(std::move(script));
  CommandLineDialogs dialogs(false);  // dialogs answered by the lines after their command
  PxaLoopResult result = pxaRunCommandLoop(true);
  return result.end == PxaLoopEnd::kError ? kExitFailed : kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) return usage();
  pxaAddHostCommandTables();
  int status = run(options);
  acrxSetDrawingOpen(false);
  acrxUnloadAll();
  return status;
}
