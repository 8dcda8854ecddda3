/*
 * Runs the functions that gather an outline as points and bulges: by tracing it, from a point
 * inside it, from curves picked in order and from an existing polyline. Scripted strings answer
 * the prompts, the printed text is captured, and the arrays are compared with coordinates. The two
 * arrays run in parallel, the bulge at i bending the segment that starts at point i, and a closed
 * outline repeats its first point at the end. Whether a trace follows curves is a switch that
 * outlives the call, so it is reset after each test.
 */
#include "plandb/helpers/outlines.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/drawing_modes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

class Outlines : public ::testing::Test {
 protected:
  // The answer P flips a state kept outside the fixture; left on, it would make the next test's
  // trace ask for a curve at its steps.
  void TearDown() override { plandb::resetPathFlag(); }

  // The entity goes into the current drawing, which is not always the member below: tests that
  // make a fresh TestDrawing get it there. The id stays null when appending fails.
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    if (M_Append(entity, id)) entity->close();
    return id;
  }
  AcDbObjectId line(double x1, double y1, double x2, double y2) {
    return add(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
  }
  static int entityCount(AcDbDatabase& db) {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    int live = 0;
    // The ids of a block may still include erased entities, so those are left out of the count.
    for (AcDbObjectId id : space->entityIds()) live += id.isErased() ? 0 : 1;
    return live;
  }
  int entityCount() { return entityCount(drawing.db); }
  // Queues answers behind those of the scope's ScriptedAnswers.
  static void queue(const std::vector<std::wstring>& answers) {
    // Needs a living ScriptedAnswers in the calling scope, because the cast takes the current
    // input to be its QueueInput.
    for (const std::wstring& a : answers) static_cast<QueueInput*>(pxaCurrentInput())->push(a);
  }
  // Rounds to six decimals so that pairs can be compared exactly: 4.9999999999 becomes 5.
  static std::vector<std::pair<double, double>> xy(const AcGePoint2dArray& points) {
    std::vector<std::pair<double, double>> out;
    for (const AcGePoint2d& p : points)
      out.emplace_back(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6);
    return out;
  }

  TestDrawing drawing;
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
};

