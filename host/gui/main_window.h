// The main window: the canvas with its layout tabs, the command line, the Properties palette,
// the status bar, the menu bar of the menu files, the tool bar, and the modules' bars of the
// main frame.
#pragma once

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"

class PxaCanvas;
class PxaCommandLine;
class PxaEventQueue;
class PxaFrameBars;
class PxaPropertiesPalette;
class PxaToolBar;
class PxaWindowRunner;
class QLabel;
class QMenu;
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
  // What the window's bars, dialogs and key filters posted to the command line goes to the
  // input, as typed; Escapes before a text cancel the command that waits.
  void takePostedCommands();
  // A key pressed in the window ("F12", "Ctrl+F12"): the modules' key filters first, then the
  // host's own meaning.
  void pressKey(const std::wstring& name);

  PxaCanvas* canvas() const { return canvas_; }
  PxaCommandLine* commandLine() const { return commandLine_; }
  PxaPropertiesPalette* palette() const { return palette_; }
  // Shows the palette's dock in front, with the pickfirst selection's properties.
  void showPalette();
  PxaWindowRunner* runner() const { return runner_; }
  QTabBar* layoutTabs() const { return tabs_; }
  QToolButton* toggle(const wchar_t* sysVar) const;
  PxaToolBar* toolBar() const { return toolBar_; }
  // What shows the main frame's bar of that title, or null.
  QWidget* frameBar(const CString& title) const;
  // The popups the frame's bars have dropped down, outermost first.
  std::vector<QMenu*> openMenus() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus(const std::string& menuFolder);
  // The menu bar as the host's menus hold it now.
  void showMenuBar();
  void buildStatusBar();
  void bindKeys();
  void flipSysVar(const wchar_t* name, int bits);
  // Ends the command that runs, as "^C^C" does.
  void cancelRunningCommand();
  // The main frame's status text in the status bar.
  void showFrameStatus();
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
  PxaToolBar* toolBar_;
  std::unique_ptr<PxaFrameBars> bars_;
  QLabel* coordinates_ = nullptr;
  std::vector<std::pair<const wchar_t*, QToolButton*>> toggles_;
  std::vector<AcDbObjectId> shownSelection_;
  bool shownEditable_ = false;
  long shownChanges_ = -1;
  long savedChanges_ = 0;
  bool savePending_ = false;
};
