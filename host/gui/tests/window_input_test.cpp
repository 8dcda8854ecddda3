// The mouse and the command line as the window's one input: points, picks, windows, snaps,
// grips, Enter, Escape and the right button, played on the real widgets.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>
#include <stdexcept>
#include <variant>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/command_tables.h"
#include "host/ed/jig.h"
#include "host/ed/osnap.h"
#include "host/ed/prompt_state.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/main_window.h"
#include "host/ed/pickfirst.h"
#include "host/gui/tests/window_fixture.h"

namespace {

// Reads the short member of the result union, so it suits only integer variables such as the ones
// asked for here.
int sysVar(const wchar_t* name) {
  resbuf rb{};
  acedGetVar(name, &rb);
  return rb.resval.rint;
}

}  // namespace

// The coordinates are multiples of 0.1, the size of one pixel, so the clicks come back as the same
// drawing points within the tolerance of expectPoint().
TEST_F(WindowTest, ALineIsDrawnByTwoClicksAndEnter) {
  play({type("LINE"), click(10, 10), click(60, 40.5), key(Qt::Key_Return)});
  // An assertion and not an expectation, since indexing an empty list below would be undefined.
  ASSERT_EQ(entities().size(), 1u);
  Opened<AcDbLine> line(entities()[0], AcDb::kForRead);
  ASSERT_TRUE(line);
  expectPoint(line->startPoint(), 10, 10);
  expectPoint(line->endPoint(), 60, 40.5);
}

// The right click at (30, 30) must end the first LINE and not add a segment to that point, which
// would make a third entity. The second LINE ends on Space, after which the prompt must again be
// the one for commands.
TEST_F(WindowTest, TheRightButtonAndSpaceEndAsEnterDoes) {
  play({type("LINE"), click(0, 0), click(20, 0), click(30, 30, Qt::RightButton), type("LINE"),
        click(0, 10), click(5, 10), key(Qt::Key_Space)});
  EXPECT_EQ(entities().size(), 2u);
  EXPECT_EQ(pxaCurrentPrompt().kind, PxaPromptKind::kCommand);
}

TEST_F(WindowTest, EscapeCancelsTheCommandAndTheWindowGoesOn) {
  // Escape comes after a single point, so LINE leaves nothing behind and the circle is the only
  // entity. Its radius, 5, is typed at the prompt that follows the centre.
  play({type("LINE"), click(0, 0), key(Qt::Key_Escape), type("CIRCLE"), click(50, 40), type("5")});
  ASSERT_EQ(entities().size(), 1u);
  EXPECT_TRUE(Opened<AcDbCircle>(entities()[0], AcDb::kForRead));
  EXPECT_NE(output().find(L"*Cancel*"), std::wstring::npos);
}

TEST_F(WindowTest, ACircleIsPickedAndMovedByItsCentreGrip) {
  const AcDbObjectId circle = addCircle(50, 40, 10);
  // The click at (60, 40) lies on the circle, 10 right of its centre, and selects it with no
  // command running. That brings up the grips, which the drag from the centre needs.
  play({click(60, 40), drag(50, 40, 70, 45)});
  Opened<AcDbCircle> moved(circle, AcDb::kForRead);
  expectPoint(moved->center(), 70, 45);
  EXPECT_DOUBLE_EQ(moved->radius(), 10);
  // The grips follow the circle.
  bool gripAtCentre = false;
  // One grip at the new centre is enough, so the test doesn't depend on the order of the grips.
  for (const PxaGrip& g : canvas().grips()) gripAtCentre |= g.point.distanceTo({70, 45, 0}) < 1e-6;
  EXPECT_TRUE(gripAtCentre);
}

TEST_F(WindowTest, AQuadrantGripChangesTheRadius) {
  const AcDbObjectId circle = addCircle(50, 40, 10);
  // The first click selects the circle; the drag then starts at the same point, which is now a
  // quadrant grip. The new radius is the distance from the unmoved centre, 65 - 50 = 15.
  play({click(60, 40), drag(60, 40, 65, 40)});
  Opened<AcDbCircle> changed(circle, AcDb::kForRead);
  expectPoint(changed->center(), 50, 40);
  EXPECT_NEAR(changed->radius(), 15, 1e-6);
}

TEST_F(WindowTest, ADragLeftToRightSelectsInsideAndRightToLeftCrosses) {
  const AcDbObjectId inside = addLine(20, 20, 30, 30);
  const AcDbObjectId across = addLine(35, 25, 80, 25);
  // A window around the first line only: the crossing line stays.
  play({type("ERASE"), drag(15, 15, 40, 35), key(Qt::Key_Return)});
  EXPECT_TRUE(inside.isErased());
  EXPECT_FALSE(across.isErased());
  // A crossing from right to left over the second line's left end.
  play({type("ERASE"), drag(40, 35, 30, 15), key(Qt::Key_Return)});
  EXPECT_TRUE(across.isErased());
}

