/*
 * Builds the main window round the canvas and turns clicks, keys, menu macros and posted text into
 * lines for the event queue or changes of system variables. Lines go in through runMacro() and
 * takePostedCommands(), which first cancel the running command where the text asks for it.
 * refresh() works the other way: it reads the variables, bars, layouts and database again and
 * shows them. savePending_, savedChanges_ and the canvas's change count decide together whether
 * closing asks to save.
 */
#include "host/gui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "host/base/format.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/opened.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/cmdline.h"
#include "host/ed/event_queue.h"
#include "host/ed/message_filter.h"
#include "host/ed/pickfirst.h"
#include "host/ed/prompt_state.h"
#include "host/ed/sysvars.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/frame_bars.h"
#include "host/gui/menu_items.h"
#include "host/gui/properties_palette.h"
#include "host/gui/sysvar_toggle.h"
#include "host/gui/tool_bar.h"
#include "host/gui/window_runner.h"
#include "host/rx/nocase.h"
#include "host/win/control_bars.h"
#include "host/win/host_menus.h"
#include "host/win/menu_file.h"

namespace {

QString qs(const std::wstring& text) { return QString::fromStdWString(text); }

// The toggles of the status bar: the variable, the bits a click flips, the caption and the key.
struct ToggleRow {
  const wchar_t* sysVar;
  int bits;
  const char* caption;
  const wchar_t* key;
};
// One row serves three places: buildStatusBar() makes its button, pressKey() matches its key and
// refresh() shows its bits. A further toggle needs only a row here.
const ToggleRow kToggles[] = {
    {L"OSMODE", kOsnapSuspended, "对象捕捉", L"F3"},
    {L"GRIDMODE", 1, "栅格", L"F7"},
    {L"ORTHOMODE", 1, "正交", L"F8"},
};

// Commands after which the drawing on screen matches its file.
bool savesOrOpens(const std::wstring& line) {
  std::wstring name = line;
  // Drops the prefixes of a command name, so "_.QSAVE" is compared as "QSAVE". The whole rest must
  // match: "SAVE x" does not count. A line of prefix characters alone becomes empty and matches
  // nothing.
  name.erase(0, name.find_first_not_of(L"_.' "));
  for (const wchar_t* command : {L"SAVE", L"QSAVE", L"SAVEAS", L"OPEN", L"NEW"})
    if (rxEqualNoCase(name, command)) return true;
  return false;
}

// The paper layout a new drawing starts with, there so that a drawing always has one.
constexpr const wchar_t* kStartingLayout = L"Layout1";

// A layout or block record that does not open gives false, so in doubt the layout keeps its tab.
// Erased entities still stand in the id list and count as nothing.
bool layoutHoldsNothing(AcDbDatabase* db, const std::wstring& name) {
  Opened<AcDbLayout> layout(acdbLayoutNamed(db, name.c_str()), AcDb::kForRead);
  if (!layout) return false;
  Opened<AcDbBlockTableRecord> paper(layout->getBlockTableRecordId(), AcDb::kForRead);
  if (!paper) return false;
  const std::vector<AcDbObjectId>& ids = paper->entityIds();
  return std::all_of(ids.begin(), ids.end(), [](AcDbObjectId id) { return id.isErased(); });
}

// The layouts that have tabs, model space first: all but the starting layout while it lies
// unused (empty and not current) beside other paper layouts.
std::vector<std::wstring> tabbedLayouts(AcDbDatabase* db) {
  if (!db) return {kAcDbModelLayoutName};
  std::vector<std::wstring> names = acdbLayoutManager()->layoutNames(db);
  // Model space and one paper layout make two names, and then the starting layout stays even if
  // empty. With Model, Layout1 and Plan there are three, and Layout1 goes if it is empty and not
  // current.
  if (names.size() < 3) return names;
  const std::wstring active = acdbLayoutManager()->getActiveLayoutName(true, db);
  std::erase_if(names, [db, &active](const std::wstring& name) {
    return rxEqualNoCase(name, kStartingLayout) && !rxEqualNoCase(name, active) &&
           layoutHoldsNothing(db, name);
  });
  return names;
}

}  // namespace

