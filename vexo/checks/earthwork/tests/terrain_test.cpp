// Elevations from the terrain (autogetxz, autogetsj): the calculation area, the nodes near it and
// the texts written at them.
#include <cmath>
#include <string>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/checks/earthwork/calc_area.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"

namespace {

using earthworktest::Earthwork;
using vexo::EarthworkLayer;
using vexo::TfLayer;

AcGePoint2dArray outline(std::initializer_list<AcGePoint2d> corners) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : corners) points.append(p);
  return points;
}

// The second argument, 10, is the step to the eight neighbours. From (25, 25) they have x and y of
// 15, 25 or 35, so the nearest ones touch the outline at x = 15 or y = 15, and touching does not
// count as inside. From (20, 20) the step reaches (10, 10), which is well inside the L.
TEST(NearArea, TheEightNeighboursStrictlyInsideDecideNotTheNodeItself) {
  // An L: the notch at the upper right lies outside.
  const AcGePoint2dArray area =
      outline({{0, 0}, {40, 0}, {40, 15}, {15, 15}, {15, 40}, {0, 40}});
  struct Case {
    AcGePoint2d node;
    bool near;
    const char* why;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{20, 20}, true, "outside, in the notch: its lower-left neighbour lies inside"},
           {{30, 30}, false, "deep in the notch"},
           {{25, 25}, false, "its neighbours lie on the outline only"},
           {{10, 10}, true, "inside"},
           {{-10, -10}, false, "outside: its upper-right neighbour is a corner"},
           {{-5, 10}, true, "outside to the left: its right neighbour is inside"},
           {{-10, 10}, false, "its right neighbour lies on the outline"},
       })
    EXPECT_EQ(vexo::TfNearArea(c.node, 10, area), c.near) << c.why;
}

// A grid of 4 x 4 squares of 10 with its upper-left corner at (0, 40). The terrain is the plane
// z = 50 + x / 10, given by four elevation markers beyond the grid.
class Terrain : public Earthwork {
 protected:
  static constexpr double kSpacing = 10;
  // The base fixture is set up first, since the grid is saved into its drawing. A failed ASSERT
  // here keeps the test body from running without a grid.
  void SetUp() override {
    Earthwork::SetUp();
    ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 40, 0), kSpacing, 4, 4), 1);
  }
  // The plane rises along x only, so a node's expected height follows from its column: 50, 51, 52
  // and 53 at x = 0, 10, 20 and 30.
  static double plane(double x) { return 50 + x / 10; }
  // A marker is a polyline whose two vertices coincide. Its point is the sample's place and its
  // elevation property carries the height, because the vertices themselves are only 2D.
  void marker(double x, double y, double z) {
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, {x, y});
    line->addVertexAt(1, {x, y});
    line->setElevation(z);
    add(line, M_GetLayerText(L"DX-LSD", 1));
  }
  // Heights come from plane(), so linear interpolation between the markers gives back the same
  // plane at every node they enclose.
  void markers(std::initializer_list<AcGePoint2d> at) {
    for (const AcGePoint2d& p : at) marker(p.x, p.y, plane(p.x));
  }
  // The rectangle reaches from (-20, -40) to (80, 60) and encloses the whole grid. Its four
  // corners lie in one plane, with heights 48 and 58, so the surface is the same whichever
  // diagonal splits it into triangles.
  void wholeTerrain() { markers({{-20, 60}, {80, 60}, {80, -40}, {-20, -40}}); }
  // An elevation-mark block with its height in the attribute "标高".
  void markBlock(double x, double y, const wchar_t* height) {
    AcDbObjectId block;
    {
      Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
      // The block definition is made on the first call and found by name on later ones, so several
      // marks share it. It stays empty, as the height comes from the attribute and not from drawn
      // geometry.
      if (blocks->getAt(L"BG", block) != Acad::eOk) {
        auto* record = new AcDbBlockTableRecord;
        record->setName(L"BG");
        blocks->add(block, record);
        record->close();
      }
    }
    auto* reference = new AcDbBlockReference({x, y, 0}, block);
    reference->setDatabaseDefaults();
    reference->setLayer(M_GetLayerText(L"DM-BG", 1));
    ASSERT_TRUE(M_Append(reference));
    // The attribute belongs to this one reference, so marks sharing the definition can have
    // different heights. Both objects are still open after appending and are closed by hand, the
    // attribute first.
    auto* attribute = new AcDbAttribute({x, y, 0}, height, L"标高");
    reference->appendAttribute(attribute);
    attribute->close();
    reference->close();
  }
  // Takes over a new entity, appends it to the drawing and closes it. The defaults must come
  // before the layer, because setDatabaseDefaults puts the entity on the current layer and would
  // overwrite the one asked for.
  void add(AcDbEntity* entity, const CString& layer) {
    entity->setDatabaseDefaults();
    entity->setLayer(layer);
    ASSERT_TRUE(M_Append(entity));
    entity->close();
  }
  // Each vertex goes in at index numVerts(), that is at the end, so the outline keeps the order of
  // the list.
  void lightPolyline(std::initializer_list<AcGePoint2d> vertices, const CString& layer, bool closed) {
    auto* line = new AcDbPolyline;
    for (const AcGePoint2d& p : vertices) line->addVertexAt(line->numVerts(), p);
    line->setClosed(closed);
    add(line, layer);
  }
};

