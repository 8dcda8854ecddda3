// What the lines draw: span polylines, labels and corridor in plan, the profile, the 3D tubes,
// and the display modes.
#include <cmath>

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/gi/shelldata.h"
#include "plandb/entities/pipes/tests/lines/pole_lines_fixture.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace pole_lines_test;
using PipeDrawing = PoleLinesTest;

// The points, each within 1e-9 of the expected one.
void expectPoints(const std::vector<AcGePoint3d>& got, std::vector<AcGePoint3d> expected) {
  // A fatal assertion ends just this helper, before an index runs past the shorter vector; the
  // calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_TRUE(got[i].isEqualTo(expected[i], AcGeTol(1e-9, 1e-9)))
        << i << ": " << got[i].x << "," << got[i].y << "," << got[i].z;
}

// Collects the primitives of one shape in drawing order. The pointers lead into list.primitives,
// so the list must outlive them; a temporary list will do only where nothing but the count is
// used.
template <class Shape>
std::vector<const AcGiPrimitive*> all(const AcGiDisplayList& list) {
  std::vector<const AcGiPrimitive*> out;
  for (const AcGiPrimitive& p : list.primitives)
    if (acgiHolds<Shape>(p.shape)) out.push_back(&p);
  return out;
}

// Labels 2 high and 2 off their spans, a corridor of 4.
std::unique_ptr<AcdbPxaxgPower> labelled(std::initializer_list<AcGePoint3d> poles) {
  auto line = std::make_unique<AcdbPxaxgPower>();
  // The text height goes in before the poles, which then come out with a label offset equal to it.
  // The label positions expected further down rest on that 2.
  line->setTexthgt(2);
  line->setPolePoints(points3d(poles));
  line->setViewtextflg(1);
  line->setViewWayflg(1);
  line->setWaywidth(4);
  return line;
}

// Both views need a span, so a single pole gives no line, label or corridor in plan and no pole
// tube in 3D, although the text and corridor flags are on.
TEST_F(PipeDrawing, OnePoleDrawsNothing) {
  auto line = labelled({{5, 5, 0}});
  EXPECT_TRUE(drawn(*line).primitives.empty());
  EXPECT_TRUE(drawn(*line, kAcGiHideOrShadeCommand).primitives.empty());
}

// From the higher ground down (the first pole first when level); with a linetype carrying text,
// left to right (the second pole first when both stand at one x).
TEST_F(PipeDrawing, SpansRunByTheDirectionRule) {
  struct Case {
    AcGePoint3d a, b;
    int textLinetype;
    bool fromA;
  };
  // The fourth and fifth cases set the two rules against each other. By height, (0, 0, 3) to (10,
  // 0, 5) would start at b, but with the text linetype it starts at a, the left end.
  const Case cases[] = {
      {{0, 0, 5}, {10, 0, 3}, 0, true},  {{0, 0, 3}, {10, 0, 5}, 0, false},
      {{0, 0, 4}, {-10, 0, 4}, 0, true}, {{10, 0, 5}, {0, 0, 3}, 1, false},
      {{0, 0, 3}, {10, 0, 5}, 1, true},  {{0, 0, 3}, {0, 10, 5}, 1, false},
  };
  for (const Case& c : cases) {
    auto line = lineThrough({c.a, c.b});
    line->setTxtlntypeflg(c.textLinetype);
    line->setLinewith(0.5);
    line->setColorIndex(5);
    const AcGiDisplayList list = drawn(*line);
    const auto plines = all<AcGiPlinePrimitive>(list);
    ASSERT_EQ(plines.size(), 1u);
    const auto& span = acgiShapeAs<AcGiPlinePrimitive>(plines[0]->shape);
    const AcGePoint3d& first = c.fromA ? c.a : c.b;
    // The plan polyline is flat, so the expected start takes x and y from the pole and drops its
    // ground height.
    EXPECT_EQ(span.points.front(), AcGePoint3d(first.x, first.y, 0)) << c.a.x << "," << c.b.x;
    EXPECT_EQ(span.startWidth(0), 0.5);
    EXPECT_EQ(plines[0]->traits->marker, 101);
    EXPECT_EQ(colourText(plines[0]->traits->color), "aci 5");
  }
}