TEST_F(WindowTest, AClickAtSelectObjectsPicksWithThePickBox) {
  const AcDbObjectId a = addLine(0, 0, 40, 0);
  const AcDbObjectId b = addLine(0, 20, 40, 20);
  // The click is 0.2 units, or 2 pixels, off the first line and 198 pixels from the second, so the
  // pick box has to reach the first but not the second.
  play({type("ERASE"), click(20, 0.2), key(Qt::Key_Return)});
  EXPECT_TRUE(a.isErased());
  EXPECT_FALSE(b.isErased());
}

TEST_F(WindowTest, AnEndpointSnapTakesTheEndOfTheLine) {
  addLine(0, 0, 40, 0);
  setSysVar(L"OSMODE", kSnapEnd);
  play({type("LINE"),
        [this] {
          // The cursor stands 3 pixels right and 2 pixels up from the end of the line. The snap is
          // checked before the click, so a failure shows whether finding the snap or using it went
          // wrong.
          moveTo(40.3, 0.2);
          ASSERT_TRUE(canvas().snap());
          EXPECT_EQ(canvas().snap()->bit, kSnapEnd);
          expectPoint(canvas().snap()->point, 40, 0);
        },
        click(40.3, 0.2), click(40, 30), key(Qt::Key_Return)});
  ASSERT_EQ(entities().size(), 2u);
  Opened<AcDbLine> drawn(entities()[1], AcDb::kForRead);
  EXPECT_EQ(drawn->startPoint(), AcGePoint3d(40, 0, 0));  // exactly, not where the click was
  expectPoint(drawn->endPoint(), 40, 30);
}

TEST_F(WindowTest, TheCursorShowsEveryRunningModeOfTheSnapEngineWithItsMarker) {
  addLine(0, 0, 40, 0);
  addLine(10, -10, 10, 10);
  addCircle(70, 40, 5);
  // A line is started at `from`; the cursor then shows the snap of the running modes.
  struct Case {
    int osmode;
    const char* from;
    double x, y;
    PxaSnapMarker marker;
    double snapX, snapY;
  };
  // The tangent from (70, 60) to the circle of radius 5 about (70, 40): the distance is 20, so the
  // cosine at the centre is 5 / 20 = 0.25. The touching point lies 5 * 0.25 = 1.25 above the
  // centre and about 4.84 to its right, near (74.84, 41.25).
  const double tangentX = 70 + 5 * std::sqrt(1 - 0.25 * 0.25), tangentY = 40 + 5 * 0.25;
  // The lines cross at (10, 0) and the first has its middle at (20, 0). In the last row the
  // nearest point on the line, (39.6, 0), is closer to the cursor than the end at (40, 0), and yet
  // the end must win.
  const Case cases[] = {
      {kSnapMid, "0,30", 20.4, 0.3, PxaSnapMarker::kTriangle, 20, 0},
      {kSnapInt, "0,30", 10.3, 0.4, PxaSnapMarker::kCross, 10, 0},
      {kSnapCen, "0,30", 74.9, 40.5, PxaSnapMarker::kCircle, 70, 40},  // the cursor on the circle
      {kSnapQuad, "0,30", 74.8, 40.3, PxaSnapMarker::kDiamond, 75, 40},
      // Perpendicular and tangent are taken from the line's first point.
      {kSnapPerp, "25,20", 25.3, 0.4, PxaSnapMarker::kPerpendicular, 25, 0},
      {kSnapTan, "70,60", 74.6, 41.4, PxaSnapMarker::kTangent, tangentX, tangentY},
      {kSnapNear, "0,30", 33.3, 0.4, PxaSnapMarker::kHourglass, 33.3, 0},
      {kSnapNear | kSnapEnd, "0,30", 39.6, 0.4, PxaSnapMarker::kSquare, 40, 0},
  };
  for (const Case& c : cases) {
    // Names the OSMODE value in any failure, since all rows share the same checks.
    SCOPED_TRACE(c.osmode);
    setSysVar(L"OSMODE", c.osmode);
    // Each round ends with Escape after one point, so no line is added and every row meets the
    // same three entities.
    play({type("LINE"), type(c.from),
          [&] {
            moveTo(c.x, c.y);
            ASSERT_TRUE(canvas().snap());
            EXPECT_EQ(canvas().snap()->marker, c.marker);
            expectPoint(canvas().snap()->point, c.snapX, c.snapY);
          },
          key(Qt::Key_Escape)});
  }
  // Suspended (bit 16384), nothing snaps.
  setSysVar(L"OSMODE", kSnapEnd | kSnapOff);
  play({type("LINE"),
        [this] {
          moveTo(40.2, 0.1);
          EXPECT_FALSE(canvas().snap());
        },
        key(Qt::Key_Escape)});
}

