// Slope labels: where they stand and what they say, rdpodu between picked marks, allrdpodu
// between junctions, the rewrite after chgdimhgt, ChgPoduDim's scaling and prefixes, DimPodu.
#include <gtest/gtest.h>
#include <numbers>

#include "host/db/blockreference.h"
#include "host/db/text.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/slopes/slope_labels.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/road/widths/tests/widths_fixture.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace widthtest;
using std::numbers::pi;

// A label text as the tests compare it.
struct Label {
  std::wstring text;
  AcGePoint3d at;
  double rotation, height;
  // Filled from Id1 to Id5 in that order: in the tests Id1 and Id2 hold the handles of the two
  // marks, Id3 the length text and Id5 the slope text. The tests expect (none) where a label
  // carries no such value.
  std::wstring id1, id2, id3, id4, id5;
};

TEST(SlopePlaces, TextsReadFromLeftToRightBelowTheLineAndTheAnchorGoesTowardsTheSecond) {
  struct Case {
    AcGePoint3d p1, p2, anchor;
    double angle;
  };
  // The anchor stands seven tenths of the way from p1 to p2, so going from x = 100 to x = 0 it
  // lands at 100 - 70 = 30. Both horizontal directions read at angle 0, while the vertical ones
  // keep their own direction, pi / 2 going up and 3 * pi / 2 going down.
  const Case cases[] = {
      {{0, 0, 0}, {100, 0, 0}, {70, 0, 0}, 0},
      {{100, 0, 0}, {0, 0, 0}, {30, 0, 0}, 0},
      {{0, 0, 0}, {0, 100, 0}, {0, 70, 0}, pi / 2},
      {{0, 100, 0}, {0, 0, 0}, {0, 30, 0}, 3 * pi / 2},
  };
  for (const Case& c : cases) {
    const object::SlopePlace place = object::slopePlace(c.p1, c.p2, 0.7);
    EXPECT_NEAR(place.anchor.distanceTo(c.anchor), 0, 1e-9);
    EXPECT_NEAR(place.angle, c.angle, 1e-12);
    const AcGePoint3d below = place.below(0.5, 2);  // one unit to the right of the reading line
    // The offset (sin, -cos) is (0, -1) at angle 0 and (1, 0) at pi / 2.
    EXPECT_NEAR(below.distanceTo(c.anchor + AcGeVector3d(std::sin(c.angle), -std::cos(c.angle), 0)),
                0, 1e-9);
  }
}

TEST(SlopePlaces, EachModeWritesItsTexts) {
  // The slope is (100 - 98.5) / 75 = 2.00%. Modes 0 and 2 give one text, modes 1 and 3 give two
  // with the slope first, and 7, outside that range, gives the same text as 0.
  const std::pair<int, std::vector<std::wstring>> cases[] = {
      {0, {L"75.00 2.00%"}},         {1, {L"2.00%", L"75.00"}}, {2, {L"L=75.00 i=2.00%"}},
      {3, {L"i=2.00%", L"L=75.00"}}, {7, {L"75.00 2.00%"}},
  };
  for (const auto& [mode, texts] : cases) {
    std::vector<std::wstring> got;
    for (const CString& t : object::slopeTexts(mode, 75, object::slopeOf(98.5, 100, 75)))
      got.push_back(t.GetString());
    EXPECT_EQ(got, texts) << mode;
  }
}