// A label at pi/2 keeps its angle; one at 3pi/2 is turned to read upwards, its offset to the
// left of the turned direction.
TEST_F(PipeDrawing, LabelsReadFromLeftToRight) {
  struct Case {
    AcGePoint3d a, b;
    AcGePoint3d at;
  };
  // The spans are level, so they run from a to b, and the label sits at mid-span, 5 along.
  // Upwards, left is towards -x, which gives (-2, 5). The downward span is turned round and gives
  // the same point. The one running to -x is turned to +x, so left is +y and the label stands at
  // (5, 2).
  const Case cases[] = {
      {{0, 0, 0}, {0, 10, 0}, {-2, 5, 0}},
      {{0, 10, 0}, {0, 0, 0}, {-2, 5, 0}},
      {{10, 0, 0}, {0, 0, 0}, {5, 2, 0}},
  };
  for (const Case& c : cases) {
    auto line = labelled({c.a, c.b});
    // For the power line this value is a code and not a voltage: 7 is labelled 110kV.
    line->setVolrat(7);
    const AcGiDisplayList list = drawn(*line);
    const auto texts = drafting_test::texts(list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, L"110kV");
    expectPoints({texts[0]->position}, {c.at});
    // The x part of a vertical direction may be a tiny rounding remainder of either sign, so below
    // 1e-9 the y part decides.
    const bool upright = std::fabs(texts[0]->direction.x) < 1e-9 ? texts[0]->direction.y > 0
                                                                 : texts[0]->direction.x > 0;
    EXPECT_TRUE(upright);
    EXPECT_EQ(texts[0]->height, 2);
  }
  auto telec = lineThrough<AcdbPxaxgTelec>({{0, 0, 0}, {10, 0, 0}});
  telec->setViewtextflg(1);
  telec->setTexthgt(2);
  telec->setHolenum(4);
  const AcGiDisplayList holes = drawn(*telec);
  const auto labels = drafting_test::texts(holes);
  ASSERT_EQ(labels.size(), 1u);
  // The text comes from the telecom line's defaultLabel, which puts the hole count in front of the
  // sign.
  EXPECT_EQ(labels[0]->text, L"4孔");
}

TEST_F(PipeDrawing, CorridorOnlyWithAWidth) {
  auto line = labelled({{0, 0, 0}, {20, 0, 0}});
  line->setViewtextflg(0);
  const AcGiDisplayList list = drawn(*line);
  const auto plines = all<AcGiPlinePrimitive>(list);
  ASSERT_EQ(plines.size(), 3u);
  // Polyline 0 is the span itself; 1 and 2 are the sides, each half of the width 4 from the axis.
  // Taking fabs leaves open which side is drawn first.
  for (int k : {1, 2}) {
    const auto& side = acgiShapeAs<AcGiPlinePrimitive>(plines[k]->shape);
    EXPECT_EQ(std::fabs(side.points[0].y), 2);
    EXPECT_EQ(colourText(plines[k]->traits->color), "aci 3");
    EXPECT_EQ(plines[k]->traits->marker, 1);
  }
  // The corridor flag is still on here, so the zero width alone removes both sides and leaves the
  // span.
  line->setWaywidth(0);
  EXPECT_EQ(all<AcGiPlinePrimitive>(drawn(*line)).size(), 1u);
}

// A line of two poles whose profile spans 41.3 to 47.8 m over 50 m, placed at (100, 0).
std::unique_ptr<AcdbPxaxgPower> profiled() {
  auto line = lineThrough({{0, 0, 41.3}, {30, 40, 42}});
  AcGeDoubleArray w;
  line->getWells(w);
  // getWells gives seven values a pole with the height at offset 4, so 4 and 4 + 7 = 11 are the
  // two heights. The tops stand at 41.3 + 6.5 = 47.8 and 42 + 5 = 47.
  w[4] = 6.5, w[11] = 5;
  auto copy = std::make_unique<AcdbPxaxgPower>();
  // The values go into a fresh line this way because they carry a height for each pole, which bare
  // points cannot.
  copy->apendWells(w);
  copy->setName(L"甲线");
  copy->setViewsectflg(1);
  copy->setSectpt(AcGePoint3d(100, 0, 0));
  return copy;
}

