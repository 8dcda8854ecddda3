/*
 * Builds the main window around one view and routes its commands: menu items, tool buttons and
 * recent files come to runCommand, which handles the frame's own ids and passes the rest to the
 * view. The menus create the shared actions in actions_, and the tool bar, the user's bars and
 * updateCommands look them up there, so the menus must be built first. After a command or an
 * attempt to open a document, the contents pane is refreshed and the check marks are set again.
 * Look and tool bar changes are stored at once, the layout on closing.
 */
#include "mapdesk/frame/main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDockWidget>
#include <QKeySequence>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyleFactory>
#include <QToolBar>

#include "host/gui/menu_items.h"
#include "mapdesk/frame/customize_window.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/frame_settings.h"
#include "mapdesk/frame/program_icon.h"
#include "mapdesk/frame/qt_conversions.h"
#include "mapdesk/frame/status_text.h"
#include "mapdesk/frame/work_space_bars.h"
#include "mapdesk/sources/path_parts.h"
#include "mapdesk/view/map_window.h"
#include "mapdesk/view/mapdesk_view.h"

namespace {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;
// Pane 0 stretches to fill the bar, so its 0 is not used as a width.
constexpr int kPaneWidths[] = {0, 220, 100, 100};

// The tool bar's buttons: a sign drawn for each, as the bitmap of the tool bar held them.
QIcon toolIcon(int id) {
  struct Sign {
    int id;
    const char* text;
  };
  static constexpr Sign kSigns[] = {
      {ID_ZOOM_IN, "+"},        {ID_ZOOM_OUT, "-"},          {ID_ZOOM_FIXED_IN, "⊕"},
      {ID_ZOOM_FIXED_OUT, "⊖"}, {ID_PAN, "✥"},               {ID_FULL_EXTENT, "◻"},
      {ID_VIEW_PREVIOUS, "◀"},  {ID_VIEW_NEXT, "▶"},         {ID_SELECT, "➚"},
      {ID_IDENTIFY, "i"},       {ID_COORDINATE, "⌖"},        {ID_MEASURE_DISTANCE, "↔"},
      {ID_MEASURE_AREA, "▱"},
  };
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x15, 0x42, 0x8B));
  QFont font = painter.font();
  font.setPixelSize(24);
  font.setBold(true);
  painter.setFont(font);
  // An id without a sign matches nothing here and gets a fully transparent icon.
  for (const Sign& sign : kSigns)
    if (sign.id == id) painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(sign.text));
  return QIcon(pixmap);
}

}  // namespace

// The space left over is halved on each axis: 1920 × 1080 gives the corner (560, 240), 640 × 480
// gives (-80, -60).
QRect framePlacement(int screenWidth, int screenHeight) {
  return QRect((screenWidth - kFrameWidth) / 2, (screenHeight - kFrameHeight) / 2, kFrameWidth,
               kFrameHeight);
}

CMainFrame::CMainFrame(CMapdeskView& view) : view_(view), look_(ReadApplicationLook()) {
  setWindowTitle(qtextOf(kApplicationTitle));
  setWindowIcon(pxaIconOf(MapdeskIcon()));
  mapWindow_ = new MapWindow(view_, this);
  setCentralWidget(mapWindow_);
  // Touches the palette, look_ and the stored value but no action, so it can run before the menus
  // exist; updateCommands marks the look at the end.
  applyLook(look_);
  buildMenus();
  buildEditCommands();
  buildToolBar();
  buildStatusBar();
  buildPanes();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  setGeometry(framePlacement(screen.width(), screen.height()));
  userBars_ = UserToolBarsOf(ReadUserToolBarsText());
  for (const UserToolBar& bar : userBars_) makeUserToolBar(bar);
  // Qt matches bars and docks to the saved state by object name, so all of them, the user's bars
  // included, must exist by now. An empty layout, as on a first run, changes nothing.
  restoreState(ReadFrameLayout());
  setAcceptDrops(true);
  // Both callbacks write to panes and docks built above, so they are set only now, yet before
  // OnInitialUpdate so that anything it reports has somewhere to go.
  setStatusTextSink([this](const CString& text, int pane) { SetStatusText(text, pane); });
  view_.setAttributeList([this](const std::vector<AttributeRow>& rows) { showAttributes(rows); });
  view_.OnInitialUpdate();
  updateCommands();
}

