// The main window: the canvas with its layout tabs, the command line, the Properties palette,
// the status bar and the menu bar of the menu files.
#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "host/db/objectid.h"

class PxaCanvas;
class PxaCommandLine;
class PxaEventQueue;
class PxaPropertiesPalette;
class PxaWindowRunner;
class QLabel;
class QTabBar;
class QToolButton;

class PxaMainWindow : public QMainWindow {
 public:
  // Menus come from the .mnu files of the menu folder.
  PxaMainWindow(PxaEventQueue& queue, const std::string& menuFolder);
  ~PxaMainWindow() override;

  // Brings everything shown up to date (the command line waits for input now).
  void refresh();
  // Runs a menu macro as the menu bar does.
  void runMacro(const std::wstring& macro);

  PxaCanvas* canvas() const { return canvas_; }
  PxaCommandLine* commandLine() const { return commandLine_; }
  PxaPropertiesPalette* palette() const { return palette_; }
  PxaWindowRunner* runner() const { return runner_; }
  QTabBar* layoutTabs() const { return tabs_; }
  QToolButton* toggle(const wchar_t* sysVar) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus(const std::string& menuFolder);
  // The menu bar as the host's menus hold it now.
  void showMenuBar();
  void buildStatusBar();
  void flipSysVar(const wchar_t* name, int bits);
  void showSelection();
  void showLayouts();
  // A tab was chosen: its layout becomes current.
  void switchLayout(int index);
  bool drawingChanged() const;

  PxaEventQueue& queue_;
  PxaCanvas* canvas_;
  QTabBar* tabs_;
  PxaCommandLine* commandLine_;
  PxaPropertiesPalette* palette_;
  PxaWindowRunner* runner_;
  QLabel* coordinates_ = nullptr;
  std::vector<std::pair<const wchar_t*, QToolButton*>> toggles_;
  std::vector<AcDbObjectId> shownSelection_;
  bool shownEditable_ = false;
  long shownChanges_ = -1;
  long savedChanges_ = 0;
  bool savePending_ = false;
};
