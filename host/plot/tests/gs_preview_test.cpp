// The graphics preview control: the orbit's angles and directions, the fitted field, and a
// block definition of a side database drawn into the frame's picture.
#include "host/plot/gs_preview.h"

#include <cmath>
#include <numbers>
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/visualstyle.h"
#include "host/win/dialog.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(OrbitGadgetTest, ADragTurnsByAQuarterPerRadius) {
  struct Case {
    int width, height;
    CPoint from, to;
    double yaw, pitch;
  } cases[] = {
      {200, 100, {100, 50}, {100, 50}, 0, 0},         // no move
      {200, 100, {100, 50}, {140, 50}, -kPi / 2, 0},  // radius 40 to the right: a quarter back
      {200, 100, {100, 50}, {60, 50}, kPi / 2, 0},
      {100, 200, {50, 100}, {50, 180}, 0, kPi},  // down a diameter: a half turn up
      {1, 1, {0, 0}, {1, 0}, -kPi / 2, 0},       // a tiny window keeps a radius of one pixel
  };
  for (const Case& c : cases) {
    OrbitGadget gadget;
    gadget.fit(c.width, c.height);
    double yaw = 0, pitch = 0;
    gadget.angles(c.from, c.to, yaw, pitch);
    EXPECT_NEAR(yaw, c.yaw, 1e-12) << c.width << "x" << c.height;
    EXPECT_NEAR(pitch, c.pitch, 1e-12) << c.width << "x" << c.height;
  }
}

TEST(OrbitDirectionTest, YawTurnsAboutZAndPitchStopsShortOfThePoles) {
  struct Case {
    AcGeVector3d from;
    double yaw, pitch;
    AcGeVector3d expected;
  } cases[] = {
      {{1, 0, 0}, kPi / 2, 0, {0, 1, 0}},
      {{1, 0, 0}, 0, kPi / 4, {std::sqrt(0.5), 0, std::sqrt(0.5)}},
      {{0, -1, 0}, 0, -kPi / 4, {0, -std::sqrt(0.5), -std::sqrt(0.5)}},
      {{0, 0, 0}, 0, 0, {0, 0, 1}},  // no direction: from above
  };
  for (const Case& c : cases) {
    const AcGeVector3d turned = acgsOrbitDirection(c.from, c.yaw, c.pitch);
    EXPECT_NEAR(turned.x, c.expected.x, 1e-6);
    EXPECT_NEAR(turned.y, c.expected.y, 1e-6);
    EXPECT_NEAR(turned.z, c.expected.z, 1e-6);
  }
  // Past the pole the view stays just short of it, still looking down the same side.
  const AcGeVector3d top = acgsOrbitDirection({1, 0, 0}, 0, kPi);
  EXPECT_GT(top.z, 0.999);
  EXPECT_GT(top.x, 0);
  EXPECT_NEAR(top.length(), 1, 1e-12);
}

TEST(FitFieldTest, TheBoxProjectedOnTheViewPlane) {
  struct Case {
    AcGeVector3d direction;
    double width, height;
  } cases[] = {
      {{0, 0, 1}, 4, 2},   // from above: x by y
      {{1, 0, 0}, 2, 6},   // from the side: y by z
      {{0, -1, 0}, 4, 6},  // from the front: x by z
  };
  for (const Case& c : cases) {
    double width = 0, height = 0;
    acgsFitField(c.direction, {0, 0, 0}, {4, 2, 6}, width, height);
    EXPECT_NEAR(width, c.width, 1e-9);
    EXPECT_NEAR(height, c.height, 1e-9);
  }
}

// A side database with the block "CROSS" (two lines), and a dialog whose picture frame 1015 is
// made the preview.
class GsPreviewTest : public ::testing::Test {
 protected:
  AcDbDatabase library;
  AcDbObjectId cross;
  CDialog dialog{DialogTemplate(1, L"preview", {{1015, ControlKind::Picture}})};
  CGsPreviewCtrl preview;

