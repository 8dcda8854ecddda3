/*
 * Fills a window with the frame's bars and commands and passes the user's choices back to the
 * frame. The constructor lists the commands once, while refresh() rebuilds the bar lists and runs
 * again after a new bar is made. Each list entry carries its id or widget pointer as user data,
 * which the handlers read back.
 */
#include "mapdesk/frame/customize_window.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "mapdesk/frame/main_frame.h"

CustomizeWindow::CustomizeWindow(CMainFrame& frame)
    : QDialog(&frame), frame_(frame), bars_(new QListWidget), userBars_(new QComboBox),
      commands_(new QListWidget) {
  setWindowTitle(QStringLiteral("自定义"));
  setModal(false);
  auto* newBar = new QPushButton(QStringLiteral("新建工具栏"));
  auto* add = new QPushButton(QStringLiteral("添加到工具栏"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("工具栏和窗格:")));
  layout->addWidget(bars_);
  layout->addWidget(newBar);
  layout->addWidget(new QLabel(QStringLiteral("命令:")));
  layout->addWidget(commands_);
  auto* row = new QHBoxLayout;
  row->addWidget(userBars_, 1);
  row->addWidget(add);
  layout->addLayout(row);
  for (const auto& [id, action] : frame_.commandActions()) {
    // The & that marks a menu's access key would show as plain text in a list, so it is removed.
    auto* item = new QListWidgetItem(action->text().remove('&'), commands_);
    item->setData(Qt::UserRole, id);
  }
  // Ticking or clearing an entry shows or hides its bar at once. The entry holds a bare pointer,
  // so the bar must outlive it.
  connect(bars_, &QListWidget::itemChanged, this, [](QListWidgetItem* item) {
    auto* bar = static_cast<QWidget*>(item->data(Qt::UserRole).value<void*>());
    bar->setVisible(item->checkState() == Qt::Checked);
  });
  connect(newBar, &QPushButton::clicked, this, [this] { newToolBar(); });
  connect(add, &QPushButton::clicked, this, [this] { addCommand(); });
  refresh();
}

void CustomizeWindow::refresh() {
  // Filling the list changes its items, and the handler would then run on an entry that has no
  // widget pointer yet.
  QSignalBlocker blocked(bars_);
  bars_->clear();
  userBars_->clear();
  for (QWidget* bar : frame_.barsAndPanes()) {
    auto* item = new QListWidgetItem(bar->windowTitle(), bars_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(bar->isVisible() ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(bar)));
  }
  for (const UserToolBar& bar : frame_.userToolBars())
    userBars_->addItem(frame_.userToolBarOf(bar.id)->windowTitle(), bar.id);
}

void CustomizeWindow::newToolBar() {
  if (frame_.addUserToolBar() == 0) return;
  refresh();
  // Selects the new bar, relying on the frame listing the newest one last.
  userBars_->setCurrentIndex(userBars_->count() - 1);
}

void CustomizeWindow::addCommand() {
  const QListWidgetItem* command = commands_->currentItem();
  // The index is -1 while there are no user bars, so there is nothing to add to.
  if (!command || userBars_->currentIndex() < 0) return;
  frame_.addUserToolBarCommand(userBars_->currentData().toInt(),
                               command->data(Qt::UserRole).toInt());
}