// Each answer of the area question, on a fresh drawing.
struct AreaCase {
  const char* what;
  std::vector<std::wstring> answers;
  bool redLine, openBoundary;
  // The expected number of texts: 16 for the 4 x 4 nodes left without the right column and bottom
  // row, 8 for the ring round one node, 0 when the command writes nothing.
  std::size_t texts;
  bool noRedLineMessage;
};

class AreaAnswers : public Terrain, public ::testing::WithParamInterface<AreaCase> {};

// The small area spans x 5 to 15 and y 25 to 35. The ring round (10, 30) covers x 0 to 20 and y 20
// to 40, which is clear of the right and bottom edges of the grid, so none of its 8 nodes is lost
// to the edge rule.
TEST_P(AreaAnswers, TakeTheirNodes) {
  const AreaCase& c = GetParam();
  const std::initializer_list<AcGePoint2d> smallArea = {{5, 35}, {15, 35}, {15, 25}, {5, 25}};
  wholeTerrain();
  if (c.redLine) lightPolyline(smallArea, M_GetLayerText(L"HX-YDJ", 1), true);
  // The open outline lacks its left side, from (5, 25) to (5, 35). The scripted pick at 10,35 hits
  // the middle of its top side.
  if (c.openBoundary) lightPolyline(smallArea, L"0", false);
  {
    // The scripted input must exist before the current input is fetched and filled. The check on
    // remaining() shows that the command asked for every answer listed, so a prompt that was
    // skipped fails the case.
    ScriptedAnswers scripted{};
    auto* queue = dynamic_cast<QueueInput*>(pxaCurrentInput());
    ASSERT_NE(queue, nullptr);
    for (const std::wstring& answer : c.answers) queue->push(answer);
    ASSERT_TRUE(pxaRunCommandLine(L"autogetxz"));
    EXPECT_EQ(scripted.remaining(), 0u);
  }
  EXPECT_TRUE(printed(L"选择计算区域[全部网格(0)/用地红线(1)/闭合多段线(2)]<1>:"));
  EXPECT_EQ(printed(L"没有找到有效的用地红线!"), c.noRedLineMessage);
  const auto written = texts(TfLayer(EarthworkLayer::kCurrent));
  ASSERT_EQ(written.size(), c.texts);
  for (const Text& t : written) {
    // Undoes the text offset to get back to the node: a text at (12.1, 28.5) belongs to node (10,
    // 30) and must read 51.00.
    const double x = t.x - 0.21 * kSpacing, y = t.y + 0.15 * kSpacing;
    CString expected;
    expected.Format(L"%.2f", plane(x));
    EXPECT_EQ(t.string, expected.GetString()) << x << "," << y;
    EXPECT_NEAR(t.height, 0.09 * kSpacing, 1e-12);
    EXPECT_LT(x, 40 - 1e-9);  // the right edge nodes are left out
    EXPECT_GT(y, 1e-9);       // and the bottom ones
    if (c.texts == 8) {
      EXPECT_FALSE(std::abs(x - 10) < 1e-9 && std::abs(y - 30) < 1e-9);
    }
  }
}