  void SetUp() override {
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"CROSS");
    {
      Opened<AcDbBlockTable> table(library.blockTableId(), AcDb::kForWrite);
      ASSERT_EQ(table->add(cross, record), Acad::eOk);
    }
    for (auto [a, b] : {std::pair<AcGePoint3d, AcGePoint3d>{{0, 0, 0}, {10, 10, 0}},
                        {{0, 10, 0}, {10, 0, 0}}}) {
      auto* line = new AcDbLine(a, b);
      record->appendAcDbEntity(line);
      line->close();
    }
    record->close();
    ASSERT_TRUE(dialog.createWindow());
    ASSERT_TRUE(preview.SubclassDlgItem(1015, &dialog));
    preview.init();
  }
  void TearDown() override {
    preview.detach();
    dialog.destroyWindowStates();
  }

  // Shows the block fitted from above, as the library's browser does.
  void showCross() {
    AcGsView* view = preview.view();
    view->eraseAll();
    Opened<AcDbBlockTableRecord> record(cross, AcDb::kForRead);
    view->setView({5, 5, 1000}, {5, 5, 0}, {0, 0, 1000}, 10, 10);
    view->zoomExtents({0, 0, 0}, {10, 10, 0});
    ASSERT_TRUE(view->add(record.get(), preview.model()));
    view->update();
  }
  int inkedPixels() {
    int inked = 0;
    for (std::uint32_t p : preview.view()->picture().pixels) inked += (p & 0xFFFFFF) != 0xFFFFFF;
    return inked;
  }
};

TEST_F(GsPreviewTest, ABlockDrawsIntoTheFrameAndIsNamed) {
  showCross();
  EXPECT_GT(inkedPixels(), 100);
  EXPECT_NE(preview.GetPicture(), nullptr);
  EXPECT_EQ(preview.GetPictureName(), L"block CROSS, Basic, from 0,0,1");
  // Nothing changed: no new picture.
  const int updates = preview.view()->updates();
  preview.view()->update();
  EXPECT_EQ(preview.view()->updates(), updates);
  preview.erase();
  EXPECT_EQ(preview.GetPicture(), nullptr);
}

TEST_F(GsPreviewTest, TheMouseOrbitsPansAndZooms) {
  showCross();
  const double field = preview.view()->setting().fieldWidth;
  preview.OnMouseWheel(120);
  EXPECT_NEAR(preview.view()->setting().fieldWidth, field / 1.25, 1e-9);
  preview.OnMouseWheel(-120);
  EXPECT_NEAR(preview.view()->setting().fieldWidth, field, 1e-9);

  preview.OnMButtonDown({100, 80});
  preview.OnMouseMove({110, 80});
  preview.OnButtonUp();
  EXPECT_LT(preview.view()->setting().target.x, 5) << "the drawing follows the mouse right";

  preview.OnLButtonDown({100, 80});
  preview.OnMouseMove({100, 80 - preview.gadget().radius() / 2});  // up by half a radius
  preview.OnButtonUp();
  const AcGsViewSetting& seen = preview.view()->setting();
  const AcGeVector3d direction = (seen.position - seen.target).normal();
  EXPECT_NEAR(direction.z, std::sqrt(0.5), 1e-3) << "from the pole down to 45 degrees";
  EXPECT_GT(inkedPixels(), 10) << "the turned view still shows the block";
  preview.OnMouseMove({0, 0});  // no button held: nothing turns
  EXPECT_EQ((preview.view()->setting().position - seen.target).normal().z, direction.z);
}

TEST_F(GsPreviewTest, VisualStylesInMemoryAndOfTheDrawing) {
  showCross();
  AcGsView* view = preview.view();
  view->setVisualStyle(kAcGsRealisticStyle);
  view->update();
  EXPECT_EQ(view->shadeMode(), AcPlShadeMode::kFlat);
  EXPECT_TRUE(view->visualStyle().isNull());
  AcDbObjectId hidden;
  ASSERT_EQ(acdbVisualStyleOfType(&library, AcDbVisualStyle::kHidden, hidden), Acad::eOk);
  view->setVisualStyle(hidden);
  view->update();
  EXPECT_EQ(view->visualStyle(), hidden);
  EXPECT_EQ(view->shadeMode(), AcPlShadeMode::kHidden);
  EXPECT_EQ(preview.GetPictureName(), L"block CROSS, Hidden, from 0,0,1");
}

}  // namespace