// Both callbacks hold this frame's address and would outlive it, so they are taken back here. The
// view must therefore still be alive when the frame is destroyed.
CMainFrame::~CMainFrame() {
  setStatusTextSink(nullptr);
  view_.setAttributeList(nullptr);
}

void CMainFrame::showAttributes(const std::vector<AttributeRow>& rows) {
  attributes_->setRowCount(0);
  QDockWidget* pane = docks_[152];
  pane->show();
  pane->raise();
  for (const AttributeRow& row : rows) attributes_->AddRow(row.name, row.value, row.remark);
}

// Creates the action of an id and records it in actions_. A second call for the same id would
// replace the recorded one and leave the first out of updateCommands, so buildMenus looks for a
// kept action before calling this.
QAction* CMainFrame::commandAction(int id, const wchar_t* text) {
  auto* action = new QAction(qtextOf(text), this);
  action->setData(id);
  if (const wchar_t* prompt = commandPrompt(id)) {
    const QStringList parts = qtextOf(prompt).split('\n');
    // value() gives an empty string for a missing part, so a prompt without a line break is
    // accepted and sets an empty tool tip.
    action->setStatusTip(parts.value(0));
    action->setToolTip(parts.value(1));
  }
  connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
  actions_[id] = action;
  return action;
}

void CMainFrame::buildMenus() {
  // The menus of each depth in force while the rows are walked.
  std::vector<QMenu*> open;
  for (const MenuRow& row : mainMenuRows()) {
    // Cutting the list to the row's depth closes the deeper submenus. A depth 0 submenu leaves one
    // open menu, its depth 1 lines go into that, and the next depth 0 row empties the list and
    // starts again on the menu bar. Lines other than submenus need a depth of at least 1, since
    // they use parent unchecked.
    open.resize(row.depth);
    QMenu* parent = row.depth ? open.back() : nullptr;
    if (row.id == kSubmenu) {
      QMenu* menu = parent ? parent->addMenu(qtextOf(row.text))
                           : menuBar()->addMenu(qtextOf(row.text));
      open.push_back(menu);
    } else if (row.id == 0) {
      parent->addSeparator();
    } else if (row.id == ID_FILE_MRU_FIRST) {
      recentMenu_ = parent->addMenu(qtextOf(row.text));
    } else {
      QAction* action = actionOf(row.id) ? actionOf(row.id) : commandAction(row.id, row.text);
      parent->addAction(action);
    }
  }
  // Each look, like the status bar command below, must have a row in the main menu, because the
  // result of actionOf is used without a null check.
  for (const ApplicationLook& look : applicationLooks()) actionOf(look.id)->setCheckable(true);
  actionOf(ID_VIEW_STATUS_BAR)->setCheckable(true);
  refreshRecentFiles();
}

void CMainFrame::buildEditCommands() {
  // No handler carries them out, so they stay disabled, their keys left to the focused control.
  auto actionFor = [this](int id) {
    // A reference to the map slot, so the new action is stored by assigning it. An id found both
    // in the popup menu and among the accelerators thus gets one action.
    QAction*& action = editActions_[id];
    if (!action) {
      action = new QAction(this);
      action->setData(id);
      action->setEnabled(false);
      action->setShortcutContext(Qt::WindowShortcut);
      addAction(action);
    }
    return action;
  };
  QMenu* popup = new QMenu(this);
  for (const MenuRow& row : popupMenuRows()) {
    QAction* action = actionFor(row.id);
    action->setText(qtextOf(row.text));
    popup->addAction(action);
  }
  contextMenus_[kPopupMenuName] = popup;
  for (const AcceleratorRow& row : acceleratorRows()) {
    QAction* action = actionFor(row.id);
    // setShortcuts replaces the whole list, so the present keys are read first; a command with two
    // accelerator rows keeps both.
    QList<QKeySequence> keys = action->shortcuts();
    keys << QKeySequence(QString::fromLatin1(row.keys));
    action->setShortcuts(keys);
  }
}

