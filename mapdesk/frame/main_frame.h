// CMainFrame: the window of the map desk, 800 × 600 centred, with menu 106, tool bar 106, four
// status panes, the panes "图层信息", "属性列表" and "输出" and the map in the middle.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <map>
#include <vector>

#include "host/base/cstring.h"
#include "mapdesk/frame/user_tool_bars.h"

class CMapdeskView;
class MapWindow;
class MapContents;
class AttributeList;
class OutputList;
class QAction;
class QDockWidget;
class QMenu;
class QToolBar;
class CustomizeWindow;
struct AttributeRow;

// Where the frame stands on a screen of that size: 800 × 600, centred (off the screen's left
// and top on a smaller one).
QRect framePlacement(int screenWidth, int screenHeight);

class CMainFrame : public QMainWindow {
 public:
  explicit CMainFrame(CMapdeskView& view);
  ~CMainFrame() override;

  // Carries out a command of the frame or of the view; false when none has that id.
  bool runCommand(int id);
  // Opens a map document as the framework opens one (the command line, the recent files, a file
  // dropped on the window): loaded as command 188 loads it, named in the title and put first in
  // the recent files. False when it is no map document.
  bool OpenDocumentFile(const CString& path);
  // Sets the text of pane 0 to 3 and repaints it at once.
  void SetStatusText(const CString& text, int pane);
  CString statusText(int pane) const;
  int currentLook() const { return look_; }

  MapWindow* mapWindow() const { return mapWindow_; }
  MapContents* contents() const { return contents_; }
  AttributeList* attributes() const { return attributes_; }
  QDockWidget* dockOf(int id) const;
  QToolBar* toolBar() const { return toolBar_; }
  QAction* actionOf(int id) const;
  // A context menu kept by its name ("My menu", menu 108); null for a name none has.
  QMenu* contextMenu(const CString& name) const;
  // The action of a command of menu 108 or accelerators 106; null for another id.
  QAction* editAction(int id) const;
  QLabel* pane(int index) const { return panes_[index]; }

  // Sizes the frame so that the map's window is width × height pixels.
  void resizeMapWindow(int width, int height);
  // The user's tool bars: a new one (its id, 0 when ten are made already), and a command of the
  // menus put on one (false for a bar or command there is none of). Both are kept at once.
  int addUserToolBar();
  bool addUserToolBarCommand(int bar, int command);
  const std::vector<UserToolBar>& userToolBars() const { return userBars_; }
  QToolBar* userToolBarOf(int id) const;
  // The tool bars, the status bar and the panes, as customise shows them.
  std::vector<QWidget*> barsAndPanes() const;
  const std::map<int, QAction*>& commandActions() const { return actions_; }
  CustomizeWindow* customizeWindow() const { return customize_; }

  // Shows the commands' state again: the current tool pressed, the look marked.
  void updateCommands();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Empties the attribute list, shows its pane "属性列表" in front and lists the rows.
  void showAttributes(const std::vector<AttributeRow>& rows);
  void buildMenus();
  void buildEditCommands();
  void buildToolBar();
  void buildStatusBar();
  void buildPanes();
  QAction* commandAction(int id, const wchar_t* text);
  void applyLook(int id);
  void refreshRecentFiles();
  QToolBar* makeUserToolBar(const UserToolBar& bar);
  void customize();

  CMapdeskView& view_;
  MapWindow* mapWindow_ = nullptr;
  MapContents* contents_ = nullptr;
  AttributeList* attributes_ = nullptr;
  OutputList* output_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  QLabel* panes_[4] = {};
  std::map<int, QAction*> actions_;
  std::map<int, QAction*> editActions_;  // the commands of menu 108 and accelerators 106
  std::map<CString, QMenu*> contextMenus_;
  std::map<int, QDockWidget*> docks_;
  int look_ = 0;
  std::vector<UserToolBar> userBars_;
  std::map<int, QToolBar*> userToolBars_;
  CustomizeWindow* customize_ = nullptr;  // owned by the frame once made
};
