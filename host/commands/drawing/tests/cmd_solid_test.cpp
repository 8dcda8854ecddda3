#include <gtest/gtest.h>

#include "host/db/solid.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class SolidCommand : public SelectionDrawing {};

// The answers a slide import gives: after the points, one Enter for an even count (from four
// on), two for an odd one.
TEST_F(SolidCommand, EachSolidGoesOnFromTheLastTwoPoints) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    int solids;
    double lastCorner[2];  // the third corner of the last solid
  };
  const Case cases[] = {
      {{L"0,0", L"10,0", L"0,10", L"", L""}, 1, {0, 10}},
      {{L"0,0", L"10,0", L"0,10", L"10,10", L""}, 1, {0, 10}},
      {{L"0,0", L"10,0", L"0,10", L"10,10", L"0,20", L"", L""}, 2, {0, 20}},
      {{L"0,0", L"10,0", L"0,10", L"10,10", L"0,20", L"10,20", L""}, 2, {0, 20}},
      {{L"0,0", L"", L""}, 0, {0, 0}},
  };
  CapturedOutput out;
  int before = 0;
  for (const Case& c : cases) {
    ScriptedAnswers answers(c.answers);
    ASSERT_TRUE(pxaRunCommandLine(L"_.SOLID"));
    // The second Enter of the odd counts is left for the command prompt.
    EXPECT_LE(answers.remaining(), 1u);
    AcDbObjectIdArray solids = all(L"SOLID");
    ASSERT_EQ(solids.length(), before + c.solids);
    before = solids.length();
    if (!c.solids) continue;
    Opened<AcDbSolid> last(solids[solids.length() - 1], AcDb::kForRead);
    AcGePoint3d corner;
    last->getPointAt(2, corner);
    EXPECT_NEAR(corner.x, c.lastCorner[0], 1e-9);
    EXPECT_NEAR(corner.y, c.lastCorner[1], 1e-9);
  }
  EXPECT_NE(out.text().find(L"Specify fourth point or <exit>: "), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Specify third point or <exit>: "), std::wstring::npos);
}

}  // namespace