QMenu* CMainFrame::contextMenu(const CString& name) const {
  auto found = contextMenus_.find(name);
  return found == contextMenus_.end() ? nullptr : found->second;
}

QAction* CMainFrame::editAction(int id) const {
  auto found = editActions_.find(id);
  return found == editActions_.end() ? nullptr : found->second;
}

void CMainFrame::buildToolBar() {
  toolBar_ = addToolBar(QStringLiteral("标准"));
  toolBar_->setObjectName(QStringLiteral("toolbar106"));
  toolBar_->setIconSize(QSize(16, 16));
  for (int id : toolBarButtons()) {
    if (id == 0) {
      toolBar_->addSeparator();
      continue;
    }
    // Takes the action the menu made, so button and menu item share their state. Every id of the
    // tool bar table must therefore be in the main menu too.
    QAction* action = actionOf(id);
    action->setIcon(toolIcon(id));
    action->setCheckable(true);
    toolBar_->addAction(action);
  }
  toolBar_->addSeparator();
  toolBar_->addAction(commandAction(ID_CUSTOMIZE, L"用户定制..."));
}

void CMainFrame::buildStatusBar() {
  for (int i = 0; i < 4; ++i) {
    panes_[i] = new QLabel(this);
    if (i == 0) {
      // Qt covers this ordinary widget while a temporary message, such as a command's status tip,
      // is shown; the permanent panes to its right stay visible.
      statusBar()->addWidget(panes_[i], 1);
    } else {
      panes_[i]->setFixedWidth(kPaneWidths[i]);
      panes_[i]->setStyleSheet(QStringLiteral("color: black"));
      statusBar()->addPermanentWidget(panes_[i]);
    }
  }
}

void CMainFrame::buildPanes() {
  struct PaneRow {
    int id;
    const wchar_t* caption;
    Qt::DockWidgetArea area;
  };
  contents_ = new MapContents(view_);
  attributes_ = new AttributeList;
  output_ = new OutputList;
  const PaneRow rows[] = {{163, L"图层信息", Qt::LeftDockWidgetArea},
                          {152, L"属性列表", Qt::LeftDockWidgetArea},
                          {164, L"输出", Qt::BottomDockWidgetArea}};
  QWidget* children[] = {contents_, attributes_, output_};
  for (int i = 0; i < 3; ++i) {
    auto* dock = new QDockWidget(qtextOf(rows[i].caption), this);
    // The object name is the key under which saveState and restoreState know the dock; changing it
    // loses the stored position.
    dock->setObjectName(QStringLiteral("pane%1").arg(rows[i].id));
    dock->setWidget(children[i]);
    addDockWidget(rows[i].area, dock);
    docks_[rows[i].id] = dock;
  }
  // "属性列表" is the second tab of "图层信息"; "图层信息" stays in front.
  tabifyDockWidget(docks_[163], docks_[152]);
  docks_[163]->raise();
  resizeDocks({docks_[163]}, {200}, Qt::Horizontal);
  resizeDocks({docks_[164]}, {150}, Qt::Vertical);
  contents_->refresh();
}

QDockWidget* CMainFrame::dockOf(int id) const {
  auto found = docks_.find(id);
  return found == docks_.end() ? nullptr : found->second;
}