PxaMainWindow::PxaMainWindow(PxaEventQueue& queue, const std::string& menuFolder)
    : queue_(queue),
      canvas_(new PxaCanvas(queue)),
      tabs_(new QTabBar),
      commandLine_(new PxaCommandLine(queue)),
      palette_(new PxaPropertiesPalette),
      runner_(new PxaWindowRunner(this)),
      toolBar_(new PxaToolBar([this](const std::wstring& macro) { runMacro(macro); }, this)) {
  setWindowTitle(QStringLiteral("pxa 规划设计"));
  auto* centre = new QWidget;
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(canvas_, 1);
  layout->addWidget(tabs_);
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  tabs_->addTab(QStringLiteral("模型"));
  // Connected after the first tab is added: that tab becomes current at once, and the signal would
  // run switchLayout() and refresh() before the status bar's labels and buttons exist.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { switchLayout(index); });
  setCentralWidget(centre);
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);  // side bars run down to the bottom

  auto* commandDock = new QDockWidget(QStringLiteral("命令行"), this);
  commandDock->setObjectName("commandLine");
  commandDock->setWidget(commandLine_);
  commandDock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  addDockWidget(Qt::BottomDockWidgetArea, commandDock);
  auto* paletteDock = new QDockWidget(QStringLiteral("特性"), this);
  paletteDock->setObjectName("properties");
  paletteDock->setWidget(palette_);
  paletteDock->setMinimumWidth(260);
  addDockWidget(Qt::RightDockWidgetArea, paletteDock);

  buildMenus(menuFolder);
  addToolBar(Qt::TopToolBarArea, toolBar_);
  buildStatusBar();
  bindKeys();
  bars_ = std::make_unique<PxaFrameBars>(*this, *acedGetAcadFrame(), [this] { showFrameStatus(); });

  canvas_->setCursorListener([this](const AcGePoint3d& p) {
    coordinates_->setText(qs(formatWide(L"%.4f, %.4f, %.4f", p.x, p.y, p.z)));
  });
  canvas_->setSelectionListener([this] { showSelection(); });
  palette_->setChangeListener([this] {
    shownChanges_ = -1;  // the values are read again
    canvas_->selectionChanged();
  });
  // Counts only at the command prompt; the same word typed while a command asks for something is
  // an answer to it.
  commandLine_->setEnteredListener([this](const std::wstring& line) {
    if (pxaCurrentPrompt().kind == PxaPromptKind::kCommand && savesOrOpens(line))
      savePending_ = true;
  });
}

// The bars go first, while the window their host refers to is still whole. The host menus'
// listener captures this and must not outlive the window. The runner is deleted here, before the
// base class destroys the child widgets.
PxaMainWindow::~PxaMainWindow() {
  bars_.reset();
  pxaHostMenus().setChangeListener(nullptr);
  delete runner_;
}

void PxaMainWindow::buildMenus(const std::string& menuFolder) {
  PxaHostMenus& menus = pxaHostMenus();
  menus.load(menuFolder);
  for (const std::wstring& error : menus.loadErrors()) commandLine_->print(L"\n" + error);
  showMenuBar();
  menus.setChangeListener([this] { showMenuBar(); });
}

void PxaMainWindow::showMenuBar() {
  // clear() removes the actions but leaves the popups as children of the menu bar, where they
  // would pile up with each rebuild. deleteLater() keeps a popup alive until control is back in
  // the event loop, in case the rebuild was set off by one of its own actions.
  for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  menuBar()->clear();
  for (const PxaPopupMenu* menu : pxaHostMenus().menuBar()) {
    QMenu* popup = menuBar()->addMenu(qs(menu->name().GetString()));
    for (const PxaMenuItem& item : menu->items()) {
      if (item.caption.empty()) {
        popup->addSeparator();
        continue;
      }
      // The actions keep their own copy of the macro, since they are used long after this loop and
      // the host menus may change meanwhile.
      const std::wstring macro = item.macro;
      QAction* action =
          popup->addAction(qs(item.caption), this, [this, macro] { runMacro(macro); });
      pxaEnableWhile(*popup, action, [macro] { return pxaMacroRunsNow(macro); });
    }
  }
}

void PxaMainWindow::cancelRunningCommand() {
  // At the command prompt nothing runs, so there is nothing to cancel.
  if (pxaCurrentPrompt().kind == PxaPromptKind::kCommand) return;
  queue_.cancel();
  queue_.push(L"*cancel*");  // a command that asks again after the first cancel ends too
}

void PxaMainWindow::runMacro(const std::wstring& macro) {
  bool cancelsFirst = false;
  const std::vector<std::wstring> lines = pxaMacroLines(macro, cancelsFirst);
  if (cancelsFirst) cancelRunningCommand();
  // Only the first line is tested, as later ones may answer the prompts of the command it starts.
  if (!lines.empty() && savesOrOpens(lines.front())) savePending_ = true;
  for (const std::wstring& line : lines) queue_.push(line);
}

