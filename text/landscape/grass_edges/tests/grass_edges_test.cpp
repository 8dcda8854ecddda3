// Grass edges and flower beds: the tuft profile, the turning sense, tufts outside either way
// round, the repeat limit, the modes and what a bed leaves in the drawing.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/landscape/grass_edges/grass_edge.h"
#include "text/landscape/grass_edges/grass_edges_commands.h"
#include "text/landscape/grass_edges/grass_edges_memory.h"
#include "text/landscape/grass_edges/grass_tuft_profile.h"

namespace {

using landscapetest::LandscapeDrawing;

// The profile as the table gives it: from (0, 0) to (1, 0), stepping back at eleven entries,
// the highest tuft 0.0486 of the repeat at entry 13.
TEST(GrassTuftProfile, RunsFromZeroToOneSteppingBackWhereTheTuftsLean) {
  const auto& profile = text::GrassTuftProfile;
  EXPECT_EQ(profile.front().t, 0);
  EXPECT_EQ(profile.front().h, 0);
  EXPECT_EQ(profile.back().t, 1);
  EXPECT_EQ(profile.back().h, 0);
  std::vector<size_t> backSteps;
  // Starts at 1 because each entry is compared with the one before it.
  for (size_t i = 1; i < profile.size(); ++i)
    if (profile[i].t < profile[i - 1].t) backSteps.push_back(i);
  EXPECT_EQ(backSteps, (std::vector<size_t>{9, 13, 30, 50, 52, 54, 70, 77, 85, 87, 92}));
  size_t highest = 0;
  // The strict comparison keeps the first of equally high entries.
  for (size_t i = 0; i < profile.size(); ++i)
    if (profile[i].h > profile[highest].h) highest = i;
  EXPECT_EQ(highest, 13u);
  EXPECT_EQ(profile[13].h, 0.0486);
  EXPECT_EQ(profile[56].t, 0.5518);
  // A negative height lies on the inner side of the boundary; the square test below allows for
  // this depth.
  EXPECT_EQ(profile[96].h, -0.0035);
}

class GrassEdges : public LandscapeDrawing {
 protected:
  // A closed square of side 100 held only in memory. Reading the corners backwards, from index 3
  // to 0, gives the same shape turning clockwise.
  static std::unique_ptr<AcDbPolyline> square(bool counterClockwise) {
    auto p = std::make_unique<AcDbPolyline>();
    const AcGePoint2d ccw[] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (unsigned int i = 0; i < 4; ++i) p->addVertexAt(i, ccw[counterClockwise ? i : 3 - i]);
    p->setClosed(true);
    return p;
  }
  // The vertices of the drawn polyline of the id.
  static AcGePoint2dArray verticesOf(AcDbObjectId id) {
    AcGePoint2dArray points;
    Opened<AcDbPolyline> p(id, AcDb::kForRead);
    // An id that doesn't open as a polyline gives an empty array, so the callers' checks on the
    // vertex count fail instead of reading through a null pointer.
    for (unsigned int i = 0; p && i < p->numVerts(); ++i) {
      AcGePoint2d v;
      p->getPointAt(i, v);
      points.append(v);
    }
    return points;
  }
};

TEST_F(GrassEdges, ASquareTurnsCounterclockwiseOrNotAndItsInwardOffsetShortensIt) {
  for (bool ccw : {true, false}) {
    SCOPED_TRACE(ccw);
    const auto s = square(ccw);
    EXPECT_EQ(text::IsCurveCounterClockwise(*s, 400), ccw ? 1 : 0);
    // The test doesn't fix which sign means inward; it only asks that an offset by that sign
    // shrinks the square.
    const int inward = text::GetInwardOffsetSign(*s);
    AcDbVoidPtrArray offsets;
    ASSERT_TRUE(M_GetOffsetCurves(s.get(), inward * 1.0, offsets));
    double length = 0;
    M_GetCurveLength(static_cast<AcDbEntity*>(offsets[0]), length);
    // One unit inside, each side measures 98, so the length is 4 * 98 = 392; an outward offset
    // would be longer than 400.
    EXPECT_NEAR(length, 392, 1e-6);
    // The offset curves were not added to the drawing, so the test has to delete them itself.
    for (void* item : offsets) delete static_cast<AcDbEntity*>(item);
  }
}

TEST_F(GrassEdges, TheTuftsOfASquareStandOutsideWhicheverWayItIsDrawn) {
  for (bool ccw : {true, false}) {
    SCOPED_TRACE(ccw);
    // Clears the edge of the previous direction, so that the count of one below holds for each
    // pass.
    eraseAll();
    const auto s = square(ccw);
    ASSERT_EQ(text::DrawGrassEdge(L"0", s.get(), 1, false), 1);
    const std::vector<AcDbObjectId> edges = madeOf<AcDbPolyline>();
    ASSERT_EQ(edges.size(), 1u);
    double deepestInside = 0, farthestOutside = 0;
    for (const AcGePoint2d& p : verticesOf(edges[0])) {
      // The distance to the nearest side, positive inside the square and negative outside it. A
      // point at (50, -0.9) gives -0.9 and so counts as 0.9 outside.
      const double inside = std::min({p.x, 100 - p.x, p.y, 100 - p.y});
      deepestInside = std::max(deepestInside, inside);
      farthestOutside = std::max(farthestOutside, -inside);
    }
    // The profile's lowest point lies 0.0035 of a repeat (0.07) inside; the highest tuft
    // reaches 0.972 of a tooth.
    EXPECT_LE(deepestInside, 0.0035 * 20 + 1e-9);
    // With tooth 1 the repeat is 20 long and the highest tuft stands 0.0486 * 20 = 0.972 out.
    // Tufts turned inward would fail both this check and the one before.
    EXPECT_GT(farthestOutside, 0.9);
    Opened<AcDbPolyline> edge(edges[0], AcDb::kForRead);
    EXPECT_TRUE(edge->isClosed());
    EXPECT_EQ(edge->colorIndex(), 256);
  }
}

TEST_F(GrassEdges, ABoundaryOf2000ToothLengthsIsRefused) {
  struct Case {
    double length;
    int drawn;
  };
  for (const Case c : {Case{1999, 1}, Case{2000, 0}}) {
    SCOPED_TRACE(c.length);
    eraseAll();
    // Made anew in each pass, so the message of one case can't be found in the output of another.
    CapturedOutput output;
    // The line lives on the stack, which works because DrawGrassEdge only reads its curve and
    // appends an edge of its own.
    AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(c.length, 0, 0));
    EXPECT_EQ(text::tuftRepeats(c.length, 1), c.drawn ? 100 : 101);
    EXPECT_EQ(text::DrawGrassEdge(L"0", &line, 1, false), c.drawn);
    // The message must appear exactly when nothing is drawn.
    EXPECT_EQ(output.text().find(L"\n面积太大，绘制失败!") != std::wstring::npos, !c.drawn);
    EXPECT_EQ(made().size(), static_cast<size_t>(c.drawn));
  }
}