TEST_F(PipeDrawing, ProfileIsPlacedByItsFormulas) {
  auto line = profiled();
  const AcGiDisplayList list = drawn(*line);
  const auto lines = drafting_test::polylines(list);
  ASSERT_GE(lines.size(), 4u);
  // Distances are drawn one to one from x = 100 and elevations ten times enlarged, so the tops
  // 47.8 and 47 lie at 478 and 470. The lower and upper edges keep 2 m clear of the extremes:
  // (41.3 - 2) * 10 = 393 and (47.8 + 2) * 10 = 498.
  expectPoints(lines[0], {{100, 478, 0}, {150, 470, 0}});
  expectPoints(lines[1], {{100, 413, 0}, {150, 420, 0}});
  expectPoints(lines[2], {{100, 393, 0}, {150, 393, 0}});
  expectPoints(lines[3], {{100, 498, 0}, {150, 498, 0}});
  const auto poly = all<AcGiPolylinePrimitive>(list);
  // The colours have to agree with the note drawn beside the profile, which calls the power line
  // red (1) and the ground green (3).
  EXPECT_EQ(colourText(poly[0]->traits->color), "aci 1");
  EXPECT_EQ(colourText(poly[1]->traits->color), "aci 3");
  EXPECT_EQ(colourText(poly[2]->traits->color), "aci 7");
  // The ticks of the whole elevations 40 to 49.
  std::vector<double> ticks;
  // A tick is told from the other level lines by its end 21 left of the profile's origin; the
  // lower and upper edges end at x = 150.
  for (const auto& l : lines)
    if (l.size() == 2 && l[0].y == l[1].y && l[1].x == 100 - 21) ticks.push_back(l[0].y);
  EXPECT_EQ(ticks, (std::vector<double>{400, 410, 420, 430, 440, 450, 460, 470, 480, 490}));

  struct Text {
    std::wstring text;
    AcGePoint3d at;
    double height;
  };
  // Tick labels sit half a text height above their tick: 400 + 1.75. Title and note are centred on
  // x = 125, counting a character as wide as it is high: six of 17.5 give 125 - 52.5 = 72.5,
  // seventeen of 7 give 125 - 59.5 = 65.5.
  const Text expected[] = {
      {L"0.00", {100, 386, 0}, 3.5},
      {L"50.00", {150, 386, 0}, 3.5},
      {L"40.0", {79, 401.75, 0}, 3.5},
      {L"49.0", {79, 491.75, 0}, 3.5},
      {L"标高(m)", {86, 515.5, 0}, 7},
      {L"距离(m)", {157, 393, 0}, 7},
      {L"甲线纵断面图", {72.5, 340.5, 0}, 17.5},
      {L"(注：红线为电力线，绿线为地面线)", {65.5, 515.5, 0}, 7},
  };
  const auto texts = drafting_test::texts(list);
  for (const Text& e : expected) {
    // Found by content, so the drawing order of the texts stays free. A text that is not drawn
    // ends the test before the null pointer is used.
    const AcGiTextPrimitive* found = nullptr;
    for (const AcGiTextPrimitive* t : texts)
      if (t->text == e.text) found = t;
    ASSERT_NE(found, nullptr);
    expectPoints({found->position}, {e.at});
    EXPECT_DOUBLE_EQ(found->height, e.height);
  }
  // While dragged: the two lines only. The extents stay those of the poles.
  EXPECT_EQ(drawn(*line, kAcGiStandardDisplay, true).primitives.size(), 2u);
  AcDbExtents box;
  line->getGeomExtents(box);
  // The corner joins both poles, x and y from the second and z from the first one's top; the
  // profile at x = 100 adds nothing.
  expectPoints({box.maxPoint()}, {AcGePoint3d(30, 40, 47.8)});
}

TEST_F(PipeDrawing, HideShadeAndRenderShowTheTubesOnly) {
  auto line = labelled({{0, 0, 0}, {40, 0, 0}});
  for (AcGiRegenType type : {kAcGiHideOrShadeCommand, kAcGiShadedDisplay}) {
    const AcGiDisplayList list = drawn(*line, type);
    // Two poles and the nineteen pieces between the twenty samples of the wire.
    ASSERT_EQ(all<AcGiShellPrimitive>(list).size(), 21u);
    EXPECT_EQ(list.primitives.size(), 21u);
    EXPECT_EQ(list.primitives[0].traits->marker, 0);
    if (type == kAcGiShadedDisplay) {
      ASSERT_TRUE(list.primitives[0].traits->mapper);
      EXPECT_EQ(list.primitives[0].traits->mapper->projection(), AcGiMapper::kBox);
      EXPECT_EQ(list.primitives[0].traits->mapper->uTiling(), AcGiMapper::kMirror);
    }
  }
  // The lambda fits M_LoadOrSaveBlockView to the switch: mode 0 loads the setting into value,
  // another mode stores value. With the setting at 1, the hide command that drew 21 tubes above
  // draws nothing.
  buildingtest::Switch blockView(
      [](int mode, int& value) {
        if (mode == 0) return value = M_LoadOrSaveBlockView(0, 0);
        return M_LoadOrSaveBlockView(1, value);
      },
      1);
  EXPECT_TRUE(drawn(*line, kAcGiHideOrShadeCommand).primitives.empty());
}