class Slopes : public Annotated {
 protected:
  Slopes() {
    installLibrary();
    // With a text height of 2 the arrow stands at y = -2 in the tests below, and doubling the
    // labels has to give a height of 4.
    M_SetXrecord(L"字体高度", L"2");
  }
  AcDbObjectId mark(const AcGePoint3d& at, double value, int decimals = 2) {
    object::M_InsertElevMark(M_GetLayerText(L"DM-BG", 1), at, value, 2, decimals, 1);
    // Relies on the layer listing the newest entity last.
    return onLayer(M_GetLayerText(L"DM-BG", 0)).back();
  }
  // Keeps the order in which the layer lists its entities; the tests index into the result, so the
  // slope text has to be written before the length text.
  static std::vector<Label> labels() {
    std::vector<Label> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"DM-POD", 0))) {
      Opened<AcDbText> text(id, AcDb::kForRead);
      // The arrows share this layer but do not open as text.
      if (!text) continue;
      // The alignment point is compared because the insertion point of justified text shifts with
      // the width of its wording.
      found.push_back({text->textStringConst(), text->alignmentPoint(), text->rotation(),
                       text->height(), xdataOf(id, L"Id1"), xdataOf(id, L"Id2"),
                       xdataOf(id, L"Id3"), xdataOf(id, L"Id4"), xdataOf(id, L"Id5")});
    }
    return found;
  }
  // Gives ids only, so a test opens the block itself and decides how long it stays open.
  static std::vector<AcDbObjectId> arrows() {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"DM-POD", 0)))
      if (Opened<AcDbBlockReference>(id, AcDb::kForRead)) found.push_back(id);
    return found;
  }
};

TEST_F(Slopes, RdpoduPickedRightToLeftLabelsBelowTheLineWithTheArrowDownhill) {
  const AcDbObjectId high = mark({100, 0, 0}, 100);
  const AcDbObjectId low = mark({0, 0, 0}, 98.5);
  // The entered length of 75 replaces the 100 between the marks in the slope: 1.5 / 75 = 2.00%,
  // where the drawn distance would give 1.50%.
  run(&object::rdpodu, {handleOf(high), handleOf(low), L"75", L"", L""});
  const std::vector<Label> got = labels();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, L"2.00%");
  EXPECT_EQ(got[1].text, L"75.00");
  for (const Label& l : got) {
    EXPECT_NEAR(l.rotation, 0, 1e-12);
    EXPECT_LT(l.at.y, 0) << "below the line";
    // The place still follows the drawn distance: seven tenths of the way from x = 100 to x = 0.
    EXPECT_NEAR(l.at.x, 30, 1e-9);
    EXPECT_EQ(l.id1, handleOf(high));
    EXPECT_EQ(l.id2, handleOf(low));
    EXPECT_EQ(l.id3, L"75.00");
    EXPECT_EQ(l.id4, L"1");
  }
  // The slope text alone carries Id5; the length text has its value in Id3 already.
  EXPECT_EQ(got[0].id5, L"2.00");
  EXPECT_EQ(got[1].id5, L"(none)");
  ASSERT_EQ(arrows().size(), 1u);
  Opened<AcDbBlockReference> arrow(arrows()[0], AcDb::kForRead);
  // The texts stay at rotation 0 to be readable, but the arrow has to point from the first mark to
  // the second, here towards negative x.
  EXPECT_NEAR(arrow->rotation(), pi, 1e-12) << "from the 100.00 mark to the 98.50 mark";
  EXPECT_NEAR(arrow->position().distanceTo({30, -2, 0}), 0, 1e-9);
}

TEST_F(Slopes, AllrdpoduLabelsStretchesBetweenMarkedJunctionsLongerThanTen) {
  road({0, 0, 0}, {600, 0, 0});
  for (double x : {100.0, 400.0, 408.0}) road({x, -100, 0}, {x, 100, 0});
  mark({100, 0, 0}, 10);
  mark({400, 0, 0}, 4);
  // The stretch from 100 to 400 falls from 10 to 4, so 6 / 300 = 2.00%. The one from 400 to 408 is
  // only 8 long and adds no label.
  run(&object::allrdpodu, {L""});
  std::vector<std::wstring> texts;
  for (const Label& l : labels()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"i=2.00%", L"L=300.00"}));
}

TEST_F(Slopes, AllrdpoduLeavesLinesWhoseJunctionsAreTheirEndsAndJunctionsOfTwoMarks) {
  road({0, 0, 0}, {300, 0, 0});  // crossed only at its two ends
  road({0, -100, 0}, {0, 100, 0});
  road({300, -100, 0}, {300, 100, 0});
  mark({0, 0, 0}, 10);
  mark({300, 0, 0}, 4);
  road({0, 400, 0}, {600, 400, 0});  // two marks at its first junction
  road({100, 300, 0}, {100, 500, 0});
  road({400, 300, 0}, {400, 500, 0});
  mark({100, 400, 0}, 9);
  // Three units from the mark at x = 100, so both count for that junction and its height is
  // ambiguous; the stretch of 300 stays without a label.
  mark({103, 400, 0}, 9);
  mark({400, 400, 0}, 6);
  run(&object::allrdpodu, {L""});
  EXPECT_TRUE(labels().empty());
  EXPECT_TRUE(arrows().empty());
}

