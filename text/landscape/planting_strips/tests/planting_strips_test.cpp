// Hedges and gravel paths as the planner draws them: pieces by points and arcs, strips along
// chosen curves, the remembered width and pattern, and the wavy boundary's random bulges.
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/tests/landscape_drawing.h"
#include "text/landscape/planting_strips/hatched_pieces.h"
#include "text/landscape/planting_strips/planting_strips_commands.h"
#include "text/landscape/planting_strips/planting_strips_memory.h"

namespace {

// Reads hedges and gravel paths back as pairs of boundary and hatch. Widths and the pattern number
// are remembered between runs, so the order of runs within a test matters.
class PlantingStrips : public landscapetest::LandscapeDrawing {
 protected:
  struct Piece {
    unsigned int vertices = 0;
    std::vector<double> bulges;
    CString layer;
    CString pattern;
    double scale = 0;
  };
  // Every boundary drawn after the first `skipped` entities, with the hatch that follows it.
  std::vector<Piece> pieces(size_t skipped = 0) {
    // Relies on a boundary being added just before its hatch: a hatch is credited to the last
    // polyline found. Entities of other types are passed over.
    std::vector<Piece> found;
    const std::vector<AcDbObjectId> all = made();
    for (size_t i = skipped; i < all.size(); ++i) {
      const AcDbObjectId id = all[i];
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (const AcDbPolyline* p = AcDbPolyline::cast(entity.get())) {
        Piece piece;
        piece.vertices = p->numVerts();
        for (unsigned int i = 0; i < p->numVerts(); ++i) {
          double b = 0;
          p->getBulgeAt(i, b);
          piece.bulges.push_back(b);
        }
        piece.layer = p->layer();
        EXPECT_TRUE(p->isClosed());
        found.push_back(piece);
      } else if (const AcDbHatch* h = AcDbHatch::cast(entity.get())) {
        EXPECT_FALSE(found.empty());
        // EXPECT_FALSE reports but does not stop, so this keeps back() from being called on an
        // empty vector.
        if (found.empty()) continue;
        found.back().pattern = h->patternName();
        found.back().scale = h->patternScale();
        EXPECT_EQ(CString(h->layer()), found.back().layer);
        EXPECT_EQ(h->colorIndex(), 256);
      }
    }
    return found;
  }
};

// Checks the vertex count, scale and bulge range of wavy pieces; the bulges themselves are random
// and cannot be compared one by one.
TEST_F(PlantingStrips, AStraightHedgePieceWavesWithAVertexEveryQuarterWidth) {
  struct Case {
    const wchar_t* width;  // typed at W, empty: the width at load (2)
    double length, w;
  };
  // The case without a typed width must come first, since the later ones change the remembered
  // width it depends on.
  const Case cases[] = {{L"", 10, 2}, {L"0.5", 7, 0.5}, {L"3", 4.5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    eraseAll();
    CString end;
    end.Format(L"%g,0", c.length);
    if (*c.width) {
      ScriptedAnswers answers{L"W", c.width, L"0,0", end.GetString(), L""};
      text::mkLvLi();
      EXPECT_EQ(answers.remaining(), 0u);
    } else {
      ScriptedAnswers answers{L"0,0", end.GetString(), L""};
      text::mkLvLi();
      EXPECT_EQ(answers.remaining(), 0u);
    }
    const std::vector<Piece> drawn = pieces();
    ASSERT_EQ(drawn.size(), 1u);
    // The perimeter 2 · (length + w) divided by the step w / 4 is 8 · length / w + 8: 48, 120 and
    // 20 vertices for the three cases.
    EXPECT_EQ(drawn[0].vertices, static_cast<unsigned int>(8 * c.length / c.w + 8));
    EXPECT_EQ(drawn[0].layer, M_GetLayerText(L"GN-FEC", 0));
    EXPECT_EQ(drawn[0].pattern, L"PXA_PAT158");
    EXPECT_DOUBLE_EQ(drawn[0].scale, 2 * c.w);
    for (double b : drawn[0].bulges) {
      // Whole degrees from -180 to 179 give bulges from tan(-45°) = -1 to just under 1; the small
      // allowance covers rounding.
      EXPECT_GE(b, std::tan(-M_PI / 4) - 1e-12);
      EXPECT_LE(b, std::tan(179 * M_PI / 180 / 4) + 1e-12);
    }
  }
  // The last width typed outlives its run.
  EXPECT_DOUBLE_EQ(text::plantingStripsMemory().hedgeWidth, 3);
}

TEST_F(PlantingStrips, AGravelPieceKeepsFourVerticesAndThePatternOfItsNumber) {
  struct Case {
    const wchar_t* typed;
    int kept;
    const wchar_t* pattern;
    double factor;
  };
  // The last two rows are numbers outside the table: 7 is kept as 2 and -1 as 4, and the pattern
  // must follow the kept number.
  const Case cases[] = {
      {L"0", 0, L"PXA_PAT076", 0.75}, {L"1", 1, L"PXA_PAT225", 2}, {L"2", 2, L"PXA_PAT102", 2},
      {L"3", 3, L"PXA_PAT148", 3},    {L"4", 4, L"PXA_PAT201", 2}, {L"7", 2, L"PXA_PAT102", 2},
      {L"-1", 4, L"PXA_PAT201", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.typed));
    eraseAll();
    ScriptedAnswers answers{L"H", c.typed, L"0,0", L"10,0", L""};
    text::StoneRoad();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_EQ(text::plantingStripsMemory().gravelPattern, c.kept);
    const std::vector<Piece> drawn = pieces();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].vertices, 4u);
    // Compared exactly, because the bulges of a straight piece are set to 0 and cloned, not
    // calculated.
    EXPECT_EQ(drawn[0].bulges, std::vector<double>(4, 0.0));
    EXPECT_EQ(drawn[0].layer, M_GetLayerText(L"GN-STN", 0));
    EXPECT_EQ(drawn[0].pattern, c.pattern);
    // No width is typed here, so the width at load, 2, multiplies the factor: 1.5 for pattern 0
    // and 6 for pattern 3.
    EXPECT_DOUBLE_EQ(drawn[0].scale, 2 * c.factor);
  }
}

