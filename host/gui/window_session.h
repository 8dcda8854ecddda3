// A session of the window: the main window, its input queue as the command line's input, its
// runner for dialogs and its command line as the output, for the life of the session.
#pragma once

#include <QEventLoop>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ed/cmdline.h"
#include "host/gui/desktop_clipboard.h"
#include "host/gui/window_entry.h"
#include "host/rx/print.h"

class PxaEventQueue;
class PxaMainWindow;
class ScopedDialogRunner;

class PxaWindowSession {
 public:
  explicit PxaWindowSession(const std::string& menuFolder);
  ~PxaWindowSession();
  PxaWindowSession(const PxaWindowSession&) = delete;
  PxaWindowSession& operator=(const PxaWindowSession&) = delete;

  PxaMainWindow& window() { return *window_; }
  PxaEventQueue& queue() { return *queue_; }

  // Runs commands from the window until its input ends (the window closed) or QUIT.
  PxaLoopResult run();
  // Runs a script in the window (FILEDIA 0 meanwhile, as for every script); stops at an error.
  PxaLoopResult runScript(const std::string& path);
  // Writes a picture of the whole window with the menus dropped down over it; false when it
  // cannot be written.
  bool screenshot(const std::string& path);

  // For tests: each step runs when the command line waits with nothing to read, standing for what
  // a person does next; once they have all run the input ends.
  void setSteps(std::vector<std::function<void()>> steps);

 private:
  bool wait();

  PxaEventQueue* queue_;  // owned by the input stack while the session lives
  std::unique_ptr<PxaMainWindow> window_;
  std::unique_ptr<ScopedDialogRunner> runner_;
  PxaQtClipboard clipboard_;  // the desktop's, while the window runs
  PxaOutputSink previousSink_;
  void (*previousDisplayUpdate_)() = nullptr;
  void (*previousPoster_)(const wchar_t*) = nullptr;
  bool (*previousPaletteShower_)() = nullptr;
  QEventLoop* waiting_ = nullptr;
  std::deque<std::function<void()>> steps_;
  bool stepped_ = false;
};

// The folder of the menu files: PXA_DIST's support folder, else the one beside the build.
std::string pxaMenuFolder();