// Posted text starts with Escapes where it cancels what runs (a menu's command); what waits is
// cancelled once, so that each posted command of the batch runs.
void PxaMainWindow::takePostedCommands() {
  bool cancelled = false;
  for (const std::wstring& line : pxaTakePostedLines()) {
    // The index of the first character after the Escapes: 0 when there are none, 2 for two Escapes
    // before "_LINE", npos for a line of Escapes alone, which cancels and pushes nothing.
    const size_t text = line.find_first_not_of(L'\x1b');
    if (text != 0 && !cancelled) {
      cancelRunningCommand();
      cancelled = true;
    }
    if (text == std::wstring::npos) continue;
    if (savesOrOpens(line.substr(text))) savePending_ = true;
    queue_.push(line.substr(text));
  }
}

void PxaMainWindow::showFrameStatus() {
  const CString& text = acedGetAcadFrame()->statusText();
  if (text.IsEmpty())
    statusBar()->clearMessage();
  else
    statusBar()->showMessage(qs(text.str()));
}

void PxaMainWindow::bindKeys() {
  for (int n = 1; n <= 12; ++n)
    for (const bool ctrl : {false, true}) {
      // The name is both the shortcut text Qt parses and the key that pressKey() looks up, so its
      // spelling must match the rows of kToggles.
      const std::wstring name = (ctrl ? L"Ctrl+F" : L"F") + std::to_wstring(n);
      auto* key = new QAction(this);
      key->setShortcut(QKeySequence(qs(name)));
      // The keys work in the application's other windows too, such as a dock that floats.
      key->setShortcutContext(Qt::ApplicationShortcut);
      connect(key, &QAction::triggered, this, [this, name] { pressKey(name); });
      addAction(key);
    }
}

void PxaMainWindow::pressKey(const std::wstring& name) {
  bool known = false;
  // Modules come before the built-in keys, so F3 flips OSMODE only when pxaPressKey() returns
  // false. The comparisons below are exact, so "Ctrl+F3" does not match the row of "F3".
  if (pxaPressKey(name, known)) return refresh();  // a module took it
  if (name == L"F2") return commandLine_->toggleTextWindow();
  for (const ToggleRow& row : kToggles)
    if (name == row.key) return flipSysVar(row.sysVar, row.bits);
}

void PxaMainWindow::buildStatusBar() {
  coordinates_ = new QLabel(QStringLiteral("0.0000, 0.0000, 0.0000"));
  coordinates_->setMinimumWidth(260);
  statusBar()->addWidget(coordinates_);
  for (const ToggleRow& row : kToggles) {
    auto* button = new QToolButton;
    button->setText(QString::fromUtf8(row.caption));
    button->setCheckable(true);
    button->setAutoRaise(true);
    // Copied out of the row for the lambda; the pointer stays valid because it points to a string
    // literal.
    const wchar_t* name = row.sysVar;
    const int bits = row.bits;
    // Uses clicked and not toggled: setChecked() in refresh() emits toggled, which would flip the
    // variable again.
    connect(button, &QToolButton::clicked, this, [this, name, bits] { flipSysVar(name, bits); });
    statusBar()->addPermanentWidget(button);
    toggles_.push_back({row.sysVar, button});
  }
}

QToolButton* PxaMainWindow::toggle(const wchar_t* name) const {
  for (const auto& [var, button] : toggles_)
    if (rxEqualNoCase(var, name)) return button;
  return nullptr;
}

void PxaMainWindow::flipSysVar(const wchar_t* name, int bits) {
  pxaSetShortVar(name, pxaSysVarFlipped(name, bits));
  // Qt has already flipped the check of a clicked button, and a key flips none; the refresh sets
  // the button from the variable in both cases.
  refresh();
}

QWidget* PxaMainWindow::frameBar(const CString& title) const { return bars_->widgetOf(title); }

std::vector<QMenu*> PxaMainWindow::openMenus() const { return bars_->openMenus(); }

