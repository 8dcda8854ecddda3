// How the host program runs the window: the options and the entry it finds in the window's
// library, which it loads only when a window is asked for.
#pragma once

#include <functional>
#include <string>

struct PxaWindowOptions {
  std::string script;
  std::string screenshot;
  bool timing = false;  // print the canvas's paint times; a paint and two pans end the script
};

// What the host program does before the window's commands run: loads modules and opens the
// drawing. kFailed ends the program; kDrawingNotOpened keeps the window with an empty drawing.
enum class PxaStartUp { kOk, kFailed, kDrawingNotOpened };

// Runs the window: start-up, then the script (and with a screenshot the picture, and the end),
// then the person's commands until the window closes. The program's exit status.
int pxaRunWindow(int& argc, char** argv, const PxaWindowOptions& options,
                 const std::function<PxaStartUp()>& startUp);

// pxaRunWindow under a name the host program finds once it has loaded the window's library.
extern "C" int pxaRunWindowLoaded(int* argc, char** argv, const PxaWindowOptions* options,
                                  const std::function<PxaStartUp()>* startUp);
constexpr const char* kPxaWindowLibrary = "libhostgui.so";
constexpr const char* kPxaRunWindowSymbol = "pxaRunWindowLoaded";