TEST_F(Outlines, EveryEndOfATraceGivesBackTheModesAndLeavesNothing) {
  using Points = std::vector<std::pair<double, double>>;
  // A row gives the typed answers, the result and the outline. With U, the points (0,0), (10,0),
  // (10,10) lose the last one and Enter closes back to (0,0), leaving three. A trace that is
  // cancelled, or ended before its first step, answers 0 with no points.
  struct Case {
    const char* what;
    std::vector<std::wstring> answers;
    int result;
    Points traced;
  } cases[] = {
      {"Enter closes", {L"0,0", L"10,0", L"10,10", L""}, 1, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
      {"C closes", {L"0,0", L"10,0", L"10,10", L"c"}, 1, {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
      {"U takes the last point back",
       {L"0,0", L"10,0", L"10,10", L"U", L""},
       1,
       {{0, 0}, {10, 0}, {0, 0}}},
      {"Escape at the first point", {L"*cancel*"}, 0, {}},
      {"Escape while tracing", {L"0,0", L"10,0", L"10,10", L"*cancel*"}, 0, {}},
      {"Enter before a step", {L"0,0", L""}, 0, {}},
  };
  for (const Case& c : cases) {
    // Puts the modes at known values that differ by intent from a call's own, so the comparison
    // with kSet below shows whether they were given back after success and cancel alike.
    drawingmodes::set();
    CapturedOutput out;
    // Starts empty and is filled by queue, since a braced list cannot be made from a vector at run
    // time.
    ScriptedAnswers answers{};
    queue(c.answers);
    AcGePoint2dArray traced;
    AcGeDoubleArray tracedBulges;
    EXPECT_EQ(M_GetPlineByLineOut(traced, tracedBulges), c.result) << c.what;
    EXPECT_EQ(xy(traced), c.traced) << c.what;
    EXPECT_EQ(drawingmodes::now(), drawingmodes::kSet) << c.what;
    // Holds for a finished trace too: the outline is handed back in the arrays and no entity of it
    // stays in the drawing.
    EXPECT_EQ(entityCount(), 0) << c.what;
    // Searching backwards from position 0 can match only there, so this tests that the output
    // starts with the prompt.
    EXPECT_EQ(out.text().rfind(L"\n指定第一点:", 0), 0u) << c.what;
    // The row with one answer cancels at the first point, so no later prompt is looked for.
    if (c.answers.size() > 1) {
      EXPECT_NE(out.text().find(L"\n指定下一点或[打开路径选择(P)/回退(U)/闭合(C)]:"),
                std::wstring::npos)
          << c.what;
    }
  }
}

TEST_F(Outlines, EnterAtTheCurvePromptJoinsStraight) {
  line(0, 5, 10, 5);
  CapturedOutput out;
  // After the start point, P turns path selection on and 10,0 is the next point. The first Enter
  // takes the straight path at the curve prompt, and the second closes the outline.
  ScriptedAnswers answers{L"0,0", L"P", L"10,0", L"", L""};
  ASSERT_EQ(M_GetPlineByLineOut(points, bulges), 1);
  EXPECT_EQ(xy(points), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {0, 0}}));
  EXPECT_NE(out.text().find(L"\n选择曲线路径<直线路径>:"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\n指定下一点或[关闭路径选择(P)/回退(U)/闭合(C)]:"),
            std::wstring::npos);
  // The one entity is the line drawn above, which was there to be picked but was not.
  EXPECT_EQ(entityCount(), 1);
}

TEST_F(Outlines, UndoAfterAStepAlongACurveTakesOnlyItsLastVertex) {
  // Along the upper half of the circle about (5, 0) of radius 5 from one end to the other, then
  // the step's last vertex undone: the trace ends at (5, 5).
  const double quarter = std::tan(M_PI / 8);
  // A bulge is the tangent of a quarter of the arc's angle, positive when anticlockwise. A 90
  // degree arc gives tan(22.5°) = 0.4142, and following it the other way flips the sign, hence
  // -quarter in the first row.
  struct Case {
    const char* what;
    std::function<AcDbEntity*()> curve;
    std::wstring from, to;
    std::vector<std::pair<double, double>> traced;
    double firstBulge;
  } cases[] = {
      {"a polyline over the top, traced against its direction",
       [&] {
         // Drawn from (10,0) over the top to (0,0), so a trace from (0,0) meets the vertices in
         // reverse: (0,0), (5,5), (10,0). Undo drops (10,0), and Enter closes from (5,5).
         auto* top = new AcDbPolyline;
         top->addVertexAt(0, AcGePoint2d(10, 0), quarter);
         top->addVertexAt(1, AcGePoint2d(5, 5), quarter);
         top->addVertexAt(2, AcGePoint2d(0, 0));
         return top;
       },
       L"0,0",
       L"10,0",
       {{0, 0}, {5, 5}, {0, 0}},
       -quarter},
      {"a circle, traced from where it starts",
       [] { return new AcDbCircle(AcGePoint3d(5, 0, 0), AcGeVector3d::kZAxis, 5); },
       L"10,0",
       L"0,0",
       {{10, 0}, {5, 5}, {10, 0}},
       quarter},
  };
  for (const Case& c : cases) {
    plandb::resetPathFlag();  // each case starts with straight steps
    // Becomes the current drawing, so a case sees its own curve and not that of the case before.
    TestDrawing fresh;
    add(c.curve());
    CapturedOutput out;
    ScriptedAnswers answers{};
    // The answer 5,5 picks the curve at the curve prompt; it is not a point of the trace.
    queue({c.from, L"P", c.to, L"5,5", L"U", L""});
    AcGePoint2dArray traced;
    AcGeDoubleArray tracedBulges;
    ASSERT_EQ(M_GetPlineByLineOut(traced, tracedBulges), 1) << c.what;
    EXPECT_EQ(xy(traced), c.traced) << c.what;
    EXPECT_NEAR(tracedBulges[0], c.firstBulge, 1e-9) << c.what;
    EXPECT_EQ(entityCount(fresh.db), 1) << c.what;
  }
}

TEST_F(Outlines, PointInsideARectangleGivesItsBoundary) {
  for (auto [x1, y1, x2, y2] : {std::tuple{0, 0, 10, 0}, std::tuple{10, 0, 10, 10},
                                std::tuple{10, 10, 0, 10}, std::tuple{0, 10, 0, 0}})
    line(x1, y1, x2, y2);
  // A count of 5 is the four corners and the first one again. On failure the arrays must come back
  // empty, not with the points they held before.
  struct Case {
    const wchar_t* answer;
    int result, count;
  } cases[] = {
      {L"5,5", 1, 5},
      {L"50,50", 0, 0},  // no closed area around it
      {L"*cancel*", 0, 0},
  };
  for (const Case& c : cases) {
    drawingmodes::set();
    // Set to a known value before the call, so a change that the call does not take back would
    // show below.
    M_SetSysVar(L"HPBOUND", 0);
    AcGePoint2dArray boundary;
    AcGeDoubleArray boundaryBulges;
    boundary.append(AcGePoint2d(7, 7));  // cleared
    boundaryBulges.append(0);
    CapturedOutput out;
    ScriptedAnswers answers{c.answer};
    ASSERT_EQ(M_GetPlineByPt(boundary, boundaryBulges), c.result) << c.answer << out.text();
    EXPECT_EQ(boundary.length(), c.count) << c.answer;
    EXPECT_EQ(boundaryBulges.length(), c.count) << c.answer;
    if (c.count) { EXPECT_TRUE(boundary.last().isEqualTo(boundary.first())) << c.answer; }
    // Just the four lines of the rectangle remain, so nothing made during the search is left in
    // the drawing.
    EXPECT_EQ(entityCount(), 4) << c.answer;
    EXPECT_EQ(out.text().rfind(L"\n点取边界内一点:", 0), 0u) << c.answer;
    // Starts at 1 so that a read that stored nothing would not pass for the expected 0.
    int hpbound = 1;
    M_GetSysVar(L"HPBOUND", hpbound);
    EXPECT_EQ(hpbound, 0) << c.answer;
    EXPECT_EQ(drawingmodes::now(), drawingmodes::kSet) << c.answer;
  }
}

TEST_F(Outlines, CurvesPickedInOrderLinkIntoAClosedOutline) {
  // Lines that overshoot are cut where they cross: four corners and the first again make 5. Lines
  // that stop 0.5 short of the corners keep both ends and are joined across the gaps: 4 × 2 ends
  // and the first again make 9.
  struct Case {
    const char* what;
    std::vector<std::tuple<double, double, double, double>> lines;
    std::vector<std::wstring> picks;
    size_t count;
  } cases[] = {
      {"crossing at the corners",
       {{-2, 0, 12, 0}, {10, -2, 10, 12}, {12, 10, -2, 10}, {0, 12, 0, -2}},
       {L"5,0", L"10,5", L"5,10", L"0,5"},
       5},
      {"stopping short",
       {{0.5, 0, 9.5, 0}, {10, 0.5, 10, 9.5}, {9.5, 10, 0.5, 10}, {0, 9.5, 0, 0.5}},
       {L"5,0", L"10,5", L"5,10", L"0,5"},
       9},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    for (auto [x1, y1, x2, y2] : c.lines) line(x1, y1, x2, y2);
    CapturedOutput out;
    // The picks are points on the four lines in order round the outline, and the empty answer ends
    // the picking.
    ScriptedAnswers answers{c.picks[0], c.picks[1], c.picks[2], c.picks[3], L""};
    AcGePoint2dArray linked;
    AcGeDoubleArray linkedBulges;
    ASSERT_EQ(M_GetLinkPlinePts(linked, linkedBulges), 1) << c.what;
    EXPECT_EQ(static_cast<size_t>(linked.length()), c.count) << c.what;
    EXPECT_TRUE(linked.last().isEqualTo(linked.first())) << c.what;
    // Exact corners are compared for the crossing lines; for the others the count and the closure
    // are enough.
    if (c.count == 5) {
      EXPECT_EQ(xy(linked), (std::vector<std::pair<double, double>>{
                                {0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    }
    EXPECT_NE(out.text().find(L"\n按次序选择曲线对象:"), std::wstring::npos);
  }
}

TEST_F(Outlines, ACircleAloneAndALensOfAnArcAndALine) {
  add(new AcDbCircle(AcGePoint3d(50, 50, 0), AcGeVector3d::kZAxis, 5));
  {
    CapturedOutput out;
    ScriptedAnswers answers{L"55,50", L""};
    ASSERT_EQ(M_GetLinkPlinePts(points, bulges), 1);
    // The circle comes as four quarter arcs with the first point repeated, each quarter having the
    // bulge tan(22.5°).
    EXPECT_EQ(points.length(), 5);
    EXPECT_DOUBLE_EQ(bulges[0], 0.41421356237309503);
  }
  // An arc over (0, 0)-(10, 0) rising to y = 5, cut by the line y = 2.
  add(new AcDbArc(AcGePoint3d(5, 0, 0), 5, 0, M_PI));
  // The line meets the arc where (x - 5)² + 2² = 25, at x of about 0.417 and 9.583. Both curves
  // run past these points and have to be trimmed to them.
  line(-1, 2, 11, 2);
  CapturedOutput out;
  ScriptedAnswers answers{L"5,5", L"5,2", L""};
  AcGePoint2dArray lens;
  AcGeDoubleArray lensBulges;
  ASSERT_EQ(M_GetLinkPlinePts(lens, lensBulges), 1);
  ASSERT_GE(lens.length(), 3);
  EXPECT_TRUE(lens.last().isEqualTo(lens.first()));
  // The arc's feet lie at y = 0, so a point below 2 would mean that an untrimmed end got into the
  // outline.
  for (const AcGePoint2d& p : lens) EXPECT_GE(p.y, 2 - 1e-9);
}

TEST_F(Outlines, PolylineVerticesAndPartsOfAPolyline) {
  auto* open = new AcDbPolyline;
  open->addVertexAt(0, AcGePoint2d(0, 0), 0.5);
  open->addVertexAt(1, AcGePoint2d(10, 0), 0);
  open->addVertexAt(2, AcGePoint2d(10, 10), 0);
  const AcDbObjectId id = add(open);
  ads_name name;
  acdbGetAdsName(name, id);
  ASSERT_EQ(M_GetPlineByPline(name, points, bulges), 1);
  EXPECT_EQ(xy(points),
            (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 0}}));
  // The open polyline is closed by repeating its first point. The first segment keeps its bulge of
  // 0.5 and the added entries are straight.
  EXPECT_EQ(std::vector<double>(bulges.begin(), bulges.end()), (std::vector<double>{0.5, 0, 0, 0}));

  // A line is no lightweight polyline: nothing appended.
  ads_name lineName;
  acdbGetAdsName(lineName, line(0, 0, 5, 5));
  EXPECT_EQ(M_GetPlineByPline(lineName, points, bulges), 0);
  EXPECT_EQ(points.length(), 4);
  EXPECT_EQ(bulges.length(), 4);

  Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
  AcGePoint2dArray part;
  AcGeDoubleArray partBulges;
  // Two points 0.00001 apart count as the same place, so there is no part between them.
  EXPECT_EQ(M_AddPtArrayByPline(polyline.get(), AcGePoint3d(10, 5, 0), AcGePoint3d(10, 5.00001, 0),
                                part, partBulges),
            0);
  // Runs against the polyline, whose second segment goes up from (10,0). That the first point is
  // (10,5) also shows that the refused call before left nothing in the array.
  ASSERT_EQ(M_AddPtArrayByPline(polyline.get(), AcGePoint3d(10, 5, 0), AcGePoint3d(10, 0, 0), part,
                                partBulges),
            1);
  EXPECT_TRUE(part.first().isEqualTo(AcGePoint2d(10, 5)));
  EXPECT_TRUE(part.last().isEqualTo(AcGePoint2d(10, 0)));
  // From an end of the polyline: the whole way to the point.
  part.setLogicalLength(0);
  // Both arrays are emptied together, so they stay parallel and hold the points of the next call
  // alone.
  partBulges.setLogicalLength(0);
  ASSERT_EQ(M_AddPtArrayByPline(polyline.get(), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0), part,
                                partBulges),
            1);
  EXPECT_EQ(xy(part), (std::vector<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 5}}));
  // The first segment is passed over its whole length, so its bulge is unchanged; an arc cut short
  // would have a smaller one.
  EXPECT_NEAR(partBulges[0], 0.5, 1e-12);
}

TEST_F(Outlines, SetVetxAddsClosesAndTakesBackVertices) {
  // The last argument of M_SetVetx picks the action: 0 adds the point as a vertex, 1 closes the
  // polyline and 2 takes the last vertex back. For 0 and 2 the answer is where the polyline then
  // ends, or the given point if nothing could be done.
  auto* drawn = new AcDbPolyline;
  drawn->addVertexAt(0, AcGePoint2d(0, 0));
  const AcDbObjectId id = add(drawn);
  ads_name name;
  acdbGetAdsName(name, id);
  // Opens the polyline for the count alone and closes it on return, so that the next M_SetVetx can
  // open it for writing.
  auto vertices = [&] {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    return polyline->numVerts();
  };
  // Taking back the only vertex changes nothing and answers the point given.
  EXPECT_EQ(M_SetVetx(name, AcGePoint2d(3, 4), 0, 2), AcGePoint2d(3, 4));
  EXPECT_EQ(vertices(), 1u);
  EXPECT_EQ(M_SetVetx(name, AcGePoint2d(10, 0), M_PI, 0), AcGePoint2d(10, 0));
  EXPECT_EQ(M_SetVetx(name, AcGePoint2d(10, 10), 0, 0), AcGePoint2d(10, 10));
  {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    ASSERT_EQ(polyline->numVerts(), 3u);
    double bulge = 0;
    // The angle given with a vertex bends the segment that starts there: π came with (10,0), which
    // is vertex 1, and tan(π / 4) = 1.
    polyline->getBulgeAt(1, bulge);
    EXPECT_NEAR(bulge, 1, 1e-12);  // a half circle
  }
  // The point passed plays no part here; the answer is the new last vertex after (10,10) is gone.
  EXPECT_EQ(M_SetVetx(name, AcGePoint2d(3, 4), 0, 2), AcGePoint2d(10, 0));
  EXPECT_EQ(vertices(), 2u);
  M_SetVetx(name, AcGePoint2d(3, 4), 0, 1);
  {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    EXPECT_TRUE(polyline->isClosed());
  }
  // Anything but a lightweight polyline is left alone.
  ads_name lineName;
  const AcDbObjectId other = line(0, 0, 1, 1);
  acdbGetAdsName(lineName, other);
  EXPECT_EQ(M_SetVetx(lineName, AcGePoint2d(3, 4), 0, 0), AcGePoint2d(3, 4));
}

}  // namespace
