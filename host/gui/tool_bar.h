// The host's tool bar "标准": the common commands with their pictures, each run on the command
// line as if typed, and the running object snaps with a few of their modes, set through OSMODE
// on the command line.
#pragma once

#include <QToolBar>
#include <functional>
#include <string>
#include <vector>

class PxaToolBar : public QToolBar {
 public:
  // run takes a menu macro ("^C^C_OPEN", "'_ZOOM;_E").
  explicit PxaToolBar(std::function<void(const std::wstring&)> run, QWidget* parent = nullptr);

  // Ticks the snap buttons as OSMODE stands.
  void refresh();
  // The action of that caption, or null.
  QAction* action(const QString& caption) const;

 private:
  void switchSnaps(int bits);

  std::function<void(const std::wstring&)> run_;
  std::vector<std::pair<QAction*, int>> snaps_;  // the action and its OSMODE bits
};
