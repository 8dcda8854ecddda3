// Curve elements, chainage texts and marks, and the two commands on small drawings.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/module_state.h"
#include "text/tools/road_curves/road_curves_commands.h"
#include "text/tools/road_curves/road_marks.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(RoadMarks, CurveElementsOfAQuarterCircle) {
  // The second argument is half the central angle, so pi / 4 stands for 90°. Then T = 100 · tan
  // 45° = 100, L = 100 · pi / 2 = 157.08 and E = 100 · (1 / cos 45° - 1) = 41.42.
  const text::CurveElements e = text::curveElements(100, kPi / 4);
  // Only the beginning is compared, because minutes and seconds follow the degrees.
  EXPECT_EQ(e.I.Left(5), L"I=90°");
  EXPECT_EQ(e.T, L"T=100.00");
  EXPECT_EQ(e.R, L"R=100.00");
  EXPECT_EQ(e.L, L"L=157.08");
  EXPECT_EQ(e.E, L"E=41.42");
}

TEST(RoadMarks, ChainageTextsKeepThreeDigitsOrTwoDecimals) {
  struct Case {
    double chainage;
    const wchar_t* text;
  };
  // A whole rest is padded to three digits, so 20 becomes 020; a fractional one gets two decimals
  // and no padding, so 20.5 becomes 20.50.
  for (const Case& c : {Case{1250, L"1+250"}, Case{20, L"0+020"}, Case{1250.5, L"1+250.50"},
                        Case{20.5, L"0+20.50"}, Case{0, L"0+000"}, Case{15.5, L"0+15.50"}})
    EXPECT_EQ(text::chainageText(c.chainage), c.text) << c.chainage;
}

TEST(RoadMarks, ASegmentIsMarkedAtItsEndsAndEachMultipleBetween) {
  struct Case {
    const char* name;
    double length, c0;
    std::vector<double> chainages;
  };
  // The interval is 20 in all cases. Starting at 15.5 over 30 units, the marks are the start, 20,
  // 40 and the end at 45.5. In the last case the end, 60, is itself a multiple and must appear
  // only once.
  const Case cases[] = {
      {"from 0", 50, 0, {0, 20, 40, 50}},
      {"the next segment", 30, 50, {50, 60, 80}},
      {"a start between multiples", 30, 15.5, {15.5, 20, 40, 45.5}},
      {"an end on a multiple", 20, 40, {40, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double c1 = 0;
    const std::vector<text::ChainageMark> marks =
        text::straightSegmentMarks({0, 0, 0}, {0, c.length, 0}, c.c0, 20, c1);
    EXPECT_DOUBLE_EQ(c1, c.c0 + c.length);
    // An assertion that stops the test, since the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(marks.size(), c.chainages.size());
    for (size_t i = 0; i < marks.size(); ++i) {
      EXPECT_DOUBLE_EQ(marks[i].chainage, c.chainages[i]);
      // The segment runs up the Y axis from the origin, so the y of a mark is its distance from
      // the start, that is its chainage less c0.
      EXPECT_NEAR(marks[i].at.y, c.chainages[i] - c.c0, 1e-9);
    }
  }
}

class RoadCurves : public ::testing::Test {
 protected:
  TestDrawing drawing;
  CapturedOutput out;

  void SetUp() override {
    // System variables and module state are reset before a test, so that a height or layer left by
    // an earlier command cannot change the results.
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }
  std::vector<AcDbObjectId> made() { return texttest::modelSpaceEntities(drawing.db); }
  // Scripted answers pick an entity by its handle, which makes the tests independent of pick
  // positions on the screen.
  CString handleOf(AcDbObjectId id) {
    wchar_t text[32];
    id.handle().getIntoAsciiBuffer(text, 32);
    return text;
  }
  std::vector<CString> texts() {
    std::vector<CString> strings;
    for (AcDbObjectId id : made()) {
      // Opening as AcDbText yields nothing for other classes, so ticks, circles and leaders drop
      // out and only the strings remain, in model space order.
      Opened<AcDbText> text(id, AcDb::kForRead);
      if (text) strings.push_back(text->textStringConst());
    }
    return strings;
  }
};

TEST_F(RoadCurves, AnArcAcrossZeroIsLabelledAndTheElementsPrintedAfterACancelledDrag) {
  // From 350° to 10° the sweep is 20° and the length 100 · 20 · pi / 180 = 34.91. Without the
  // correction for crossing zero the angle would be negative.
  auto* arc = new AcDbArc(AcGePoint3d(0, 0, 0), 100, 350 * kPi / 180, 10 * kPi / 180);
  AcDbObjectId id;
  ASSERT_TRUE(M_Append(arc, id));
  arc->close();
  const std::wstring handle = handleOf(id).GetString();
  // The answers are the pick, the cancelled drag and an empty pick that ends the command.
  ScriptedAnswers answers{handle, L"*cancel*", L""};
  text::dimrdprm();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(made().size(), 1u) << "the label is erased with the drag";
  EXPECT_NE(out.text().find(L"\nI=20°"), std::wstring::npos) << out.text();
  EXPECT_NE(out.text().find(L"; R=100.00; L=34.91;"), std::wstring::npos) << out.text();
}

TEST_F(RoadCurves, APolylineIsLabelledOnlyWhenItsFirstSegmentIsAnArc) {
  auto* bent = new AcDbPolyline;
  bent->addVertexAt(0, AcGePoint2d(0, 0), 1);  // a half circle of radius 5
  bent->addVertexAt(1, AcGePoint2d(10, 0));
  bent->addVertexAt(2, AcGePoint2d(20, 0));
  auto* straight = new AcDbPolyline;
  straight->addVertexAt(0, AcGePoint2d(0, 50));
  // The bulge belongs to the second segment, so this polyline has an arc but does not begin with
  // one.
  straight->addVertexAt(1, AcGePoint2d(10, 50), 1);
  straight->addVertexAt(2, AcGePoint2d(20, 50));
  AcDbObjectId bentId, straightId;
  ASSERT_TRUE(M_Append(bent, bentId));
  bent->close();
  ASSERT_TRUE(M_Append(straight, straightId));
  straight->close();
  // The straight start is picked first: it takes no drag point, so the command must ask again at
  // once and use "100,100" for the second polyline.
  ScriptedAnswers answers{handleOf(straightId).GetString(), handleOf(bentId).GetString(),
                          L"100,100", L""};
  text::dimrdprm();
  EXPECT_EQ(answers.remaining(), 0u);
  const std::vector<CString> labels = texts();
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0], L"R=5.00");
  EXPECT_EQ(labels[1], L"T=0.00") << "a half circle has no tangent length";
  EXPECT_EQ(labels[2].Left(6), L"I=180°");
  // Half a circle of radius 5 is 5 · pi = 15.71 long.
  EXPECT_EQ(labels[3], L"L=15.71");
  EXPECT_EQ(labels[4], L"E=0.00");
  EXPECT_EQ(made().size(), 2u + 5 + 1 + 1) << "five texts, the circle and the leader";
}

