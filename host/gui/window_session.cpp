/*
 * Joins the Qt window to the command loop. The constructor pushes an event queue as the command
 * input and installs hooks for output, redisplay, posted commands and the palette; the destructor
 * puts the previous ones back. When the queue has nothing to read, wait() runs a Qt event loop
 * until a wake from the queue ends it. pxaRunWindow orders a whole run: window, start-up, script,
 * timing, then either a screenshot and the end or the person's commands.
 */
#include "host/gui/window_session.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFont>
#include <QImageWriter>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <cstdlib>

#include "host/ed/event_queue.h"
#include "host/ed/grread.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/main_window.h"
#include "host/gui/window_runner.h"
#include "host/win/command_post.h"
#include "host/win/property_palette_model.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;

// The hooks are plain function pointers that cannot carry a session, so they find it here. It
// holds one session at a time and is null outside its life.
PxaWindowSession* gSession = nullptr;

// Modeless windows post their work to the window's input, one line an answer.
void postToWindow(const wchar_t* text) {
  if (!gSession || !text) return;
  const std::wstring all = text;
  size_t start = 0;
  // LINE, a line break, 0,0 and a line break push two answers: the last break adds no empty one.
  // Two breaks in a row do push an empty answer, the same as pressing Enter.
  while (start < all.size()) {
    size_t end = all.find(L'\n', start);
    if (end == std::wstring::npos) end = all.size();
    gSession->queue().push(all.substr(start, end - start));
    start = end + 1;
  }
}

// PROPERTIES shows the palette.
bool showPaletteNow() {
  if (!gSession) return false;
  gSession->window().showPalette();
  return true;
}

void updateDisplayNow() {
  if (!gSession) return;
  gSession->window().refresh();
  gSession->window().canvas()->repaint();
}

}  // namespace

std::string pxaMenuFolder() {
  if (const char* dist = std::getenv("PXA_DIST"); dist && *dist)
    return std::string(dist) + "/support";
  // Qt works out this path from the application object, which must exist by now.
  return (QCoreApplication::applicationDirPath() + "/../../dist/support").toStdString();
}

PxaWindowSession::PxaWindowSession(const std::string& menuFolder) {
  auto queue = std::make_unique<PxaEventQueue>([this] { return wait(); });
  // Taken before ownership moves to the input stack; valid until the destructor pops that input.
  queue_ = queue.get();
  pxaPushInput(std::move(queue));
  window_ = std::make_unique<PxaMainWindow>(*queue_, menuFolder);
  queue_->setWake([this] {
    // Null unless wait() is inside its event loop, so a push at other times wakes nothing.
    if (waiting_) waiting_->quit();
  });
  runner_ = std::make_unique<ScopedDialogRunner>(*window_->runner());
  previousSink_ =
      pxaSetOutputSink([this](const std::wstring& text) { window_->commandLine()->print(text); });
  previousDisplayUpdate_ = pxaSetDisplayUpdate(&updateDisplayNow);
  previousPoster_ = setCommandLinePoster(&postToWindow);
  previousPaletteShower_ = pxaSetPaletteShower(&showPaletteNow);
  // Set last, since the hooks use both the window and the queue.
  gSession = this;
}

PxaWindowSession::~PxaWindowSession() {
  // Everything is undone in the reverse of the order it was set up. The runner was made from the
  // window and the window from the queue, so each goes before what it was given.
  gSession = nullptr;
  pxaSetPaletteShower(previousPaletteShower_);
  setCommandLinePoster(previousPoster_);
  pxaSetDisplayUpdate(previousDisplayUpdate_);
  pxaSetOutputSink(previousSink_);
  runner_.reset();
  window_.reset();
  pxaPopInput();
}

void PxaWindowSession::setSteps(std::vector<std::function<void()>> steps) {
  steps_.assign(steps.begin(), steps.end());
  // Stays set after the last step, so the next wait ends the input instead of waiting for a
  // person. An empty list ends it at the first wait.
  stepped_ = true;
}