// One run draws three pieces, and A has to be typed again before the second arc. The picked arcs
// rise 10 over a half chord of 5 and 5 over a half chord of 10, so their own bulges are 2 and 0.5:
// one more than a half circle, one less.
TEST_F(PlantingStrips, AnArcPieceBulgesOutsideWithTheArcAndInsideAgainstIt) {
  // A straight piece, then two arcs turning counterclockwise: through (20,5) to (10,10) and
  // through (0,15) to (-10,10).
  ScriptedAnswers answers{L"0,0", L"10,0", L"A", L"20,5", L"10,10", L"A", L"0,15", L"-10,10", L""};
  text::StoneRoad();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::vector<Piece> drawn = pieces();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].bulges, std::vector<double>(4, 0.0));
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    ASSERT_EQ(drawn[i].vertices, 4u);
    EXPECT_GT(drawn[i].bulges[0], 0);  // both arcs turn counterclockwise
    // Both long sides sweep the same angle about one centre, but the outline runs along the second
    // in the opposite direction, so its bulge has the same size and the other sign.
    EXPECT_NEAR(drawn[i].bulges[2], -drawn[i].bulges[0], 1e-12);
    EXPECT_EQ(drawn[i].bulges[1], 0);
    EXPECT_EQ(drawn[i].bulges[3], 0);
  }
}

// Covers three kinds of curve in one selection. The Enter after ALL closes the selection, and with
// all answers used up the command must have ended without asking for a point.
TEST_F(PlantingStrips, OnALineAnArcAndAPolylineStripsFollowEachCurveAndTheCommandEnds) {
  addEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  addEntity(new AcDbArc(AcGePoint3d(0, 50, 0), 10, 0, M_PI));
  addPolyline({{0, 100}, {10, 100}, {10, 110}}, false);
  // Counted before the run so that the chosen curves can be skipped below. The chosen polyline is
  // open and would otherwise fail the closedness check in pieces().
  const size_t curves = made().size();
  ScriptedAnswers answers{L"O", L"ALL", L""};
  text::StoneRoad();
  EXPECT_EQ(answers.remaining(), 0u);
  // The chosen curves stay; after them the three strips, each hatched.
  EXPECT_EQ(made().size(), curves + 6);
  const std::vector<Piece> drawn = pieces(curves);
  ASSERT_EQ(drawn.size(), 3u);
  // The line of 10 at width 2: 20 points along each side, a step of 0.5.
  EXPECT_EQ(drawn[0].vertices, 40u);
  // The pattern number is not typed, so row 0, the one remembered at load, applies to all three
  // strips.
  for (const Piece& piece : drawn) EXPECT_EQ(piece.pattern, L"PXA_PAT076");
}