// Uses find rather than the index operator, which would insert a null action that updateCommands
// would then dereference.
QAction* CMainFrame::actionOf(int id) const {
  auto found = actions_.find(id);
  return found == actions_.end() ? nullptr : found->second;
}

// The frame's own ids are tested first, so the view sees only the remainder. The refresh at the
// end runs for unknown ids as well, and it needs contents_, which buildPanes makes.
bool CMainFrame::runCommand(int id) {
  bool handled = true;
  if (id >= ID_LOOK_FIRST && id <= ID_LOOK_LAST) {
    applyLook(id);
  } else if (id == ID_VIEW_STATUS_BAR) {
    statusBar()->setVisible(!statusBar()->isVisible());
  } else if (id == ID_CUSTOMIZE || id == ID_TOOLBARS) {
    customize();
  } else if (id == ID_APP_EXIT) {
    // Closing this way passes through closeEvent, so the layout is saved as with the window's
    // close button.
    close();
  } else if (id >= ID_FILE_MRU_FIRST && id < ID_FILE_MRU_FIRST + kRecentFileCount) {
    // Reads the same stored list that refreshRecentFiles numbered: 57618 gives index 2, the third
    // file. The result says whether that entry exists, not whether the file could be opened.
    const std::vector<CString> files = ReadRecentFiles();
    const std::size_t index = static_cast<std::size_t>(id - ID_FILE_MRU_FIRST);
    handled = index < files.size();
    if (handled) OpenDocumentFile(files[index]);
  } else {
    handled = view_.OnCommand(id);
  }
  contents_->refresh();
  updateCommands();
  return handled;
}

void CMainFrame::applyLook(int id) {
  // The static initialiser runs once per process, so later changes of look swap only the palette
  // and not the style.
  static const bool styled = [] {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    return true;
  }();
  (void)styled;
  if (const ApplicationLook* look = applicationLookOf(id)) {
    // Starts from the style's standard palette rather than the current one, so no colour of the
    // previous look is carried over.
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, qcolorOf(look->window));
    palette.setColor(QPalette::Button, qcolorOf(look->button));
    palette.setColor(QPalette::Highlight, qcolorOf(look->highlight));
    palette.setColor(QPalette::WindowText, qcolorOf(look->text));
    palette.setColor(QPalette::ButtonText, qcolorOf(look->text));
    QApplication::setPalette(palette);
  }
  // Reached for an id without a look too: the palette then stays, but the id is still kept and
  // stored.
  look_ = id;
  WriteApplicationLook(id);
  update();
}

void CMainFrame::updateCommands() {
  for (auto& [id, action] : actions_) {
    // setChecked does not emit triggered, so setting the marks cannot run a command again. It also
    // undoes the toggle a checkable action makes when clicked, leaving the state the view reports.
    if (id >= ID_LOOK_FIRST && id <= ID_LOOK_LAST) action->setChecked(id == look_);
    else if (id == ID_VIEW_STATUS_BAR) action->setChecked(statusBar()->isVisible());
    else if (action->isCheckable()) action->setChecked(view_.IsCommandChecked(id));
  }
}

void CMainFrame::customize() {
  // Made on first use and then kept, so later calls refresh and show the same window.
  if (!customize_) customize_ = new CustomizeWindow(*this);
  customize_->refresh();
  customize_->show();
  customize_->raise();
}

QToolBar* CMainFrame::makeUserToolBar(const UserToolBar& bar) {
  // Ids are numbered from one for the title: 59432 is bar 1 and 59441 is bar 10. The caller keeps
  // userBars_ and the stored text up to date.
  QToolBar* toolBar = addToolBar(QStringLiteral("用户工具栏%1").arg(bar.id - ID_FIRST_USER_TOOLBAR + 1));
  toolBar->setObjectName(QStringLiteral("toolbar%1").arg(bar.id));
  for (int command : bar.commands)
    if (QAction* action = actionOf(command)) toolBar->addAction(action);
  userToolBars_[bar.id] = toolBar;
  return toolBar;
}