void PxaMainWindow::refresh() {
  canvas_->refresh();
  for (const ToggleRow& row : kToggles)
    if (QToolButton* button = toggle(row.sysVar))
      button->setChecked(pxaSysVarBitsOn(row.sysVar, row.bits));
  toolBar_->refresh();
  // Empty until the constructor is nearly done and again once the destructor has reset it.
  if (bars_) bars_->sync();
  showLayouts();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const QString file = db ? QString::fromWCharArray(db->originalFileName()) : QString();
  setWindowTitle(
      QStringLiteral("pxa 规划设计 - [%1]").arg(file.isEmpty() ? QStringLiteral("未命名") : file));
  // The flag is raised when a line is entered or queued; the count is taken at the next refresh
  // that finds the command prompt. If the canvas then counts 7 changes, drawingChanged() stays
  // false until the count moves on from 7.
  if (savePending_ && pxaCurrentPrompt().kind == PxaPromptKind::kCommand) {
    savedChanges_ = canvas_->changes();
    savePending_ = false;
  }
  runner_->syncModeless();
}

void PxaMainWindow::showPalette() {
  // Found by the object name the constructor gives the dock, so the two must agree.
  if (auto* dock = findChild<QDockWidget*>(QStringLiteral("properties"))) {
    dock->show();
    dock->raise();
  }
  shownChanges_ = -1;  // the values are read again
  showSelection();
}

void PxaMainWindow::showSelection() {
  const std::vector<AcDbObjectId> ids = pxaPickfirstIds();
  const bool editable = pxaCurrentPrompt().kind == PxaPromptKind::kCommand;
  // The palette is filled again only if the selection, its editability or the change count differs
  // from what it shows. Setting shownChanges_ to -1 forces this for an unchanged selection.
  if (ids == shownSelection_ && editable == shownEditable_ && canvas_->changes() == shownChanges_)
    return;
  shownSelection_ = ids;
  shownEditable_ = editable;
  shownChanges_ = canvas_->changes();
  palette_->show(ids, editable);
}

void PxaMainWindow::switchLayout(int index) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // Layouts change between commands only; a refused change puts the tab back.
  if (db && pxaCurrentPrompt().kind == PxaPromptKind::kCommand) {
    // Must be the same list that showLayouts() fills the tabs from, since the index is all that
    // ties a tab to its layout. The tab's text would not do: the first tab has its own caption.
    const std::vector<std::wstring> names = tabbedLayouts(db);
    // The index is -1 when no tab is current, and it can lie past the end if layouts have gone
    // since the tabs were filled.
    if (index >= 0 && index < static_cast<int>(names.size()) &&
        acedLayoutManager()->setCurrentLayout(names[index].c_str(), db) != Acad::eOk)
      commandLine_->print(L"\nThe layout cannot be made current.");
  }
  // Runs after a refusal and during a command too; showLayouts() then selects the tab of the
  // layout that is really current.
  refresh();
}

void PxaMainWindow::showLayouts() {
  const QSignalBlocker quiet(tabs_);  // the tabs follow the drawing here, they choose nothing
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  std::vector<std::wstring> names = tabbedLayouts(db);
  // Keeps at least one name, so the removal loop never takes the first tab.
  if (names.empty()) names.push_back(kAcDbModelLayoutName);
  // Model space keeps the first tab under its own caption.
  const int wanted = static_cast<int>(names.size());
  while (tabs_->count() > wanted) tabs_->removeTab(tabs_->count() - 1);
  // Tabs are reused by position. With the names Model, A and B and two tabs present, tab 1 is
  // renamed to A and B is added as tab 2.
  for (int i = 1; i < wanted; ++i) {
    if (i < tabs_->count())
      tabs_->setTabText(i, qs(names[i]));
    else
      tabs_->addTab(qs(names[i]));
  }
  const std::wstring active = db ? acdbLayoutManager()->getActiveLayoutName(true, db) : L"Model";
  for (int i = 0; i < wanted; ++i)
    if (rxEqualNoCase(names[i], active)) tabs_->setCurrentIndex(i);
}

// Compares change counts, not the contents of the drawing.
bool PxaMainWindow::drawingChanged() const { return canvas_->changes() != savedChanges_; }

void PxaMainWindow::closeEvent(QCloseEvent* event) {
  // A queue already closed means the session is ending, so the question is skipped even with
  // changes.
  if (queue_.closed() || !drawingChanged()) {
    queue_.close();
    event->accept();
    return;
  }
  const auto answer = QMessageBox::question(
      this, QStringLiteral("pxa"), QStringLiteral("是否将改动保存到当前图形?"),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  // Escape in the message box gives Cancel as well; the queue stays open and work goes on.
  if (answer == QMessageBox::Cancel) {
    event->ignore();
    return;
  }
  if (answer == QMessageBox::Yes) runMacro(L"^C^C_SAVE");
  queue_.close();
  event->accept();
}
