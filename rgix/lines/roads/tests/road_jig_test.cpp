// The road jig: a double line dragged point by point, its edges drawn on the edge layer and cut
// into the edges already there.
#include "rgix/lines/roads/road_jig.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Formats a point to three decimals, so that expected edges can be written as plain text. Adding
// 0.0 turns a negative zero into zero: -0.0004 rounds to -0, which "%g" would print as "-0" and
// which would then match no expected text.
CString point(const AcGePoint3d& p) {
  CString text;
  text.Format(L"%g,%g", std::round(p.x * 1000) / 1000 + 0.0, std::round(p.y * 1000) / 1000 + 0.0);
  return text;
}

// The drawing is declared before the jig, so it exists when the jig is constructed and is still
// there when the jig is destroyed.
class RoadJig : public ::testing::Test {
 protected:
  TestDrawing drawing;
  rgix::CRoadJig jig;

  // Plays the answers to the jig's prompts. The count left over must be zero, so a jig that stops
  // asking too early fails here and not merely in the edges.
  void run(std::initializer_list<std::wstring> answers) {
    ScriptedAnswers scripted(answers);
    jig.drawRoad();
    EXPECT_EQ(scripted.remaining(), 0u);
  }
  // The curves on the edge layer as "x,y x,y" from start to end, with " arc" for a bulge; sorted.
  std::vector<CString> edges() {
    ResbufChain filter(acutBuildList(8, L"XG-ZQL", 0));
    SelectionSetGuard selection;
    std::vector<CString> all;
    // No curve on the layer gives an empty list, which is the result the cancel test expects.
    if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return all;
    for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      if (!curve) continue;
      AcGePoint3d s, e;
      curve->getStartPoint(s);
      curve->getEndPoint(e);
      CString text = point(s) + L" " + point(e);
      if (auto* line = AcDbPolyline::cast(curve.get())) {
        bool bends = false;
        // One vertex with a non-zero bulge is enough to mark the whole curve as bent.
        for (unsigned i = 0; i < line->numVerts(); ++i) {
          double bulge = 0;
          line->getBulgeAt(i, bulge);
          bends = bends || bulge != 0;
        }
        if (bends) text += L" arc";
      }
      all.push_back(text);
    }
    // Sorted by text so that the list does not depend on the order of the selection set.
    std::sort(all.begin(), all.end(),
              [](const CString& a, const CString& b) { return a.str() < b.str(); });
    return all;
  }
  // Puts a line on the layer that edges() filters on, so its pieces are listed together with the
  // edges the jig draws.
  void existingEdge(const AcGePoint3d& from, const AcGePoint3d& to) {
    auto* line = new AcDbLine(from, to);
    line->setDatabaseDefaults();
    line->setLayer(M_GetLayerText(L"XG-ZQL", 1).GetString());
    M_Append(line);
    line->close();
  }
};

// Either direction of an edge.
::testing::AssertionResult hasEdge(const std::vector<CString>& all, const wchar_t* a,
                                   const wchar_t* b) {
  for (const CString& e : all)
    if (e == CString(a) + L" " + b || e == CString(b) + L" " + a)
      return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no edge " << wideToUtf8(a) << " " << wideToUtf8(b);
}

// The first sample equals the jig's starting point (the origin) and counts as no change, so the
// roads start elsewhere.
TEST_F(RoadJig, TwoPointsAndEnterDrawTheTwoEdgesOnly) {
  // The U comes before any point and must leave no trace in the result. Edges 1.5 to either side
  // of the centre line show a starting width of 3.
  run({L"U", L"10,0", L"30,0", L""});
  const auto all = edges();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(hasEdge(all, L"10,1.5", L"30,1.5"));
  EXPECT_TRUE(hasEdge(all, L"10,-1.5", L"30,-1.5"));
}

TEST_F(RoadJig, TheWidthAnswerWidensTheRoadAndIsReadBack) {
  // The width changes after the first point was given, yet the edges at x = 10 must also lie 6 / 2
  // = 3 from the centre line.
  run({L"10,0", L"W", L"6", L"30,0", L""});
  EXPECT_EQ(jig.m_width, 6);
  const auto all = edges();
  EXPECT_TRUE(hasEdge(all, L"10,3", L"30,3"));
  EXPECT_TRUE(hasEdge(all, L"10,-3", L"30,-3"));
}

