/*
 * Runs the tests on one offscreen QApplication and gives each test a new current drawing, a window
 * session and a view of known scale. Tests build their mouse, key and menu actions as closures;
 * play() hands these to the session and runs its loop. Drawing coordinates pass through pixelOf()
 * on their way to widget events, so they depend on the view that SetUp() puts in place last. The
 * helpers that add or list entities bypass the window and work on the model space of the current
 * drawing.
 */
#include "host/gui/tests/window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/main_window.h"
#include "host/ed/pickfirst.h"

namespace {

// One application for the whole test program, on the offscreen platform.
class Application : public ::testing::Environment {
 public:
  void SetUp() override {
    // Qt picks its platform while QApplication is constructed, so the variable has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps references to argc and argv for its whole life, so they are static and
    // not locals of this call.
    static int argc = 1;
    static char name[] = "host_gui_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QApplication>(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 10));
  }
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QApplication> app_;
};

// The constant exists only so that registration runs during static initialisation, before the
// tests start. GoogleTest owns the environment and deletes it.
const ::testing::Environment* const gApplication =
    ::testing::AddGlobalTestEnvironment(new Application);

// Drawing units per pixel of the tests' view: drawing points on tenths fall on whole pixels.
constexpr double kPixelSize = 0.1;

}  // namespace

std::string screenshotFolder() {
  const std::string folder = std::string(PXA_BINARY_DIR) + "/screenshots";
  // A folder that already exists is no error here, so this can be called for each screenshot.
  std::filesystem::create_directories(folder);
  return folder;
}

void answerNextMessageBox(QMessageBox::StandardButton button) {
  // The zero timer fires when an event loop next runs, which for a modal box is the box's own
  // loop. Call this just before the action that opens the box: if events are processed earlier, no
  // box is active and the assertion fails.
  QTimer::singleShot(0, [button] {
    auto* box = dynamic_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(button), Qt::LeftButton);
  });
}

void expectPoint(const AcGePoint3d& actual, double x, double y) {
  EXPECT_NEAR(actual.x, x, 1e-6);
  EXPECT_NEAR(actual.y, y, 1e-6);
}

void WindowTest::SetUp() {
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  // With snap and ortho off, a click gives the point under the cursor unchanged. A test that wants
  // either turns it on itself.
  setSysVar(L"OSMODE", 0);
  setSysVar(L"ORTHOMODE", 0);
  setSysVar(L"GRIDMODE", 0);
  session = std::make_unique<PxaWindowSession>(std::string(PXA_SOURCE_DIR) + "/dist/support");
  session->window().resize(1000, 700);
  session->window().show();
  // Lets the pending show and layout events run, so that the canvas is measured below at its
  // laid-out size.
  QApplication::processEvents();
  // A centre that puts tenths of drawing units on whole pixels, whether the size is odd or even.
  const int w = canvas().width(), h = canvas().height();
  // At a width of 801 pixels half the view is 40.05 units, so the centre 50.05 puts the left edge
  // at 10.0; at 800 pixels the centre 50 gives the same edge. The third argument is the view's
  // height in drawing units.
  pxaCurrentView() =
      PxaView(50 + (w % 2) * kPixelSize / 2, 40 + (h % 2) * kPixelSize / 2, h * kPixelSize, w, h);
}

void WindowTest::TearDown() {
  // The pickfirst set is not part of the session object, so it is emptied here to keep one test's
  // selection out of the next.
  pxaSetPickfirst({});
  session.reset();
  setSysVar(L"OSMODE", 4133);
}

AcDbDatabase* WindowTest::db() const { return pxaCurrentDrawing(); }

PxaCanvas& WindowTest::canvas() { return *session->window().canvas(); }

QPoint WindowTest::pixelOf(double x, double y) {
  const QPointF p = canvas().pixelAt({x, y, 0});
  // Rounds and does not truncate: a result such as 399.9999999 must become pixel 400, not 399.
  return {qRound(p.x()), qRound(p.y())};
}