TEST_F(PlantingStrips, ACurveShorterThanAStepOnOneSideGivesPointsOfTheOtherSideOnly) {
  // A quarter arc of radius 1.1 at width 2: the inner side (radius 0.1) is shorter than the
  // step 0.5, the outer side (radius 2.1, 3.30 long) holds six steps.
  AcDbArc arc(AcGePoint3d(0, 0, 0), 1.1, 0, M_PI / 2);
  // The inner side is 0.1 · π / 2, about 0.16 long, and adds nothing; the outer one is cut to 6
  // whole steps of about 0.55. The outline is then six points of a single side and not an empty
  // array.
  const AcGePoint2dArray outline = text::stripOutline(arc, 2, 0.5);
  ASSERT_EQ(outline.length(), 6);
  for (const AcGePoint2d& p : outline) EXPECT_NEAR(p.distanceTo(AcGePoint2d(0, 0)), 2.1, 1e-9);
}

TEST_F(PlantingStrips, WidthAndPatternAreAskedAtTheFirstPromptOnlyAndHoldForTheNextRun) {
  CapturedOutput output;
  // W and H are each followed by the first prompt again, so the start point comes only after both.
  // Enter at the arc's second point then leaves a start without any piece.
  ScriptedAnswers answers{L"W", L"1.5", L"H", L"3", L"0,0", L"A", L""};
  text::StoneRoad();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::wstring first = L"\n指定起点或[碎石路宽度(W)/填充图案(H)/选曲线生成(O)]:";
  const std::wstring& text = output.text();
  // Each search starts just past the previous match, so three separate showings of the first
  // prompt are needed: at the start, after W and after H.
  const size_t a = text.find(first);
  const size_t b = text.find(first, a + 1);
  const size_t c = text.find(first, b + 1);
  EXPECT_NE(c, std::wstring::npos) << "the first prompt comes again after W and after H";
  EXPECT_NE(text.find(L"\n输入碎石路宽度<2.00>:"), std::wstring::npos);
  // Searched from the third showing on, which proves that the next-point prompt comes only after
  // the start point was asked for the last time.
  EXPECT_NE(text.find(L"\n指定下一点或[圆弧(A)]:", c), std::wstring::npos);
  // A at a later prompt asks the arc's second point; Enter there ends the command.
  EXPECT_NE(text.find(L"\n第二点:"), std::wstring::npos);
  EXPECT_TRUE(made().empty());
  EXPECT_DOUBLE_EQ(text::plantingStripsMemory().gravelWidth, 1.5);
  EXPECT_EQ(text::plantingStripsMemory().gravelPattern, 3);
}

TEST_F(PlantingStrips, ANegativeWidthIsRefusedAndEndsTheCommand) {
  CapturedOutput output;
  ScriptedAnswers answers{L"W", L"-1", L"0,0"};
  text::mkLvLi();
  // The start point is left unread: the refused width ended the command instead of asking again.
  EXPECT_EQ(answers.remaining(), 1u);
  EXPECT_NE(output.text().find(L"\n数值须大于零!"), std::wstring::npos);
  // A refused value must not reach the memory, even though the prompt writes to it directly.
  EXPECT_DOUBLE_EQ(text::plantingStripsMemory().hedgeWidth, 2);
}

TEST(WavyBulges, WholeDegreesFromMinus180To179AlikeForOneSeed) {
  // The C++ standard fixes the sequence of minstd_rand for a given seed, so these 2000 values are
  // the same on every run and the exact ends of the range can be expected below.
  const std::vector<double> a = text::wavyBulges(2000, 42);
  ASSERT_EQ(a.size(), 2000u);
  double lowest = 1, highest = -1;
  for (double b : a) {
    // Undoes tan(φ / 4): a bulge of -1 gives -45° · 4 = -180°.
    const double degrees = std::atan(b) * 4 * 180 / M_PI;
    EXPECT_NEAR(degrees, std::round(degrees), 1e-9);
    lowest = std::min(lowest, degrees);
    highest = std::max(highest, degrees);
  }
  EXPECT_NEAR(lowest, -180, 1e-9);
  EXPECT_NEAR(highest, 179, 1e-9);
  EXPECT_EQ(text::wavyBulges(2000, 42), a);
  EXPECT_NE(text::wavyBulges(2000, 43), a);
}

}  // namespace
