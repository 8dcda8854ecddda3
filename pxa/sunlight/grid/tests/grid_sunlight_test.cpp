// The sunlight grid of a rectangle, the cutting of shadow edges and the side rule of the lines of
// equal sunlight.
#include <gtest/gtest.h>

#include "host/base/clock.h"
#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "pxa/sunlight/casters/tests/sunlight_drawing.h"
#include "pxa/sunlight/grid/equal_sun_lines.h"
#include "pxa/sunlight/grid/grid_sunlight.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

// A 10 by 6 rectangle at spacing 2 has floor(10 / 2) = 5 columns and floor(6 / 2) = 3 rows, so 15
// points; a width of 1.5 holds no whole spacing and gives an empty list.
TEST(GridPoints, TheRightAndTopEdgesAreNotSampled) {
  const struct {
    AcGePoint3d a, b;
    size_t count;
  } cases[] = {
      {{0, 0, 0}, {10, 6, 0}, 15},
      {{10, 6, 0}, {0, 0, 0}, 15},  // corners in any order
      {{0, 0, 0}, {1.5, 6, 0}, 0},  // narrower than the spacing
  };
  for (const auto& c : cases) {
    const std::vector<AcGePoint3d> points = GridPoints(c.a, c.b, 2, 0.8);
    EXPECT_EQ(points.size(), c.count);
    for (const AcGePoint3d& p : points) {
      EXPECT_LT(p.x, 10);
      EXPECT_LT(p.y, 6);
      EXPECT_EQ(p.z, 0.8);
    }
  }
  const std::vector<AcGePoint3d> points = GridPoints({0, 0, 0}, {10, 6, 0}, 2, 0);
  EXPECT_EQ(points[1], AcGePoint3d(0, 2, 0)) << "columns outside, rows inside";
  // The last column stands at 4 * 2 = 8 and the last row at 2 * 2 = 4, one spacing short of the
  // far corner.
  EXPECT_EQ(points.back(), AcGePoint3d(8, 4, 0));
}

// The horizontal edge is crossed at x = 5, 5.005 and 8. The second crossing lies 0.005 from the
// first and is dropped, which leaves two cuts and three pieces; each upright edge is crossed once
// and gives two.
TEST(CutEdges, CrossingsCloserThanAHundredthCutOnce) {
  SunEdges edges;
  const AcGePoint3d ends[][2] = {
      {{0, 0, 0}, {10, 0, 0}}, {{5, -1, 0}, {5, 1, 0}}, {{5.005, -1, 0}, {5.005, 1, 0}},
      {{8, -1, 0}, {8, 1, 0}}};
  for (const auto& e : ends) {
    edges.starts.push_back(e[0]);
    edges.ends.push_back(e[1]);
  }
  SunEdges pieces;
  ASSERT_TRUE(CutEdges(edges, pieces, [](int, int) { return true; }));
  ASSERT_EQ(pieces.starts.size(), 3u + 2 + 2 + 2);
  EXPECT_EQ(pieces.starts[0], AcGePoint3d(0, 0, 0));
  EXPECT_EQ(pieces.ends[0], AcGePoint3d(5, 0, 0));
  EXPECT_EQ(pieces.ends[1], AcGePoint3d(8, 0, 0));
  EXPECT_EQ(pieces.ends[2], AcGePoint3d(10, 0, 0));
  SunEdges none;
  // The callback refuses edge 2, the third, so the cutting ends unfinished with false.
  EXPECT_FALSE(CutEdges(edges, none, [](int i, int) { return i < 2; })) << "Esc abandons";
}

// The threshold must be above one side and may equal the other: with 60 and 120 minutes, 120
// separates them, 60 does not because it is not above 60, and 121 exceeds both.
TEST(SidesDiffer, AtMostTheSunnierSideAboveTheShadier) {
  const struct {
    double left, right, threshold;
    bool drawn;
  } cases[] = {
      {60, 120, 120, true},  // equal to the sunnier side
      {60, 120, 60, false},  // equal to the shadier side
      {120, 60, 120, true},
      {120, 60, 90, true},
      {60, 60, 60, false},
      {60, 120, 121, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SidesDiffer(c.left, c.right, c.threshold), c.drawn)
        << c.left << " " << c.right << " " << c.threshold;
}

class AreaSunlight : public SunlightDrawing {
 protected:
  AreaSunlight() { building(20, 0, 10, 10, 20); }
  // A negative colour counts every entity of the type on the layer; otherwise each one whose
  // colour index matches adds one.
  template <class Entity>
  int count(const wchar_t* layer, int colour = -1) {
    int found = 0;
    for (AcDbObjectId id : on<Entity>(layer))
      found += colour < 0 || Opened<Entity>(id, AcDb::kForRead)->colorIndex() == colour;
    return found;
  }
};

// The first run leaves 15 texts, and the count must stay there: a width of 1 at spacing 2 gives no
// point, and a spacing of 0 ends the operation before the buildings are asked, so that script has
// no answer for them.
TEST_F(AreaSunlight, GridLabels) {
  run(&GridSunlight, {L"0,0", L"10,6", L"2", L""});
  EXPECT_EQ(count<AcDbText>(L"RZ-日照分析"), 15);
  run(&GridSunlight, {L"0,0", L"1,6", L"2", L""});  // the buildings asked, no point
  EXPECT_EQ(count<AcDbText>(L"RZ-日照分析"), 15);
  run(&GridSunlight, {L"0,0", L"10,6", L"0"});
  EXPECT_EQ(count<AcDbText>(L"RZ-日照分析"), 15);
}

TEST_F(AreaSunlight, EqualSunlightLinesLeaveNoRegion) {
  panel().m_step = 60;
  const struct {
    const wchar_t* minutes;
    bool lines;
  } cases[] = {{L"120", true}, {L"0", true}, {L"100000", false}};
  for (const auto& c : cases) {
    // Lines of earlier cases stay in the drawing, so only the growth is tested.
    const int before = count<AcDbLine>(L"0", 1);
    run(&EqualSunLines, {c.minutes, L""});
    EXPECT_EQ(count<AcDbRegion>(L"RZ-日照分析"), 0) << wideToUtf8(c.minutes);
    EXPECT_EQ(count<AcDbLine>(L"0", 1) > before, c.lines) << wideToUtf8(c.minutes);
  }
}

TEST_F(AreaSunlight, AThresholdOfNoMinutesIsOne) {
  panel().m_step = 360;  // 9:00 and 15:00: ground shaded at one of them has 0 minutes
  SunCasterPoints points;
  SunCasters casters;
  {
    ScriptedAnswers all{L""};
    ASSERT_TRUE(SelectSunCasters(points, casters));
  }
  auto drawnAt = [&](int minutes) {
    const int before = count<AcDbLine>(L"0", 1);
    EqualSunLinesOf(panel(), points, casters, minutes, [](int, int) { return true; });
    return count<AcDbLine>(L"0", 1) - before;
  };
  // Ground at 0 minutes beside ground at 360 is separated by a threshold of 1 but not by 0, which
  // is above neither side, so the two counts can differ.
  const int literalZero = drawnAt(0), one = drawnAt(1);
  ASSERT_NE(literalZero, one) << "the case must tell 0 from 1";
  const int before = count<AcDbLine>(L"0", 1);
  run(&EqualSunLines, {L"0", L""});
  EXPECT_EQ(count<AcDbLine>(L"0", 1) - before, one);
}

}  // namespace
}  // namespace pxa
