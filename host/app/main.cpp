// cadhost: the host program. Loads modules, opens a drawing, runs a script or the terminal.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <strings.h>

#include "host/app/first_start.h"
#include "host/app/line_editor.h"
#include "host/app/profile_switch.h"
#include "host/app/registration.h"
#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/base/hugepages.h"
#include "host/commands/commands.h"
#include "host/commands/files/save_changes.h"
#include "host/db/current_drawing.h"
#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/command_line_dialogs.h"
#include "host/win/fonts_folder.h"
#include "host/win/profile.h"
#ifdef PXA_WITH_WINDOW
#include <dlfcn.h>
#include <functional>

#include "host/gui/window_entry.h"
#endif

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
  std::vector<std::string> modules;
  std::string script;
  std::string drawing;
  bool window = false;
  std::string screenshot;
  bool timing = false;
  std::string profile;  // /p NAME
};

constexpr const char* kUsage =
    "usage: cadhost [-l MODULE]... [-s SCRIPT] [/p PROFILE] [/nologo] [DRAWING | SCRIPT.scr]\n"
    "       cadhost --gui [--screenshot FILE.png] [--timing] [-l MODULE]... [-s SCRIPT] "
    "[/p PROFILE] [/nologo] [DRAWING | SCRIPT.scr]\n";
constexpr const char* kVersion = "cadhost 6.0 (pxa host)\n";

constexpr const char* kHelp =
    "Loads the modules, opens the drawing (a drawing file or DXF) or starts an empty one, then\n"
    "runs the script, or else reads commands from the terminal.\n"
    "\n"
    "  -l MODULE   load a module (a name from build/lib/, or a path to a .so); may repeat\n"
    "  -s SCRIPT   run the commands of a script file, one answer per line; exit 1 when it stops\n"
    "              on an error; a SCRIPT.scr named in place of the drawing runs as well\n"
    "  /p PROFILE  start with that profile (CPROFILE): the folders of its ACAD value are\n"
    "              support folders (ACADPREFIX shows the support path), the modules named in\n"
    "              the start-up list startup.lst of the first of them that holds one load,\n"
    "              its Group1, Group2, ... of Menus (\"NAME PATH\") load as MENULOAD loads\n"
    "              them, its Background of Drawing Window is the canvas colour\n"
    "  /nologo     taken, as the launcher passes it; cadhost shows no logo anyway\n"
    "  --gui       open the window: the drawing, the command line, the Properties palette\n"
    "  --screenshot FILE.png   with --gui: run the script, write a picture of the window, exit\n"
    "  --timing    with --gui: print how long each paint of the drawing takes (the first, a\n"
    "              whole view, a pan) on the standard output; after the script the view is\n"
    "              painted, panned right and back\n"
    "  --help      print this text and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Environment: PXA_DIST names the installation folder (PxaDir: support/, sys64/cad2012/,\n"
    "data/); PXA_SUPPORT_PATH adds support folders (separated by ':') searched before it;\n"
    "PXA_REGISTRY names the settings file; PXA_HISTORY the terminal's history file.\n"
    "At the terminal: HELP lists the commands; Space or Enter ends an answer, except in a text,\n"
    "a file name (quotes around it are taken off), a LISP expression or a dialog's action at\n"
    "dialog> (Enter ends those); Escape and Ctrl-C cancel; Up and Down recall earlier lines\n"
    "(kept from one run to the next); Tab completes command names, options and file names;\n"
    "Ctrl-D at the command prompt ends the program.\n";

int usage() {
  std::fputs(kUsage, stderr);
  return kExitUsage;
}

enum class Parsed { kRun, kHelp, kVersion, kBad };

// The launcher's switches, taken without regard to case.
bool isSwitch(const char* arg, const char* name) { return !strcasecmp(arg, name); }

bool isScriptFile(const std::string& name) {
  return name.size() > 4 && !strcasecmp(name.c_str() + name.size() - 4, ".scr");
}

Parsed parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!std::strcmp(arg, "--help") || !std::strcmp(arg, "-h")) return Parsed::kHelp;
    if (!std::strcmp(arg, "--version")) return Parsed::kVersion;
    if (!std::strcmp(arg, "-l") && i + 1 < argc) {
      options.modules.push_back(argv[++i]);
    } else if (!std::strcmp(arg, "-s") && i + 1 < argc && options.script.empty()) {
      options.script = argv[++i];
    } else if (!std::strcmp(arg, "--gui")) {
      options.window = true;
    } else if (!std::strcmp(arg, "--screenshot") && i + 1 < argc && options.screenshot.empty()) {
      options.screenshot = argv[++i];
    } else if (!std::strcmp(arg, "--timing")) {
      options.timing = true;
    } else if (isSwitch(arg, "/p") && i + 1 < argc && options.profile.empty()) {
      options.profile = argv[++i];
    } else if (isSwitch(arg, "/nologo")) {
    } else if (arg[0] == '-' || !options.drawing.empty()) {
      return Parsed::kBad;
    } else {
      options.drawing = arg;
    }
  }
  if (isScriptFile(options.drawing) && options.script.empty()) options.script.swap(options.drawing);
  const bool windowOnly = !options.screenshot.empty() || options.timing;
  return !windowOnly || options.window ? Parsed::kRun : Parsed::kBad;
}