int CMainFrame::addUserToolBar() {
  const int id = NextUserToolBarId(userBars_);
  if (id == 0) return 0;
  userBars_.push_back({id, {}});
  makeUserToolBar(userBars_.back());
  WriteUserToolBarsText(UserToolBarsText(userBars_));
  return id;
}

bool CMainFrame::addUserToolBarCommand(int bar, int command) {
  // Both lookups come before any change, so a refused call leaves the bar, the list and the
  // registry as they were.
  QAction* action = actionOf(command);
  QToolBar* toolBar = userToolBarOf(bar);
  if (!action || !toolBar) return false;
  for (UserToolBar& kept : userBars_)
    if (kept.id == bar) kept.commands.push_back(command);
  toolBar->addAction(action);
  WriteUserToolBarsText(UserToolBarsText(userBars_));
  return true;
}

QToolBar* CMainFrame::userToolBarOf(int id) const {
  auto found = userToolBars_.find(id);
  return found == userToolBars_.end() ? nullptr : found->second;
}

std::vector<QWidget*> CMainFrame::barsAndPanes() const {
  std::vector<QWidget*> bars = {toolBar_, statusBar()};
  for (const auto& [id, dock] : docks_) bars.push_back(dock);
  for (const auto& [id, bar] : userToolBars_) bars.push_back(bar);
  return bars;
}

void CMainFrame::resizeMapWindow(int width, int height) {
  // Adds the map's missing width and height to the frame: with a frame of 800 × 600 around a map
  // of 500 × 400, asking for 600 × 450 makes the frame 900 × 650. Handling pending events lets the
  // layout settle before returning.
  resize(this->width() + width - mapWindow_->width(), this->height() + height - mapWindow_->height());
  QApplication::processEvents();
}

void CMainFrame::refreshRecentFiles() {
  recentMenu_->clear();
  const std::vector<CString> files = ReadRecentFiles();
  recentMenu_->setEnabled(!files.empty());
  for (std::size_t i = 0; i < files.size(); ++i) {
    const int id = ID_FILE_MRU_FIRST + static_cast<int>(i);
    // The path is inserted last, so a "%1" inside it is not taken for a placeholder. These actions
    // stay out of actions_, and updateCommands passes them over.
    recentMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(qtextOf(files[i])),
                           this, [this, id] { runCommand(id); });
  }
}

bool CMainFrame::OpenDocumentFile(const CString& path) {
  // The title and the recent files change only after the view has loaded the document, so a failed
  // open leaves both alone.
  const bool opened = view_.OpenMapDocument(path);
  if (opened) {
    const CString name = FileNameOf(path).IsEmpty() ? path : FileNameOf(path);
    setWindowTitle(qtextOf(name) + " - " + qtextOf(kApplicationTitle));
    std::vector<CString> files = ReadRecentFiles();
    AddRecentFile(files, path);
    WriteRecentFiles(files);
    refreshRecentFiles();
  }
  contents_->refresh();
  updateCommands();
  return opened;
}

void CMainFrame::SetStatusText(const CString& text, int pane) {
  if (pane < 0 || pane > 3) return;
  panes_[pane]->setText(qtextOf(text));
  // Paints without waiting for the event loop, so progress shows even during a long operation.
  panes_[pane]->repaint();
}

CString CMainFrame::statusText(int pane) const {
  if (pane < 0 || pane > 3) return CString();
  return ctextOf(panes_[pane]->text());
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    // Only the first local file is opened; web addresses before it are skipped. The drop is
    // accepted whether or not the file proves to be a map document.
    if (!url.isLocalFile()) continue;
    OpenDocumentFile(ctextOf(url.toLocalFile()));
    event->acceptProposedAction();
    return;
  }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The constructor's restoreState reads this back at the next start.
  WriteFrameLayout(saveState());
  event->accept();
}