TEST_F(WindowTest, ATangentSnapTakesThePointWhereTheLineTouchesTheCircle) {
  addCircle(70, 40, 5);
  setSysVar(L"OSMODE", kSnapTan);
  // The click is about 0.28 units from the touching point, far more than the tolerance of the
  // check, so the end can match only if the snap replaces the clicked point.
  play({type("LINE"), type("70,60"), click(74.6, 41.4), key(Qt::Key_Return)});
  ASSERT_EQ(entities().size(), 2u);
  Opened<AcDbLine> drawn(entities()[1], AcDb::kForRead);
  expectPoint(drawn->endPoint(), 70 + 5 * std::sqrt(1 - 0.25 * 0.25), 40 + 5 * 0.25);
}

TEST_F(WindowTest, OrthoModeHoldsTheSecondPointSquareToTheFirst) {
  setSysVar(L"ORTHOMODE", 1);
  // From (10, 10) to (40, 13) the larger step is along x, so y is held and the point becomes (40,
  // 10). The next is measured from there: (42, 50) is mostly along y and becomes (40, 50).
  play({type("LINE"), click(10, 10), click(40, 13), click(42, 50), key(Qt::Key_Return)});
  ASSERT_EQ(entities().size(), 2u);
  Opened<AcDbLine> first(entities()[0], AcDb::kForRead), second(entities()[1], AcDb::kForRead);
  expectPoint(first->endPoint(), 40, 10);
  expectPoint(second->endPoint(), 40, 50);
}

TEST_F(WindowTest, TypedCoordinatesAnswerAsOnTheCommandLine) {
  // "@10,0" is relative to the last point, so (1, 2) gives (11, 2). The empty text sends Enter
  // alone and ends the command.
  play({type("LINE"), type("1,2"), type("@10,0"), type("")});
  ASSERT_EQ(entities().size(), 1u);
  Opened<AcDbLine> line(entities()[0], AcDb::kForRead);
  expectPoint(line->endPoint(), 11, 2);
}

TEST_F(WindowTest, TabCompletesCommandNamesAndThePromptsKeywords) {
  QLineEdit* input = session->window().commandLine()->input();
  QTest::keyClicks(input, "REC");
  QTest::keyClick(input, Qt::Key_Tab);
  EXPECT_EQ(input->text(), "RECTANG");
  input->clear();
  PxaPromptState state = pxaPromptOfKind(PxaPromptKind::kOther);
  state.keywords = {L"Close", L"Undo"};
  // While this scope lives the prompt offers keywords, and Tab completes from them, whatever the
  // case typed: "u" becomes "Undo".
  PxaPromptScope waiting(state);
  QTest::keyClicks(input, "u");
  QTest::keyClick(input, Qt::Key_Tab);
  EXPECT_EQ(input->text(), "Undo");
}

TEST_F(WindowTest, FunctionKeysAndTheStatusBarToggleSnapOrthoAndGrid) {
  setSysVar(L"OSMODE", kSnapEnd);
  QTest::keyClick(&session->window(), Qt::Key_F3);
  // F3 adds the suspending bit and leaves the endpoint bit, so the chosen modes are kept for when
  // snapping is resumed.
  EXPECT_EQ(sysVar(L"OSMODE"), kSnapEnd | kSnapOff);
  QTest::keyClick(&session->window(), Qt::Key_F8);
  EXPECT_EQ(sysVar(L"ORTHOMODE"), 1);
  QTest::mouseClick(session->window().toggle(L"GRIDMODE"), Qt::LeftButton);
  EXPECT_EQ(sysVar(L"GRIDMODE"), 1);
  // The button shows whether snapping is active, not whether OSMODE is non-zero: it is unchecked
  // here although the endpoint bit is set.
  EXPECT_FALSE(session->window().toggle(L"OSMODE")->isChecked());
  EXPECT_TRUE(session->window().toggle(L"ORTHOMODE")->isChecked());
}

