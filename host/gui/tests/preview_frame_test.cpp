// The window of a graphics preview control: it shows the view's picture, and the mouse orbits,
// pans and zooms the view.
#include "host/gui/preview_frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gui/tests/window_fixture.h"
#include "host/plot/gs_preview.h"
#include "host/win/dialog.h"

namespace {

class PreviewFrameTest : public WindowTest {
 protected:
  // Declared before the preview and so destroyed after it, which keeps the block that the view
  // shows alive long enough.
  AcDbDatabase library;
  // The number 1015 ties the parts together: the preview takes over the dialog's picture control
  // of that id, and the test makes its frame from the same control.
  CDialog dialog{DialogTemplate(1, L"preview", {{1015, ControlKind::Picture}})};
  CGsPreviewCtrl preview;

  // A block of two crossing lines, fitted in the preview from above.
  void SetUp() override {
    WindowTest::SetUp();
    // The record belongs to the block table once it is added. It stays open to take the lines and
    // is closed only after the view has received it.
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"X");
    AcDbObjectId id;
    {
      Opened<AcDbBlockTable> table(library.blockTableId(), AcDb::kForWrite);
      ASSERT_EQ(table->add(id, record), Acad::eOk);
    }
    // With y at 0 the line runs from (0,0) to (10,10), with y at 10 from (0,10) to (10,0), so they
    // cross at (5,5).
    for (double y : {0.0, 10.0}) {
      auto* line = new AcDbLine({0, y, 0}, {10, 10 - y, 0});
      record->appendAcDbEntity(line);
      // Once appended the line belongs to the database, so it is closed and not deleted.
      line->close();
    }
    // The control must exist before the preview can take it over, and the preview must be set up
    // before its view is used.
    ASSERT_TRUE(dialog.createWindow());
    ASSERT_TRUE(preview.SubclassDlgItem(1015, &dialog));
    preview.init();
    // Looks straight down on the crossing at (5,5) from a height of 1000.
    preview.view()->setView({5, 5, 1000}, {5, 5, 0}, {0, 0, 1000}, 10, 10);
    preview.view()->zoomExtents({0, 0, 0}, {10, 10, 0});
    preview.view()->add(record, preview.model());
    record->close();
    preview.view()->update();
  }
  void TearDown() override {
    // The preview lets go of the control before the dialog's controls are destroyed.
    preview.detach();
    dialog.destroyWindowStates();
    WindowTest::TearDown();
  }
  static void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // The buttons held are empty on release, since Qt no longer counts the released button as
    // down; a press or a move reports it as held.
    QMouseEvent event(type, QPointF(at), QPointF(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
};

TEST_F(PreviewFrameTest, ShowsThePictureAndTheMouseTurnsPansAndZooms) {
  int changes = 0;
  PxaPreviewFrame frame(*static_cast<BasicState*>(dialog.control(1015)), [&changes] { ++changes; });
  frame.showPicture();
  ASSERT_FALSE(frame.pixmap().isNull());
  EXPECT_EQ(frame.pixmap().width(), 200);
  EXPECT_EQ(frame.toolTip(), QStringLiteral("block X, Basic, from 0,0,1"));

  // A reference to the live setting, so each check below sees the view as the last event left it.
  const AcGsViewSetting& seen = preview.view()->setting();
  send(frame, QEvent::MouseButtonPress, {100, 80}, Qt::LeftButton);
  // Dragging up by half the gadget's radius tilts the view 45 degrees. The direction had z 1 from
  // above and now has cos 45°, about 0.707.
  send(frame, QEvent::MouseMove, {100, 80 - preview.gadget().radius() / 2}, Qt::LeftButton);
  send(frame, QEvent::MouseButtonRelease, {100, 48}, Qt::LeftButton);
  EXPECT_NEAR((seen.position - seen.target).normal().z, std::sqrt(0.5), 1e-3);

  send(frame, QEvent::MouseButtonPress, {100, 80}, Qt::MiddleButton);
  send(frame, QEvent::MouseMove, {120, 80}, Qt::MiddleButton);
  send(frame, QEvent::MouseButtonRelease, {120, 80}, Qt::MiddleButton);
  EXPECT_NE(seen.target.x, 5.0);

  // Copied, because the wheel changes the setting behind the reference. One notch of 120 narrows
  // the field by 1.25, which zooms in.
  const double field = seen.fieldWidth;
  QWheelEvent wheel(QPointF(100, 80), QPointF(100, 80), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&frame, &wheel);
  EXPECT_NEAR(seen.fieldWidth, field / 1.25, 1e-9);
  // The three are the orbit move, the pan move and the wheel; presses and releases add none.
  EXPECT_EQ(changes, 3) << "the window was told after each move and the wheel";
}

TEST_F(PreviewFrameTest, APlainPictureFrameShowsItsName) {
  CDialog plain{DialogTemplate(2, L"plain", {{7, ControlKind::Picture}})};
  ASSERT_TRUE(plain.createWindow());
  auto* state = static_cast<BasicState*>(plain.control(7));
  // No preview is attached to this control, so the name is set by hand and the frame shows it as
  // text in place of a picture.
  state->pictureName = L"block R";
  PxaPreviewFrame frame(*state, {});
  frame.showPicture();
  EXPECT_EQ(frame.text(), QStringLiteral("block R"));
  EXPECT_TRUE(frame.pixmap().isNull());
  // TearDown only destroys the fixture's own dialog, so this one is taken down here.
  plain.destroyWindowStates();
}

}  // namespace