// Opens the drawing named on the command line through the host's OPEN command, which asks for
// the file name on the command line while FILEDIA is 0.
bool openDrawing(const std::string& drawing) {
  if (!pxaFindHostCommand(L"OPEN")) {
    acutPrintf(L"\nCannot open %s: this host has no OPEN command yet.\n",
               utf8ToWideLenient(drawing).c_str());
    return false;
  }
  const PxaShortVarScope noFileDialogs(L"FILEDIA", 0);
  pxaPushInput(ScriptInput::fromText(utf8ToWideLenient(drawing) + L"\n", L"command line"));
  bool ok = pxaRunCommandLine(L"OPEN");
  pxaPopInput();
  return ok;
}

// The terminal's command loop; the end of input (Ctrl-D) asks to save a changed drawing first.
int runTerminal() {
  pxaCatchUserBreak();  // Ctrl-C stops a long operation, not the program
  if (LineEditorInput::available())
    pxaPushInput(std::make_unique<LineEditorInput>());
  else
    pxaPushInput(std::make_unique<TerminalInput>());
  CommandLineDialogs dialogs(true);  // dialogs answered by typed actions
  for (;;) {
    PxaLoopResult result = pxaRunCommandLoop(false);
    if (result.end != PxaLoopEnd::kInputEnded) break;
    pxaClearInputFailed();
    if (pxaSaveChangesFirst() || pxaInputFailed()) break;  // a second end of input leaves
  }
  pxaPopInput();
  return kExitOk;
}

// Loads the modules and opens the drawing named on the command line.
bool startUp(const Options& options, bool& drawingOpened) {
  drawingOpened = true;
  // A failed one of the profile's start-up list or menu groups is said, not fatal.
  if (!options.profile.empty()) pxaLoadProfileStartUpList();
  for (const std::string& module : options.modules)
    if (!acrxLoadModule(utf8ToWideLenient(module).c_str(), true)) {
      pxaPrintText(L"\n");
      return false;
    }
  if (!options.profile.empty()) pxaLoadProfileMenuGroups();
  pxaCurrentDrawing();  // an empty drawing until one is opened
  acrxSetDrawingOpen(true);
  if (!options.drawing.empty()) drawingOpened = openDrawing(options.drawing);
  return true;
}

#ifdef PXA_WITH_WINDOW
// The window's library is loaded only when a window is asked for: a run without one does not
// load the window system's many libraries.
int runWindow(int& argc, char** argv, const Options& options) {
  // Beside the host library: a path of its own, as the sanitizers' dlopen searches no runpath.
  const std::string path = acrxHostLibraryFolder() + "/" + kPxaWindowLibrary;
  void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
  auto* run = library ? reinterpret_cast<decltype(&pxaRunWindowLoaded)>(
                            ::dlsym(library, kPxaRunWindowSymbol))
                      : nullptr;
  if (!run) {
    std::fprintf(stderr, "cadhost: the window's library %s could not be loaded: %s\n",
                 path.c_str(), ::dlerror());
    return kExitFailed;
  }
  PxaWindowOptions window{options.script, options.screenshot, options.timing};
  const std::function<PxaStartUp()> start = [&options] {
    bool drawingOpened = true;
    if (!startUp(options, drawingOpened)) return PxaStartUp::kFailed;
    return drawingOpened ? PxaStartUp::kOk : PxaStartUp::kDrawingNotOpened;
  };
  return run(&argc, argv, &window, &start);
}
#endif

int run(const Options& options) {
  if (!options.script.empty())
    pxaSetShortVar(L"FILEDIA", 0);  // scripts answer file names on the command line
  bool drawingOpened = true;
  if (!startUp(options, drawingOpened) || !drawingOpened) return kExitFailed;

  if (options.script.empty()) return runTerminal();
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
  pxaRestartWithHugePages();
  pxaGrowHeapInLargeSteps();
  Options options;
  switch (parseOptions(argc, argv, options)) {
    case Parsed::kHelp: return std::fputs(kUsage, stdout), std::fputs(kHelp, stdout), kExitOk;
    case Parsed::kVersion: return std::fputs(kVersion, stdout), kExitOk;
    case Parsed::kBad: return usage();
    case Parsed::kRun: break;
  }
  if (!pxaFixLocalTimeFromEnvironment()) {
    std::fprintf(stderr, "cadhost: PXA_LOCAL_TIME \"%s\" is not a time YYYY-MM-DD HH:MM:SS\n",
                 std::getenv("PXA_LOCAL_TIME"));
    return kExitUsage;
  }
  pxaAddHostCommandTables();
  pxaRegisterHost();  // as an installer would: the launcher finds the host there
  if (!options.profile.empty()) pxaUseProfile(utf8ToWideLenient(options.profile).c_str());
  pxaBindSupportPathVariable();
  pxaWriteProfileDefaults();  // a first start makes the profile, as the plotter files need it
  pxaSeedSystemKey();         // and names the installation folder, as the modules need it
  pxaSeedFontsFolder();       // and the fonts folder, where the text tools look for fonts
  int status;
  if (options.window) {
#ifdef PXA_WITH_WINDOW
    status = runWindow(argc, argv, options);
#else
    std::fputs("cadhost: this build has no window\n", stderr);
    status = kExitUsage;
#endif
  } else {
    status = run(options);
  }
  acrxSetDrawingOpen(false);
  acrxUnloadAll();
  return status;
}