TEST_F(WindowTest, TheWheelZoomsAboutTheCursorAndTheMiddleButtonPans) {
  const QPoint at = pixelOf(30, 20);
  // An angle delta of 120 is one notch of a common wheel. One notch takes the pixel size from 0.1
  // to 0.08, and the point under the cursor must stay there.
  QWheelEvent wheel(at, canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&canvas(), &wheel);
  expectPoint(canvas().worldAt(at), 30, 20);
  EXPECT_NEAR(pxaCurrentView().pixelSize(), 0.1 / 1.25, 1e-12);
  // Both values are read after the zoom, as the pan is measured at the new scale: 40 pixels of
  // 0.08 are 3.2 units. Dragging right moves the view's centre left.
  const double before = pxaCurrentView().centreX();
  const double pixel = pxaCurrentView().pixelSize();
  QTest::mousePress(&canvas(), Qt::MiddleButton, {}, pixelOf(30, 20));
  moveTo(30 + 40 * pixel, 20, Qt::MiddleButton);
  // The pan has carried (30, 20) along with the cursor, so this is the pixel where the drag ended,
  // not the one where it began.
  QTest::mouseRelease(&canvas(), Qt::MiddleButton, {}, pixelOf(30, 20));
  EXPECT_NEAR(pxaCurrentView().centreX(), before - 40 * pixel, 1e-6);
}

TEST_F(WindowTest, ACommandThatThrowsEndsWithAMessageAndTheWindowGoesOn) {
  static const PxaCommandRow kThrowing[] = {
      {L"THROWS", [] { throw std::runtime_error("broken"); }, ACRX_CMD_MODAL}};
  ASSERT_TRUE(pxaAddCommandGroup(L"WINDOW_TEST", kThrowing));
  play({type("THROWS"), type("LINE"), click(0, 0), click(10, 0), key(Qt::Key_Return)});
  // The group is registered outside the session, so it is removed here to keep the command out of
  // later tests.
  pxaRemoveCommandGroup(L"WINDOW_TEST");
  EXPECT_NE(output().find(L"The command THROWS failed: broken"), std::wstring::npos);
  EXPECT_EQ(entities().size(), 1u);
}

namespace {

// Drags a circle's centre with the cursor, as the system's jigs drag their entities.
class CircleJig : public AcEdJig {
 public:
  // Only records the new point; update() applies it to the circle. Any status but kNormal, such as
  // a cancel, is passed on and leaves at_ alone.
  DragStatus sampler() override {
    AcGePoint3d p;
    const DragStatus status = acquirePoint(p);
    if (status != kNormal) return status;
    // The circle's centre is the last point update() applied, so an unmoved cursor counts as no
    // change.
    if (p == circle_->center()) return kNoChange;
    at_ = p;
    return kNormal;
  }
  bool update() override {
    circle_->setCenter(at_);
    return true;
  }
  // The jig keeps ownership of the circle and only lends it to the drag, so the circle goes when
  // the jig does.
  AcDbEntity* entity() const override { return circle_.get(); }
  AcDbCircle* circle() const { return circle_.get(); }

 private:
  std::unique_ptr<AcDbCircle> circle_ =
      std::make_unique<AcDbCircle>(AcGePoint3d(), AcGeVector3d(0, 0, 1), 4);
  AcGePoint3d at_;
};

// Carries the result out of jigCommand(), which takes no arguments and returns nothing. The test
// clears it before the run, and a cancelled drag leaves it unchanged.
AcGePoint3d gDropped;

void jigCommand() {
  CircleJig jig;
  jig.setDispPrompt(L"\nCentre: ");
  if (jig.drag() == AcEdJig::kNormal) gDropped = jig.circle()->center();
}

// The centre of the circle the drag shows now.
AcGePoint3d previewCentre() {
  for (const AcGiPrimitive& p : pxaDragPreview().primitives)
    if (const auto* c = acgiShapeIf<AcGiCirclePrimitive>(p.shape)) return c->center;
  // Returned when no circle is shown; the test never moves there, so its check fails instead of
  // passing by chance.
  return {-1, -1, -1};
}

}  // namespace

TEST_F(WindowTest, AJigFollowsTheCursorAndDropsWhereClicked) {
  static const PxaCommandRow kJig[] = {{L"JIGTEST", jigCommand, ACRX_CMD_MODAL}};
  ASSERT_TRUE(pxaAddCommandGroup(L"JIG_TEST", kJig));
  gDropped = {};
  // Each move and its check are separate steps, so the jig gets to sample the cursor and update
  // the circle in between. The last click moves to (40, 30) before it presses, and the circle is
  // dropped there.
  play({type("JIGTEST"), [this] { moveTo(20, 20); }, [] { expectPoint(previewCentre(), 20, 20); },
        [this] { moveTo(30, 25); }, [] { expectPoint(previewCentre(), 30, 25); }, click(40, 30)});
  pxaRemoveCommandGroup(L"JIG_TEST");
  expectPoint(gDropped, 40, 30);
}