// Test names are built from the index, because the descriptions contain spaces and punctuation
// that GoogleTest does not accept in names.
INSTANTIATE_TEST_SUITE_P(
    Answers, AreaAnswers,
    ::testing::Values(
        AreaCase{"whole grid", {L"0"}, false, false, 16, false},
        // Only (10, 30) lies inside: its eight neighbours take part, not itself.
        AreaCase{"red line", {L"1"}, true, false, 8, false},
        AreaCase{"no red line: the grid", {L"1"}, false, false, 16, true},
        AreaCase{"Enter is 1, not remembered", {L""}, true, false, 8, false},
        AreaCase{"open polyline used as closed", {L"2", L"10,35"}, false, true, 8, false},
        AreaCase{"another number", {L"3"}, true, false, 0, false},
        AreaCase{"cancel", {L"*cancel*"}, true, false, 0, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The second run adds its texts and leaves the first sixteen alone. Both runs visit the nodes in
// the same order, so text i and text i + 16 belong to one node.
TEST_F(Terrain, RunningTwiceWritesEveryTextTwiceAtTheSamePoint) {
  wholeTerrain();
  ASSERT_TRUE(run(L"autogetxz", {L"0"}));
  ASSERT_TRUE(run(L"autogetxz", {L"0"}));
  const auto written = texts(TfLayer(EarthworkLayer::kCurrent));
  ASSERT_EQ(written.size(), 32u);
  for (std::size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(written[i].string, written[i + 16].string);
    EXPECT_DOUBLE_EQ(written[i].x, written[i + 16].x);
    EXPECT_DOUBLE_EQ(written[i].y, written[i + 16].y);
  }
}

// Samples over the triangle above the line y = x + 5 only: of the 16 nodes, the 6 below it lie
// outside the triangulation.
TEST_F(Terrain, NodesOutsideTheSamplesAreCountedPerKind) {
  // The long side runs from (-5, 0) to (40, 45). Rows y = 40, 30, 20 and 10 keep 4, 3, 2 and 1
  // nodes, 10 in all. Node coordinates are multiples of 10, so none lies on y = x + 5 and the
  // count does not hang on rounding.
  markers({{-5, 45}, {40, 45}, {-5, 0}});
  ASSERT_TRUE(run(L"autogetxz", {L"0"}));
  EXPECT_TRUE(printed(L"\n共计6个现状标高采集错误！其位置处于现状离散点覆盖范围之外"));
  const auto current = texts(TfLayer(EarthworkLayer::kCurrent));
  ASSERT_EQ(current.size(), 10u);
  // A current text lies 0.21 s right of and 0.15 s below its node.
  EXPECT_NEAR(current[0].x, 0 + 0.21 * kSpacing, 1e-12);
  // The first text belongs to the upper-left node (0, 40).
  EXPECT_NEAR(current[0].y, 40 - 0.15 * kSpacing, 1e-12);

  // The marks stand at the same three points, so the same 6 nodes fall outside. With equal heights
  // the design surface is level and the text 12.5 comes back as 12.50.
  for (const AcGePoint2d& p : {AcGePoint2d(-5, 45), AcGePoint2d(40, 45), AcGePoint2d(-5, 0)})
    markBlock(p.x, p.y, L"12.5");
  ASSERT_TRUE(run(L"autogetsj", {L"0"}));
  EXPECT_TRUE(printed(L"\n共计6个设计高程采集错误！其位置处于设计标高点覆盖范围之外"));
  const auto design = texts(TfLayer(EarthworkLayer::kDesign));
  ASSERT_EQ(design.size(), 10u);
  // A design text lies 0.21 s right of and 0.05 s above its node.
  EXPECT_EQ(design[0].string, L"12.50");
  EXPECT_NEAR(design[0].x, 0 + 0.21 * kSpacing, 1e-12);
  EXPECT_NEAR(design[0].y, 40 + 0.05 * kSpacing, 1e-12);
  EXPECT_NEAR(design[0].height, 0.09 * kSpacing, 1e-12);
}

// The drawing holds neither markers nor marks, so each command prints its own message. Finding no
// samples still counts as a completed run.
TEST_F(Terrain, NoSamplesOrNoGridWriteNothing) {
  ASSERT_TRUE(run(L"autogetxz", {L"0"}));
  EXPECT_TRUE(printed(L"\n请先生成高程点或等高线!"));
  ASSERT_TRUE(run(L"autogetsj", {L"0"}));
  EXPECT_TRUE(printed(L"\n没有找到标高块或设计等高线!"));
  EXPECT_TRUE(texts(TfLayer(EarthworkLayer::kCurrent)).empty());
  EXPECT_TRUE(texts(TfLayer(EarthworkLayer::kDesign)).empty());
}

}  // namespace
