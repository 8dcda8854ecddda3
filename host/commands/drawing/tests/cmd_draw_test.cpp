/*
 * Draws with LINE, PLINE and CIRCLE in one drawing from scripted answers, then counts and opens
 * the results and searches the captured output for the prompts.
 */
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class DrawingCommands : public SelectionDrawing {};

TEST_F(DrawingCommands, LinePlineAndCircleDrawWithTheirOptions) {
  CapturedOutput out;
  {
    // The relative point leads to 10,10, u takes back the segment to 5,15, and C adds the closing
    // line.
    ScriptedAnswers answers{L"0,0", L"10,0", L"@0,10", L"5,15", L"u", L"C"};
    ASSERT_TRUE(pxaRunCommandLine(L"LINE"));
    EXPECT_EQ(answers.remaining(), 0u);
  }
  EXPECT_EQ(all(L"LINE").length(), 3);  // 0,0-10,0-10,10 and closing back to 0,0
  {
    ScriptedAnswers answers{L"0,0", L"20,0", L"20,20", L"c"};
    ASSERT_TRUE(pxaRunCommandLine(L"_PLINE"));
  }
  AcDbObjectIdArray plines = all(L"LWPOLYLINE,POLYLINE");
  ASSERT_EQ(plines.length(), 1);
  {
    Opened<AcDbPolyline> pline(plines[0], AcDb::kForRead);
    ASSERT_TRUE(pline);
    // Closing sets a flag and adds no fourth vertex at the start point.
    EXPECT_EQ(pline->numVerts(), 3u);
    EXPECT_TRUE(pline->isClosed());
  }
  {
    ScriptedAnswers answers{L"5,5", L"D", L"4"};
    ASSERT_TRUE(pxaRunCommandLine(L"CIRCLE"));
  }
  AcDbObjectIdArray circles = all(L"CIRCLE");
  ASSERT_EQ(circles.length(), 1);
  Opened<AcDbCircle> circle(circles[0], AcDb::kForRead);
  // D makes the 4 a diameter.
  EXPECT_DOUBLE_EQ(circle->radius(), 2);
  // The captured text holds the answers too, right after their prompts.
  EXPECT_NE(out.text().find(L"Specify first point: 0,0\nSpecify next point or [Undo]: 10,0"),
            std::wstring::npos)
      << out.text();
  EXPECT_NE(out.text().find(L"Specify radius of circle or [Diameter]: "), std::wstring::npos);
}

}  // namespace
