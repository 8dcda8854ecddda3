// Customise (150): a small modeless window that shows or hides the bars and panes, makes user
// tool bars and puts the menus' commands on them.
#pragma once

#include <QDialog>

class CMainFrame;
class QComboBox;
class QListWidget;

class CustomizeWindow : public QDialog {
 public:
  explicit CustomizeWindow(CMainFrame& frame);
  // Shows the bars and panes as they stand now.
  void refresh();

 private:
  void newToolBar();
  void addCommand();

  CMainFrame& frame_;
  QListWidget* bars_;
  QComboBox* userBars_;
  QListWidget* commands_;
};