TEST_F(GrassEdges, TheFirstRunTakesTheTextHeightForGrassAndKeepsTheBedsOwnLength) {
  // A grass tooth of 0 stands for the text height, so this record supplies the 5.00 offered below,
  // while the bed keeps its own starting value of 0.6.
  M_SetXrecord(L"字体高度", L"5");
  CapturedOutput output;
  {
    // Mode 3 leads to the length prompt, where the run is cancelled; only the default offered
    // there matters.
    ScriptedAnswers answers{L"3", L"*cancel*"};
    text::DrawGrass();
    EXPECT_EQ(answers.remaining(), 0u);
  }
  {
    ScriptedAnswers answers{L"3", L"*cancel*"};
    text::FlwBord();
    EXPECT_EQ(answers.remaining(), 0u);
  }
  EXPECT_NE(output.text().find(L"\n选择[点选(0)/选物(1)/绘边(2)/尖角长度(3)]<2>:"),
            std::wstring::npos);
  EXPECT_NE(output.text().find(L"\n尖角长度<5.00>:"), std::wstring::npos);
  EXPECT_NE(output.text().find(L"\n选择[点选(0)/选物(1)/绘边(2)/参数(3)]<1>:"),
            std::wstring::npos);
  EXPECT_NE(output.text().find(L"\n尖角长度<0.60>:"), std::wstring::npos);
  // The text height is remembered although the prompt was cancelled.
  EXPECT_DOUBLE_EQ(text::grassEdgesMemory().grassTooth, 5);
}

TEST_F(GrassEdges, ModeThreeSetsTheLengthThenOffersModeTwoUnlessAnotherIsChosen) {
  struct Case {
    const wchar_t* next;
    int mode;
  };
  // The empty answer accepts the offered mode 2, while "1" overrides it; both must end up in the
  // remembered mode.
  for (const Case c : {Case{L"", 2}, Case{L"1", 1}}) {
    SCOPED_TRACE(c.mode);
    CapturedOutput output;
    // The last cancel answers the chosen mode's own first question, so nothing is drawn.
    ScriptedAnswers answers{L"3", L"2.5", c.next, L"*cancel*"};
    text::DrawGrass();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_DOUBLE_EQ(text::grassEdgesMemory().grassTooth, 2.5);
    EXPECT_EQ(text::grassEdgesMemory().grassMode, c.mode);
    // The second mode question leaves out entry 3 and offers 2 in both cases, even when 1 is then
    // chosen.
    EXPECT_NE(output.text().find(L"\n选择[点选(0)/选物(1)/绘边(2)]<2>:"), std::wstring::npos);
  }
}