TEST_F(Slopes, AChangedMarkRewritesOnlyItsOwnLabelsAndKeepsItsDecimals) {
  const AcDbObjectId a = mark({0, 0, 0}, 10, 3), b = mark({100, 0, 0}, 8);
  const AcDbObjectId c = mark({0, 300, 0}, 10), d = mark({100, 300, 0}, 8);
  // T leads to the mode question and 2 picks the one-line form, which then holds for the second
  // pair as well.
  run(&object::rdpodu,
      {handleOf(a), handleOf(b), L"T", L"2", L"", handleOf(c), handleOf(d), L"", L"", L""});
  run(&object::chgdimhgt, {L"P", L"1", handleOf(a), L"12.5", L""});
  AcGePoint3d at;
  CString text, handle;
  object::M_ElevMarkText(a, L"", at, text, handle, 0);
  EXPECT_EQ(std::wstring(text.GetString()), L"12.500") << "three decimals kept";
  std::vector<std::wstring> texts;
  for (const Label& l : labels()) texts.push_back(l.text);
  // The changed pair becomes (12.5 - 8) / 100 = 4.50%; the other pair keeps (10 - 8) / 100 =
  // 2.00%.
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"L=100.00 i=4.50%", L"L=100.00 i=2.00%"}));
}

TEST_F(Slopes, ChgPoduDimScalesAboutTheArrowAndDropsThePrefixes) {
  const AcDbObjectId high = mark({0, 0, 0}, 100), low = mark({75, 0, 0}, 98.5);
  run(&object::rdpodu, {handleOf(high), handleOf(low), L"T", L"3", L"", L""});
  // Seven tenths of 75 is 52.5, and the arrow lies one text height of 2 below the line.
  const AcGePoint3d arrowAt(52.5, -2, 0);
  run(&object::ChgPoduDim, {L"0", L"2", L"all", L""});
  for (const Label& l : labels()) {
    EXPECT_DOUBLE_EQ(l.height, 4);
    // Scaling by 2 about the arrow takes the slope text from 1 to 2 units away and the length text
    // from 3 to 6.
    const double before = l.text.find(L'%') != std::wstring::npos ? 1 : 3;  // h from the arrow
    EXPECT_NEAR(l.at.distanceTo(arrowAt), 2 * before, 1e-9) << wideToUtf8(l.text);
  }
  Opened<AcDbBlockReference> arrow(arrows().at(0), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(arrow->scaleFactors().sx, 4);
  EXPECT_NEAR(arrow->position().distanceTo(arrowAt), 0, 1e-9);
  // Closed here so that the next command does not meet an arrow still open for read.
  arrow.close();
  run(&object::ChgPoduDim, {L"3", L".", L"", L"all", L""});
  std::vector<std::wstring> texts;
  for (const Label& l : labels()) texts.push_back(l.text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"2.00%", L"75.00"}));
}

TEST_F(Slopes, DimPoduAsksBothHeightsWithoutASurface) {
  const std::wstring said = run(&object::DimPodu, {L"0,0", L"100,0", L"10", L"8", L"", L""});
  // The first height is asked for with 0.00 on offer, and the typed 10 and 8 over 100 give the
  // 2.00% below.
  EXPECT_NE(said.find(L"\n输入第一点标高<0.00>:"), std::wstring::npos) << wideToUtf8(said);
  const std::vector<Label> got = labels();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].text, L"2.00%");
  // The heights were typed, so there is no mark whose handle could be kept.
  EXPECT_EQ(got[0].id1, L"(none)");
  ASSERT_EQ(arrows().size(), 1u);
}

}  // namespace