void WindowTest::moveTo(double x, double y, Qt::MouseButtons held) {
  const QPointF at = pixelOf(x, y);
  // In a move event the button that caused it is NoButton; the buttons held down go in the
  // argument after it. sendEvent() delivers before it returns, so a step can check the canvas
  // straight after moveTo().
  QMouseEvent move(QEvent::MouseMove, at, canvas().mapToGlobal(at), Qt::NoButton, held,
                   Qt::NoModifier);
  QApplication::sendEvent(&canvas(), &move);
}

WindowTest::Step WindowTest::click(double x, double y, Qt::MouseButton button) {
  // The coordinates are captured by value because the step runs later, inside play(). They become
  // pixels only then, so a zoom or pan by an earlier step is taken into account.
  return [this, x, y, button] {
    moveTo(x, y);
    QTest::mouseClick(&canvas(), button, {}, pixelOf(x, y));
  };
}

WindowTest::Step WindowTest::drag(double x1, double y1, double x2, double y2,
                                  Qt::MouseButton button) {
  return [this, x1, y1, x2, y2, button] {
    QTest::mousePress(&canvas(), button, {}, pixelOf(x1, y1));
    // A stop halfway gives the canvas a move with the button held before the one to the end point,
    // as a real drag would.
    moveTo((x1 + x2) / 2, (y1 + y2) / 2, button);
    moveTo(x2, y2, button);
    QTest::mouseRelease(&canvas(), button, {}, pixelOf(x2, y2));
  };
}

WindowTest::Step WindowTest::type(const QString& text) {
  return [this, text] {
    QLineEdit* input = session->window().commandLine()->input();
    QTest::keyClicks(input, text);
    QTest::keyClick(input, Qt::Key_Return);
  };
}

WindowTest::Step WindowTest::key(int k) {
  return [this, k] { QTest::keyClick(&canvas(), static_cast<Qt::Key>(k)); };
}

WindowTest::Step WindowTest::menu(const QString& menuCaption, const QString& itemCaption) {
  return [this, menuCaption, itemCaption] {
    for (QAction* top : session->window().menuBar()->actions()) {
      // Captions are compared whole, with any mnemonic mark they contain, and only one level below
      // the menu bar is searched.
      if (top->text() != menuCaption || !top->menu()) continue;
      for (QAction* item : top->menu()->actions())
        if (item->text() == itemCaption) {
          item->trigger();
          return;
        }
    }
    ADD_FAILURE() << "no menu item " << menuCaption.toStdString() << " > "
                  << itemCaption.toStdString();
  };
}

PxaLoopResult WindowTest::play(std::vector<Step> steps) {
  // May be called several times in one test; the session, drawing and view carry over from one
  // call to the next.
  session->setSteps(std::move(steps));
  return session->run();
}

std::wstring WindowTest::output() const { return session->window().commandLine()->history(); }

AcDbObjectId WindowTest::addLine(double x1, double y1, double x2, double y2, const wchar_t* layer) {
  Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
  auto* line = new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
  line->setLayer(layer);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
  // The drawing owns the line once it is appended, so the line is closed here and not deleted.
  line->close();
  return id;
}

AcDbObjectId WindowTest::addCircle(double x, double y, double r) {
  Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForWrite);
  auto* circle = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d(0, 0, 1), r);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, circle), Acad::eOk);
  circle->close();
  return id;
}

void WindowTest::addLayer(const wchar_t* name) {
  AcDbLayerTable* layers = nullptr;
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  ASSERT_EQ(db()->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbLayerTableRecord;
  record->setName(name);
  EXPECT_EQ(layers->add(record), Acad::eOk);
  record->close();
  layers->close();
}

void WindowTest::setSysVar(const wchar_t* name, int value) {
  EXPECT_EQ(pxaSetShortVar(name, value), RTNORM) << name;
}

std::vector<AcDbObjectId> WindowTest::entities() {
  std::vector<AcDbObjectId> ids;
  // Erased entities can still be listed in the block table record. They are left out, so the
  // counts the tests check fall after an erase.
  Opened<AcDbBlockTableRecord> space(db()->modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds())
    if (!id.isErased()) ids.push_back(id);
  return ids;
}