TEST_F(GrassEdges, AGrassEdgeAlongATracedOutlineFollowsItUntilTracingStops) {
  // Mode 2 traces four corners, "C" ends the outline, and the cancel stops the command when it
  // asks for the next one.
  ScriptedAnswers answers{L"2", L"0,0", L"50,0", L"50,50", L"0,50", L"C", L"*cancel*"};
  text::DrawGrass();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::vector<AcDbObjectId> edges = madeOf<AcDbPolyline>();
  // Just one polyline remains: the traced outline serves as a guide and is not added itself.
  ASSERT_EQ(edges.size(), 1u);
  Opened<AcDbPolyline> edge(edges[0], AcDb::kForRead);
  EXPECT_EQ(CString(edge->layer()), M_GetLayerText(L"GN-FEC", 0));
  // One full repeat has 107 points, so more than 100 vertices tells a tufted edge from the bare
  // four-cornered outline.
  EXPECT_GT(edge->numVerts(), 100u);
}

TEST_F(GrassEdges, ABedOnAPickedCurveAddsItsInnerLineEdgeAndHatchAndLeavesTheCurve) {
  // These corners run clockwise, while the traced bed in the next test runs counterclockwise, so
  // the two together cover both inward signs.
  const AcDbObjectId picked = addPolyline({{0, 0}, {0, 40}, {40, 40}, {40, 0}}, true);
  // The empty answer takes the remembered mode 1, and (20, 0) picks the curve at the middle of its
  // lower side.
  ScriptedAnswers answers{L"", L"20,0", L"*cancel*"};
  text::FlwBord();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::vector<AcDbObjectId> all = made();
  // The picked curve, the inner line, the edge and the hatch, in the order they were made. A fifth
  // object would mean that the curve had been appended again.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], picked);
  EXPECT_EQ(verticesOf(picked).length(), 4);
  // The inner line 0.2 inside, on the curve's own layer.
  const AcGePoint2dArray inner = verticesOf(all[1]);
  ASSERT_EQ(inner.length(), 4);
  for (const AcGePoint2d& p : inner)
    EXPECT_NEAR(std::min({p.x, 40 - p.x, p.y, 40 - p.y}), 0.2, 1e-9);
  // The edge 0.6 inside, its tufts pointing out towards the boundary, and its hatch.
  Opened<AcDbPolyline> edge(all[2], AcDb::kForRead);
  ASSERT_TRUE(edge);
  EXPECT_EQ(CString(edge->layer()), M_GetLayerText(L"GN-FEC", 0));
  // The edge runs 0.6 inside and its highest tuft reaches 0.6 * 0.972 = 0.5832 out, so at least
  // 0.0168 is left before the boundary.
  for (const AcGePoint2d& p : verticesOf(all[2]))
    EXPECT_GE(std::min({p.x, 40 - p.x, p.y, 40 - p.y}), 0.6 - 0.6 * 0.972 - 1e-9);
  Opened<AcDbHatch> hatch(all[3], AcDb::kForRead);
  ASSERT_TRUE(hatch);
  EXPECT_EQ(CString(hatch->patternName()), L"PXA_PAT158");
  EXPECT_DOUBLE_EQ(hatch->patternScale(), 6 * 0.6);
}

TEST_F(GrassEdges, ABedOnATracedOutlineAddsItsBoundaryInColourSeven) {
  ScriptedAnswers answers{L"2", L"0,0", L"30,0", L"30,30", L"0,30", L"C", L"*cancel*"};
  text::FlwBord();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::vector<AcDbObjectId> all = made();
  ASSERT_EQ(all.size(), 4u);  // inner line, edge, hatch, boundary
  // The boundary comes last because DrawFlowerBed appends it only after an edge was drawn.
  Opened<AcDbPolyline> boundary(all[3], AcDb::kForRead);
  ASSERT_TRUE(boundary);
  EXPECT_EQ(boundary->colorIndex(), 7);
  EXPECT_TRUE(boundary->isClosed());
  // The closing side comes from the closed flag, not from a fifth vertex repeating the first.
  EXPECT_EQ(boundary->numVerts(), 4u);
  EXPECT_EQ(CString(boundary->layer()), M_GetLayerText(L"GN-FEC", 0));
}

}  // namespace