// The wire sags 0.02 of its chord at mid-span; the tube is a square of side 0.5 with four
// invisible-edged sides.
TEST_F(PipeDrawing, WiresSagAndTubesAreSquare) {
  auto line = lineThrough({{0, 0, 0}, {100, 0, 0}});
  const AcGiDisplayList list = drawn(*line, kAcGiHideOrShadeCommand);
  // Starts above any real vertex, so if no vertex passes the x test below, the upper bound fails
  // instead of passing unnoticed. That test keeps out the pole tubes at x = 0 and 100, which reach
  // down to the ground.
  double lowest = 1e300;
  for (const auto* p : all<AcGiShellPrimitive>(list)) {
    const auto& shell = acgiShapeAs<AcGiShellPrimitive>(p->shape);
    for (const AcGePoint3d& v : shell.vertices)
      if (v.x > 1 && v.x < 99) lowest = std::min(lowest, v.z);
  }
  // The middle samples lie just off mid-span, the lowest a little above 10 - 2 - 0.25.
  EXPECT_GT(lowest, 10 - 2 - 0.25 - 0.01);
  EXPECT_LT(lowest, 10 - 2 - 0.25 + 0.05);

  AcGiDisplayList tube;
  AcGiCapture capture(tube, kAcGiHideOrShadeCommand);
  // Called directly, so the list holds one straight tube without poles or sag.
  line->M_ViewToPoint(&capture.viewportDraw(), AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  ASSERT_EQ(tube.primitives.size(), 1u);
  const auto& shell = acgiShapeAs<AcGiShellPrimitive>(tube.primitives[0].shape);
  // Corners 0 to 3 go round the start and 4 to 7 round the end in the same order, so corner k lies
  // opposite k + 4.
  expectPoints(shell.vertices, {{0, 0.25, 0.25},
                                {0, -0.25, 0.25},
                                {0, -0.25, -0.25},
                                {0, 0.25, -0.25},
                                {10, 0.25, 0.25},
                                {10, -0.25, 0.25},
                                {10, -0.25, -0.25},
                                {10, 0.25, -0.25}});
  // Each face is a corner count followed by its indexes: 4, 0, 4, 5, 1 is the side between corners
  // 0 and 1. The last side goes from corner 3 back to 0, and no face closes the ends.
  EXPECT_EQ(shell.faceList, (std::vector<std::int32_t>{4, 0, 4, 5, 1, 4, 1, 5, 6, 2,
                                                       4, 2, 6, 7, 3, 4, 3, 7, 4, 0}));
  // Four faces of four edges need 16 entries.
  EXPECT_EQ(shell.edgeVisibility, std::vector<std::uint8_t>(16, 0));
}

TEST_F(PipeDrawing, CableRunsBelowGroundWithoutPoles) {
  auto line = lineThrough({{0, 0, 10}, {30, 0, 10}, {60, 0, 12}});
  // Underground, the height counts downwards from the ground: 10 - 1.5 = 8.5, and the first corner
  // lies half a side, 0.25, above that. Each span is one tube reaching its far pole, hence two
  // shells.
  line->setUnderflg(1);
  line->setPointHeght(1.5);
  const AcGiDisplayList list = drawn(*line, kAcGiHideOrShadeCommand);
  const auto shells = all<AcGiShellPrimitive>(list);
  ASSERT_EQ(shells.size(), 2u);
  const auto& first = acgiShapeAs<AcGiShellPrimitive>(shells[0]->shape);
  EXPECT_NEAR(first.vertices[0].z, 8.5 + 0.25, 1e-9);
  EXPECT_NEAR(first.vertices[4].x, 30, 1e-9);
}

// The 3D view as polyface meshes in the current space; nothing is built with a target.
TEST_F(PipeDrawing, ExplodingTheViewMakesMeshesOnlyWithoutATarget) {
  const AcDbObjectId id = drawing.add(lineThrough({{0, 0, 0}, {40, 0, 0}}).release());
  const std::size_t before = drawing.entityIds(drawing.db).size();
  {
    Opened<AcdbPxaxgPower> line(id, AcDb::kForRead);
    ASSERT_TRUE(line);
    AcDbVoidPtrArray target;
    line->M_Explode(&target);
    EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
    EXPECT_EQ(target.length(), 0);
    line->M_Explode(nullptr);
  }
  // The 21 meshes match the tubes of the hidden view: two poles and nineteen wire pieces.
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before + 21);
}

}  // namespace
