// Pergolas: the beams and crossbars of a straight piece, short pieces, single and double lines,
// and a chosen curve replaced.
#include <cmath>

#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/landscape/pergolas/pergola.h"
#include "text/landscape/pergolas/pergolas_commands.h"
#include "text/landscape/pergolas/pergolas_memory.h"

namespace {

// Reads back what a run of the command left in the drawing. Width and line mode are not passed in
// by the tests: they come from the remembered values, 2.0 and double lines at load, unless the
// script answers a keyword first.
class Pergolas : public landscapetest::LandscapeDrawing {
 protected:
  struct Drawn {
    std::vector<AcDbObjectId> beams;     // open polylines along the path
    std::vector<AcDbObjectId> caps;      // lines joining a double beam's ends
    std::vector<AcDbObjectId> crossbars; // closed polylines
  };
  // Sorts the drawn entities by type and closedness alone, and checks on the way that each lies on
  // the pergola layer. A curve left on another layer therefore fails any test that calls this.
  Drawn drawn() {
    Drawn d;
    const CString layer = M_GetLayerText(L"GN-FLW", 0);
    for (AcDbObjectId id : made()) {
      Opened<AcDbEntity> e(id, AcDb::kForRead);
      EXPECT_EQ(CString(e->layer()), layer);
      if (AcDbLine::cast(e.get())) d.caps.push_back(id);
      // Crossbars are closed in both modes, with four vertices or with two, while beam lines stay
      // open, so closedness is enough to tell them apart.
      if (const AcDbPolyline* p = AcDbPolyline::cast(e.get()))
        (p->isClosed() ? d.crossbars : d.beams).push_back(id);
    }
    return d;
  }
  // Copies the points out, so the callers can compare them after the polyline is no longer held.
  static std::vector<AcGePoint2d> vertices(AcDbObjectId id) {
    Opened<AcDbPolyline> p(id, AcDb::kForRead);
    std::vector<AcGePoint2d> v(p->numVerts());
    for (unsigned int i = 0; i < p->numVerts(); ++i) p->getPointAt(i, v[i]);
    return v;
  }
};

// A path of 10 at the remembered width 2, ended by Enter at the next-point prompt.
TEST_F(Pergolas, AStraightPieceOfTenHasDoubleBeamsAndSeventeenCrossbars) {
  ScriptedAnswers answers{L"0,0", L"10,0", L""};
  text::MkHuaJia();
  EXPECT_EQ(answers.remaining(), 0u);
  const Drawn d = drawn();
  ASSERT_EQ(d.beams.size(), 4u);
  std::vector<double> ys;
  for (AcDbObjectId beam : d.beams) {
    const std::vector<AcGePoint2d> v = vertices(beam);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_NEAR(v[0].y, v[1].y, 1e-9);
    ys.push_back(v[0].y);
  }
  std::sort(ys.begin(), ys.end());
  // The beam centres lie 0.4 · 2 = 0.8 from the path and a beam is 0.05 · 2 = 0.1 thick, so its
  // lines lie at 0.8 ± 0.05 on either side.
  const std::vector<double> expected{-0.85, -0.75, 0.75, 0.85};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(ys[i], expected[i], 1e-9);
  // Each double beam joined at both ends.
  EXPECT_EQ(d.caps.size(), 4u);
  // A cap spans one beam's thickness, 0.1, not the distance between the two beams.
  for (AcDbObjectId cap : d.caps) {
    Opened<AcDbLine> line(cap, AcDb::kForRead);
    EXPECT_NEAR(line->startPoint().distanceTo(line->endPoint()), 0.1, 1e-9);
  }
  // The margins of 0.1 · 2 leave 0.2 to 9.8 for the bars: 9.6 at a spacing of 0.3 · 2 = 0.6 makes
  // 16 gaps and so 17 bars.
  ASSERT_EQ(d.crossbars.size(), 17u);
  for (size_t i = 0; i < 17; ++i) {
    const std::vector<AcGePoint2d> v = vertices(d.crossbars[i]);
    ASSERT_EQ(v.size(), 4u);
    // The mean of the four corners is the bar's centre whichever corner comes first.
    const double x = (v[0].x + v[1].x + v[2].x + v[3].x) / 4;
    EXPECT_NEAR(x, 0.2 + 0.6 * i, 1e-6);
    EXPECT_NEAR(v[0].distanceTo(v[1]), 0.05, 1e-6);  // thickness
    EXPECT_NEAR(v[1].distanceTo(v[2]), 2, 1e-6);     // length
  }
}

TEST_F(Pergolas, CrossbarsStandAtTheMarginsAndEvenlyBetween) {
  const text::PergolaProportions p;
  struct Case {
    double length;
    std::vector<double> stations;
  };
  // At width 2 the margin is 0.2 and the target spacing 0.6. A length of 1.9 leaves 1.5 between
  // the margins, which becomes two gaps of 0.75 rather than three of 0.5. A length of 0.9 leaves
  // 0.5, less than one spacing, so only the first bar remains.
  const Case cases[] = {
      {10, {0.2, 0.8, 1.4, 2.0, 2.6, 3.2, 3.8, 4.4, 5.0, 5.6, 6.2, 6.8, 7.4, 8.0, 8.6, 9.2, 9.8}},
      {1.9, {0.2, 0.95, 1.7}},
      {0.9, {0.2}},
      {0.15, {0.2}},  // past the end: drawn as none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const std::vector<double> got = text::crossbarStations(c.length, 2, p);
    ASSERT_EQ(got.size(), c.stations.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.stations[i], 1e-9);
  }
}

// The same short lengths through the command: the station list still holds 0.2 for a path of 0.15,
// but no bar can be drawn there.
TEST_F(Pergolas, PiecesShorterThanOneGetOneCrossbarAndShorterThanTheMarginNone) {
  struct Case {
    const wchar_t* end;
    size_t crossbars;
  };
  for (const Case c : {Case{L"0.9,0", 1}, Case{L"0.15,0", 0}}) {
    SCOPED_TRACE(CString(c.end));
    // Without this the second case would also count the first one's crossbar.
    eraseAll();
    ScriptedAnswers answers{L"0,0", c.end, L""};
    text::MkHuaJia();
    EXPECT_EQ(drawn().crossbars.size(), c.crossbars);
    if (c.crossbars == 1) {
      const std::vector<AcGePoint2d> v = vertices(drawn().crossbars[0]);
      // Vertices 0 and 2 are opposite corners, so their midpoint is the bar's centre.
      EXPECT_NEAR((v[0].x + v[2].x) / 2, 0.2, 1e-6);
    }
  }
}

// S asks for the line mode and then returns to the first prompt, which is why the start point
// follows the 0 in the script.
TEST_F(Pergolas, SingleModeDrawsOneLineABeamAndTwoVertexCrossbars) {
  ScriptedAnswers answers{L"S", L"0", L"0,0", L"10,0", L""};
  text::MkHuaJia();
  EXPECT_EQ(answers.remaining(), 0u);
  const Drawn d = drawn();
  EXPECT_EQ(d.beams.size(), 2u);
  EXPECT_TRUE(d.caps.empty());
  ASSERT_EQ(d.crossbars.size(), 17u);
  const std::vector<AcGePoint2d> v = vertices(d.crossbars[0]);
  // A single-mode bar keeps the full pergola width of 2 as its length and has no thickness.
  ASSERT_EQ(v.size(), 2u);
  EXPECT_NEAR(v[0].distanceTo(v[1]), 2, 1e-9);
}

// Any mode other than 0 draws double lines, and the number is remembered as typed rather than
// reduced to 1.
TEST_F(Pergolas, LineModeFiveDrawsDoubleLinesAndIsOfferedNextTime) {
  ScriptedAnswers answers{L"S", L"5", L"0,0", L"10,0", L""};
  text::MkHuaJia();
  EXPECT_EQ(drawn().beams.size(), 4u);
  // Capturing starts after the first run, so the <5> looked for below can only come from the
  // second.
  CapturedOutput output;
  ScriptedAnswers next{L"S", L"*cancel*"};
  text::MkHuaJia();
  EXPECT_NE(output.text().find(L"\n选择[单线(0)/双线(1)]<5>:"), std::wstring::npos);
}

TEST_F(Pergolas, AChosenCurveIsReplacedByBeamsOfItsColourOnThePergolaLayer) {
  const AcDbObjectId chosen = addPolyline({{0, 50}, {10, 50}}, false);
  // The temporary ends with this statement, so the polyline is not still held for write when the
  // command picks it.
  Opened<AcDbEntity>(chosen, AcDb::kForWrite)->setColorIndex(1);
  ScriptedAnswers answers{L"O", L"5,50", L""};
  text::MkHuaJia();
  EXPECT_EQ(answers.remaining(), 0u);
  const Drawn d = drawn();  // every entity left lies on the pergola layer: the line is gone
  // The layer check in drawn() would miss a chosen curve that was merely moved to the pergola
  // layer; comparing ids does not.
  for (AcDbObjectId id : made()) EXPECT_NE(id, chosen);
  ASSERT_EQ(d.beams.size(), 4u);
  for (AcDbObjectId beam : d.beams)
    EXPECT_EQ(Opened<AcDbEntity>(beam, AcDb::kForRead)->colorIndex(), 1);
  EXPECT_EQ(d.crossbars.size(), 17u);
}

}  // namespace