TEST_F(RoadCurves, ChainagesAlongTwoSegmentsAndAPickedArcSegmentSkipped) {
  // Height, interval, start chainage and first point come first; then a next point and an empty
  // arc pick for each segment, and an empty point to finish. The route runs from 15.5 to 45.5 and
  // on to 65.5, so the shared point is marked by both segments.
  ScriptedAnswers answers{L"2", L"20", L"15.5", L"0,0", L"0,30", L"", L"0,50", L"", L""};
  text::dlpm();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(texts(), (std::vector<CString>{L"0+15.50", L"0+020", L"0+040", L"0+45.50", L"0+45.50",
                                           L"0+060", L"0+65.50"}));
  // The height typed at the first prompt stays in the drawing as its text size.
  EXPECT_DOUBLE_EQ(drawing.db.textsize(), 2);
}

TEST_F(RoadCurves, ASegmentPickedAsAnArcIsNeitherMarkedNorCounted) {
  auto* arc = new AcDbArc(AcGePoint3d(0, 40, 0), 10, 0, kPi);
  AcDbObjectId id;
  ASSERT_TRUE(M_Append(arc, id));
  arc->close();
  // The first segment is answered with the arc's handle, so its 30 units are not added. The second
  // runs 20 units from 0,30 to 0,50 and therefore goes from chainage 0 to 20.
  ScriptedAnswers answers{L"2",  L"20", L"0", L"0,0", L"0,30", handleOf(id).GetString(),
                          L"0,50", L"", L""};
  text::dlpm();
  EXPECT_EQ(answers.remaining(), 0u);
  // The second segment starts the route at chainage 0 and ends on a multiple: one mark there.
  EXPECT_EQ(texts(), (std::vector<CString>{L"0+000", L"0+020"}));
}

}  // namespace