// True sends the reader back to the queue, though nothing need have arrived; false ends the input.
bool PxaWindowSession::wait() {
  window_->refresh();
  if (stepped_) {
    if (steps_.empty()) return false;
    // Taken off the list before it runs, so a step that leads back into wait() is not run twice.
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    window_->takePostedCommands();
    return true;
  }
  if (!window_->isVisible()) return false;
  QEventLoop loop;
  waiting_ = &loop;
  // What a click posted (a menu, a bar, a modeless dialog) is taken once its events are done.
  const QMetaObject::Connection posted = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
      [this] { window_->takePostedCommands(); });
  loop.exec();
  // Each wait connects anew; left in place, the connections would pile up and take posted commands
  // outside a wait too.
  QObject::disconnect(posted);
  waiting_ = nullptr;
  return true;
}

PxaLoopResult PxaWindowSession::run() { return pxaRunCommandLoop(false); }

PxaLoopResult PxaWindowSession::runScript(const std::string& path) {
  auto script = std::make_unique<ScriptInput>(path);
  // Nothing has been pushed yet at this point, so this return has nothing to pop.
  if (!script->ok()) {
    acutPrintf(L"\n%s\n", script->error().c_str());
    return {PxaLoopEnd::kError, 1};
  }
  const PxaShortVarScope noFileDialogs(L"FILEDIA", 0);  // scripts answer file names as text
  // Lies on top of the window's queue, which becomes the input again at the pop.
  pxaPushInput(std::move(script));
  const PxaLoopResult result = pxaRunCommandLoop(true);
  pxaPopInput();
  return result;
}

bool PxaWindowSession::screenshot(const std::string& path) {
  window_->refresh();
  QCoreApplication::processEvents();
  QPixmap picture = window_->grab();
  {
    QPainter painter(&picture);  // menus dropped down are windows of their own
    // An open menu's position is in screen coordinates and is mapped into the window's. The block
    // ends the painter before the picture is converted and written.
    for (QMenu* menu : window_->openMenus())
      painter.drawPixmap(window_->mapFromGlobal(menu->pos()), menu->grab());
  }
  return QImageWriter(QString::fromStdString(path), "PNG").write(picture.toImage());
}

int pxaRunWindowLoaded(int* argc, char** argv, const PxaWindowOptions* options,
                       const std::function<PxaStartUp()>* startUp) {
  return pxaRunWindow(*argc, argv, *options, *startUp);
}

int pxaRunWindow(int& argc, char** argv, const PxaWindowOptions& options,
                 const std::function<PxaStartUp()>& startUp) {
  // Widgets and fonts need the application object, and being declared before the session it is
  // destroyed after it.
  QApplication app(argc, argv);
  QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 10));
  PxaWindowSession session(pxaMenuFolder());
  session.window().resize(1400, 900);
  session.window().show();
  QCoreApplication::processEvents();  // laid out: the view takes the canvas's size
  session.window().canvas()->setTiming(options.timing);
  session.window().refresh();
  const PxaStartUp started = startUp();
  if (started == PxaStartUp::kFailed) return kExitFailed;
  bool failed = started == PxaStartUp::kDrawingNotOpened;
  // A message box would hold up a screenshot run, which reports the failure by its exit status
  // instead.
  if (failed && options.screenshot.empty())
    QMessageBox::warning(&session.window(), QStringLiteral("打开图形"),
                         QStringLiteral("图形未能打开,原因见命令行。"));
  PxaLoopResult result{PxaLoopEnd::kInputEnded, 0};
  if (!options.script.empty()) {
    result = session.runScript(options.script);
    failed = failed || result.end == PxaLoopEnd::kError;
  }
  if (options.timing) session.window().canvas()->paintAndPan();
  if (!options.screenshot.empty()) {
    if (!session.screenshot(options.screenshot)) {
      std::fprintf(stderr, "cadhost: cannot write %s\n", options.screenshot.c_str());
      return kExitFailed;
    }
    return failed ? kExitFailed : kExitOk;
  }
  // A script that reached QUIT ends the program; one that ran out or stopped at an error leaves
  // the window to the person.
  if (result.end != PxaLoopEnd::kQuit) session.run();
  return kExitOk;
}
