// CIRCLE by two and three points and tangent to two objects; MTEXT on the command line.
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// Adds a check of the newest circle to the selection drawing; circles from earlier runs stay in
// the drawing, so only the last is compared.
class CircleAndMtext : public SelectionDrawing {
 protected:
  // The last circle drawn: centre and radius.
  void expectLastCircle(double x, double y, double r) {
    AcDbObjectIdArray circles = all(L"CIRCLE");
    ASSERT_FALSE(circles.isEmpty());
    Opened<AcDbCircle> c(circles.last(), AcDb::kForRead);
    EXPECT_NEAR(c->center().x, x, 1e-9);
    EXPECT_NEAR(c->center().y, y, 1e-9);
    EXPECT_NEAR(c->radius(), r, 1e-9);
  }
};

TEST_F(CircleAndMtext, CircleByTwoAndThreePoints) {
  runWithAnswers(L"CIRCLE", {L"2P", L"0,0", L"10,0"});
  expectLastCircle(5, 0, 5);
  // The corner at 0,0 is a right angle, so the side from 8,0 to 0,6 is the diameter: length 10,
  // middle 4,3.
  runWithAnswers(L"CIRCLE", {L"3P", L"0,0", L"8,0", L"0,6"});
  expectLastCircle(4, 3, 5);
  EXPECT_NE(
      runWithAnswers(L"CIRCLE", {L"3P", L"0,0", L"1,1", L"2,2"}).find(L"Circle does not exist."),
      std::wstring::npos);
  // Three points on one line add no circle, so the two from before remain.
  EXPECT_EQ(all(L"CIRCLE").length(), 2);
}

TEST_F(CircleAndMtext, CircleTangentToTwoObjectsNearestThePicks) {
  pxaAppendToCurrentSpace(new AcDbLine({-20, 0, 0}, {60, 0, 0}));
  pxaAppendToCurrentSpace(new AcDbLine({0, -20, 0}, {0, 20, 0}));
  // The lines are the axes, and a radius of 3 puts the centre 3 from both, on the sides picked.
  runWithAnswers(L"CIRCLE", {L"T", L"5,0", L"0,5", L"3"});
  expectLastCircle(3, 3, 3);
  // The picks choose the quarter of the corner.
  runWithAnswers(L"CIRCLE", {L"t", L"-5,0", L"0,-5", L"2"});
  expectLastCircle(-2, -2, 2);
  // A circle and a line: of the two that touch both, the one by the picks.
  pxaAppendToCurrentSpace(new AcDbCircle({50, 10, 0}, AcGeVector3d::kZAxis, 5));
  // Touching the line puts the centre at y 5; touching the circle from outside puts it 5 + 5 = 10
  // from 50,10. That leaves x = 50 ± sqrt(100 - 25), and the picks lie on the left.
  runWithAnswers(L"CIRCLE", {L"TTR", L"45,10", L"40,0", L"5"});
  expectLastCircle(50 - std::sqrt(75.0), 5, 5);
}

TEST_F(CircleAndMtext, MtextTakesItsBoxOptionsAndLines) {
  // The width option stands in for the opposite corner, so text lines follow directly until an
  // empty one.
  runWithAnswers(L"MTEXT", {L"10,50", L"H", L"5", L"W", L"80", L"规划用地", L"第二行", L""});
  AcDbObjectIdArray texts = all(L"MTEXT");
  ASSERT_EQ(texts.length(), 1);
  Opened<AcDbMText> m(texts[0], AcDb::kForRead);
  std::unique_ptr<wchar_t[]> contents(m->contents());
  // Lines are joined by \P, the paragraph mark of MTEXT contents.
  EXPECT_EQ(std::wstring(contents.get()), L"规划用地\\P第二行");
  EXPECT_DOUBLE_EQ(m->textHeight(), 5);
  EXPECT_DOUBLE_EQ(m->width(), 80);
  EXPECT_TRUE(m->location().isEqualTo({10, 50, 0}));
  m.close();
  // Here the corner gives the width, 30 - 0, and the height is 2.5 rather than the 5 of the run
  // before.
  runWithAnswers(L"MTEXT", {L"0,0", L"30,-10", L"one", L""});
  Opened<AcDbMText> second(all(L"MTEXT").last(), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(second->width(), 30);
  EXPECT_DOUBLE_EQ(second->textHeight(), 2.5);
}

}  // namespace
