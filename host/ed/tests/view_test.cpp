/*
 * Checks the arithmetic of the view, the system variables that read it, and the path from a view
 * record to both. The first two tests work on views of their own. The last two overwrite the
 * current view, which is shared state, so they keep a copy and put it back at the end. The last
 * one also needs a working database, since the direction, target, twist and lens are kept in the
 * drawing.
 */
#include "host/ed/view.h"

#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"
#include "host/ed/sysvars.h"

TEST(View, PixelsAndWorldConvertBothWays) {
  PxaView view(100, 50, 20, 400, 200);  // 40 by 20 units, 0.1 units per pixel
  EXPECT_DOUBLE_EQ(view.width(), 40);
  EXPECT_DOUBLE_EQ(view.pixelSize(), 0.1);
  double x, y;
  view.pixelToWorld(0, 0, x, y);  // top-left
  EXPECT_DOUBLE_EQ(x, 80);
  EXPECT_DOUBLE_EQ(y, 60);
  view.pixelToWorld(400, 200, x, y);  // bottom-right
  EXPECT_DOUBLE_EQ(x, 120);
  EXPECT_DOUBLE_EQ(y, 40);
  double px, py;
  // 10 units right of the centre at 0.1 units per pixel is 200 + 100 = 300. 5 units below it is
  // 100 + 50 = 150, as rows grow downward.
  view.worldToPixel(110, 45, px, py);
  EXPECT_DOUBLE_EQ(px, 300);
  EXPECT_DOUBLE_EQ(py, 150);
}

TEST(View, ZoomAndPan) {
  PxaView view(0, 0, 10, 400, 200);
  // The width of 100 needs a height of 100 * 200 / 400 = 50, more than the window's own 10.
  ASSERT_TRUE(view.zoomWindow(0, 0, 100, 10));  // wide window: its width decides
  EXPECT_DOUBLE_EQ(view.centreX(), 50);
  EXPECT_DOUBLE_EQ(view.height(), 50);
  // A factor below 1 shows more of the drawing: 50 / 0.8 = 62.5.
  ASSERT_TRUE(view.zoomScale(0.8));
  EXPECT_DOUBLE_EQ(view.height(), 62.5);
  view.pan(10, -5);
  EXPECT_DOUBLE_EQ(view.centreX(), 60);
  EXPECT_DOUBLE_EQ(view.centreY(), 0);
  // Both corners are the same point, so there is nothing to fit. This and the refusals after it
  // must leave the height at 62.5.
  EXPECT_FALSE(view.zoomWindow(3, 3, 3, 3));
  EXPECT_FALSE(view.zoomScale(0));
  EXPECT_FALSE(view.setHeight(-1));
  EXPECT_FALSE(view.setPixelSize(0, 10));
  EXPECT_DOUBLE_EQ(view.height(), 62.5);
}

TEST(View, SystemVariablesReadTheCurrentView) {
  PxaView& view = pxaCurrentView();
  // A copy, while view above refers to the live object that the variables read.
  PxaView saved = view;
  view = PxaView(5, 6, 30, 800, 600);
  pxaResetSysVars();  // the view's variables stay bound
  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"VIEWCTR", &rb), RTNORM);
  EXPECT_DOUBLE_EQ(rb.resval.rpoint[0], 5);
  EXPECT_DOUBLE_EQ(rb.resval.rpoint[1], 6);
  ASSERT_EQ(acedGetVar(L"VIEWSIZE", &rb), RTNORM);
  EXPECT_DOUBLE_EQ(rb.resval.rreal, 30);
  ASSERT_EQ(acedGetVar(L"SCREENSIZE", &rb), RTNORM);
  EXPECT_DOUBLE_EQ(rb.resval.rpoint[0], 800);
  rb.restype = RTREAL;
  rb.resval.rreal = 1;
  EXPECT_EQ(acedSetVar(L"VIEWSIZE", &rb), RTERROR);  // read-only
  view = saved;
}

TEST(View, ARecordMadeTheCurrentViewShowsItWholeAndTellsItsOrientation) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  PxaView& view = pxaCurrentView();
  PxaView saved = view;
  view = PxaView(0, 0, 10, 800, 600);
  AcDbViewTableRecord record;
  record.setTarget(AcGePoint3d(100, 200, 0));
  record.setCenterPoint(AcGePoint2d(10, -20));  // from the target
  record.setWidth(400);                         // wider than the screen's proportions
  record.setHeight(100);
  record.setViewDirection(AcGeVector3d(0, -1, 1));
  record.setLensLength(35);
  record.setViewTwist(0.5);
  // The centre is the target plus the record's centre point: (100 + 10, 200 - 20) = (110, 180).
  // The width of 400 on an 800 by 600 screen needs a height of 400 * 600 / 800 = 300, which wins
  // over the record's 100.
  ASSERT_EQ(acedSetCurrentView(&record, nullptr), Acad::eOk);
  struct Case {
    const wchar_t* name;
    double value[3];
  };
  // Numbers left out of a value are zero, so a real needs just its first one.
  for (const Case& c : std::initializer_list<Case>{
           {L"VIEWCTR", {110, 180, 0}},
           {L"VIEWSIZE", {300}},
           {L"TARGET", {100, 200, 0}},
           {L"VIEWDIR", {0, -1, 1}},
           {L"LENSLENGTH", {35}},
           {L"VIEWTWIST", {0.5}},
           {L"FRONTZ", {0}},
           {L"BACKZ", {0}},
       }) {
    resbuf rb{};
    ASSERT_EQ(acedGetVar(c.name, &rb), RTNORM) << c.name;
    // The type that comes back tells which member of the result holds the value: one real, or a
    // point of three.
    if (rb.restype == RTREAL) {
      EXPECT_DOUBLE_EQ(rb.resval.rreal, c.value[0]) << c.name;
    } else {
      for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(rb.resval.rpoint[i], c.value[i]) << c.name;
    }
  }
  resbuf mode{};
  ASSERT_EQ(acedGetVar(L"VIEWMODE", &mode), RTNORM);
  EXPECT_EQ(mode.resval.rint, 0);

  // A record without height is refused before anything is set, as is a null one.
  AcDbViewTableRecord flat;
  flat.setHeight(0);
  EXPECT_EQ(acedSetCurrentView(&flat, nullptr), Acad::eInvalidInput);
  EXPECT_EQ(acedSetCurrentView(nullptr, nullptr), Acad::eInvalidInput);
  EXPECT_DOUBLE_EQ(view.height(), 300);  // unchanged
  view = saved;
  // The database is local to this test, so the host must let go of it before it is destroyed.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