TEST_F(RoadJig, OrthogonalModeFollowsTheFirstSegmentAndOToggles) {
  // With orthogonal mode on, 40,3 is pulled onto the line of the first segment, to 40,0, so the
  // upper edge runs straight on to 40,1.5.
  run({L"10,0", L"30,0", L"40,3", L""});
  EXPECT_TRUE(hasEdge(edges(), L"10,1.5", L"40,1.5")) << "the third point snapped along";
  TestDrawing fresh;
  rgix::CRoadJig free;
  CapturedOutput printed;
  {
    // The O comes before the third point, so 40,10 is taken as given.
    ScriptedAnswers scripted{L"10,0", L"30,0", L"O", L"40,10", L""};
    free.drawRoad();
  }
  EXPECT_NE(printed.text().find(L"正交关"), std::wstring::npos);
  EXPECT_EQ(free.m_ortho, 0);
  int points = 0;
  ResbufChain filter(acutBuildList(8, L"XG-ZQL", 0));
  SelectionSetGuard selection;
  ASSERT_EQ(acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()), RTNORM);
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    AcGePoint3d e;
    curve->getEndPoint(e);
    // The last segment runs at 45 degrees, so its two edges end about 1.06 above and below y = 10.
    // Snapped edges would end at 1.5 and -1.5 and would not be counted.
    points += e.y > 5;  // the edges end near 40,10
  }
  EXPECT_EQ(points, 2);
}

TEST_F(RoadJig, AnArcThroughThreePointsRestoresOrthogonalMode) {
  // The arc starts at the last point, 20,0, and passes 25,5 to 30,0: a half circle of radius 5
  // around 25,0.
  run({L"10,0", L"20,0", L"A", L"25,5", L"30,0", L""});
  EXPECT_EQ(jig.m_ortho, 1);
  EXPECT_EQ(jig.m_arcState, 0);
  int arcs = 0;
  for (const CString& e : edges()) arcs += e.Find(L"arc") >= 0;
  EXPECT_EQ(arcs, 2) << "both edges bend";
}

TEST_F(RoadJig, CancelDrawsNothing) {
  // Both points are already accepted when the cancel comes, so this also shows that nothing drawn
  // during the drag is left behind.
  run({L"10,0", L"30,0", L"*cancel*"});
  EXPECT_TRUE(edges().empty());
}

TEST_F(RoadJig, StubsShorterThanOneAndAHalfWidthsGo) {
  // The width is 3, so the limit is 1.5 x 3 = 4.5. The two lengths lie just below and just above
  // it.
  for (const auto& [stub, kept] : {std::pair{4.4, false}, std::pair{4.6, true}}) {
    SCOPED_TRACE(stub);
    TestDrawing fresh;
    rgix::CRoadJig road;
    // The line starts the length of the stub below the lower road edge at y = -1.5; for 4.4 that
    // is y = -5.9.
    existingEdge({20, -1.5 - stub, 0}, {20, 50, 0});
    {
      ScriptedAnswers scripted{L"-10,0", L"40,0", L""};
      road.drawRoad();
    }
    const auto all = edges();
    EXPECT_TRUE(hasEdge(all, L"20,1.5", L"20,50"));
    CString bottom = point({20, -1.5 - stub, 0});
    EXPECT_EQ(bool(hasEdge(all, bottom.GetString(), L"20,-1.5")), kept);
    EXPECT_FALSE(hasEdge(all, L"20,-1.5", L"20,1.5")) << "the piece inside the road goes";
    // The new edges are cut at the crossing as well, so each is looked up as a piece that ends or
    // starts at x = 20.
    EXPECT_TRUE(hasEdge(all, L"-10,1.5", L"20,1.5"));
    EXPECT_TRUE(hasEdge(all, L"20,-1.5", L"40,-1.5"));
  }
}

TEST_F(RoadJig, ARoadStoppingShortOfAnEdgeIsJoinedToItAndOpensTheJunction) {
  existingEdge({20, -50, 0}, {20, 50, 0});
  run({L"-10,0", L"19,0", L""});  // 1 short of the edge, within 0.8 x 3
  const auto all = edges();
  EXPECT_TRUE(hasEdge(all, L"-10,1.5", L"20,1.5"));
  EXPECT_TRUE(hasEdge(all, L"-10,-1.5", L"20,-1.5"));
  EXPECT_TRUE(hasEdge(all, L"20,-50", L"20,-1.5"));
  EXPECT_TRUE(hasEdge(all, L"20,1.5", L"20,50"));
  // Two road edges and the two outer pieces of the old edge make four; the piece from 20,-1.5 to
  // 20,1.5 would be a fifth.
  EXPECT_EQ(all.size(), 4u) << "the piece of 3 between the new edges goes";
}

}  // namespace
