// rdofst: which curves it offers, the codes it writes, the side lines it makes, and what it keeps.
#include <gtest/gtest.h>

#include "host/db/ellipse.h"
#include "host/db/spline.h"
#include "host/ed/input.h"
#include "object/road/offsetting/offsetting_commands.h"
#include "object/tests/support/road_fixture.h"

namespace {

using namespace roadtest;

// Runs the command on lines drawn in a test drawing. The command puts a polyline in the place of a
// picked line, so the id from centreLine goes stale after a run and the tests look the result up
// again by its height with centreLineAt.
class Rdofst : public RoadTest {
 protected:
  // A centre line along +x at height y on the centre-line layer, with its widths.
  AcDbObjectId centreLine(double y, const wchar_t* red, const wchar_t* carriageway,
                          Xdata more = {}) {
    const AcDbObjectId id = addLine(M_GetLayerText(L"DL-ZX", 1), {0, y, 0}, {100, y, 0}, more);
    Opened<AcDbEntity> line(id, AcDb::kForWrite);
    // A null width leaves its key off the line altogether, which the command treats differently
    // from a width of 0.
    if (red) M_AddXdata(line.get(), L"RD-HXK", red);
    if (carriageway) M_AddXdata(line.get(), L"RD-CDK", carriageway);
    return id;
  }
  // The polyline that took the place of the line picked at (50, y).
  AcDbObjectId centreLineAt(double y) {
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"DL-ZX", 0))) {
      Opened<AcDbPolyline> line(id, AcDb::kForRead);
      AcGePoint3d start;
      // The exact comparison holds because the tests ask for the same height they drew the line
      // at. The first match wins, so a drawing should hold one centre line per height.
      if (line && line->getStartPoint(start) == Acad::eOk && start.y == y) return id;
    }
    return AcDbObjectId::kNull;
  }
  // Plays one call of the command. The answers are pushed one by one onto the current input, and
  // the count at the end fails the test when the command stopped before it had used them all.
  void run(const std::vector<std::wstring>& answers) {
    ScriptedAnswers queue({});
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    object::rdofst();
    EXPECT_EQ(queue.remaining(), 0u);
  }
};

TEST_F(Rdofst, OffsetsTheCarriagewayEdgesAndRedLinesTaggedRightAndLeft) {
  centreLine(0, L"30.00", L"16.00");
  // The first answer picks everything, the empty one ends the selection.
  run({L"all", L""});
  const AcDbObjectId line = centreLineAt(0);
  ASSERT_FALSE(line.isNull()) << "the line became a polyline";
  // The last digit is the curve's position in hex, here 0, so the prefix is ab1a33a6.
  EXPECT_EQ(xdataOf(line, L"RD-COD"), L"ab1a33a60");
  struct Side {
    const wchar_t* key;
    std::vector<std::pair<std::wstring, double>> lines;
  };
  // Half of 16 puts the edge lines at 8 and half of 30 the red lines at 15. The line runs along
  // +x, so the negative offset, tagged -1, lies on its right and the positive one, tagged -2, on
  // its left.
  for (const Side& side : {Side{L"DL-BX", {{L"ab1a33a60-1", -8}, {L"ab1a33a60-2", 8}}},
                           Side{L"DL-HX", {{L"ab1a33a60-1", -15}, {L"ab1a33a60-2", 15}}}}) {
    const auto lines = sideLines(M_GetLayerText(side.key, 0));
    ASSERT_EQ(lines.size(), side.lines.size()) << wideToUtf8(side.key);
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].first, side.lines[i].first);
      EXPECT_NEAR(offsetOf(lines[i].second), side.lines[i].second, 1e-9);
      EXPECT_EQ(xdataOf(lines[i].second, L"RD-COD"), L"(none)") << "side lines carry only tags";
    }
  }
}

// The spline, the ellipse and the line on another layer all carry both widths, so only their type
// or layer can keep them out.
TEST_F(Rdofst, OnlyLinesArcsCirclesAndPolylinesOfTheCentreLineLayerAreOffered) {
  const CString centre = M_GetLayerText(L"DL-ZX", 1);
  AcGePoint3dArray fit;
  for (double x : {0.0, 50.0, 100.0}) fit.append(AcGePoint3d(x, x / 10, 0));
  const AcDbObjectId spline =
      append(new AcDbSpline(fit), centre, {{L"RD-HXK", L"30.00"}, {L"RD-CDK", L"16.00"}});
  const AcDbObjectId ellipse = append(
      new AcDbEllipse(AcGePoint3d(0, 200, 0), AcGeVector3d::kZAxis, AcGeVector3d(40, 0, 0), 0.5),
      centre, {{L"RD-HXK", L"30.00"}, {L"RD-CDK", L"16.00"}});
  const AcDbObjectId elsewhere =
      addLine(L"其它", {0, 400, 0}, {100, 400, 0}, {{L"RD-HXK", L"30.00"}, {L"RD-CDK", L"16.00"}});
  centreLine(600, L"30.00", L"16.00");
  run({L"all", L""});
  for (AcDbObjectId id : {spline, ellipse, elsewhere}) {
    EXPECT_EQ(xdataOf(id, L"RD-COD"), L"(none)");
    EXPECT_FALSE(id.isErased());
  }
  // The code ends in 0, so this line stood first in the selection although it was drawn last; a
  // curve let in ahead of it would have pushed the digit up.
  EXPECT_EQ(xdataOf(centreLineAt(600), L"RD-COD"), L"ab1a33a60") << "the only one offered";
  // One pair of red lines in all, so none came from the other three curves.
  EXPECT_EQ(sideLines(M_GetLayerText(L"DL-HX", 0)).size(), 2u);
}

TEST_F(Rdofst, ASecondRunGivesASecondCodeAndSecondSideLinesAndTheFirstKeepTheirTags) {
  centreLine(0, L"30.00", L"16.00");
  run({L"all", L""});
  // The new time changes the prefix from ab1a33a6 to ab1a33a7. The position is 0 in both runs, so
  // the prefix alone tells the two codes apart.
  clock.set({2026, 12, 13, 3, 14, 39});
  run({L"all", L""});
  EXPECT_EQ(xdataOf(centreLineAt(0), L"RD-COD"), L"ab1a33a70");
  for (const wchar_t* key : {L"DL-BX", L"DL-HX"}) {
    std::vector<std::wstring> tags;
    for (const auto& [tag, id] : sideLines(M_GetLayerText(key, 0))) tags.push_back(tag);
    // Both pairs are expected on each layer: the second run adds its lines and neither removes nor
    // retags the first ones.
    EXPECT_EQ(tags, (std::vector<std::wstring>{L"ab1a33a60-1", L"ab1a33a60-2", L"ab1a33a70-1",
                                               L"ab1a33a70-2"}))
        << wideToUtf8(key);
  }
}

// Separates two ways of getting no side lines. A width that is present but 0, negative or not a
// number still lets the new code be written; a width that is absent stops the command before it,
// and the old code stays.
TEST_F(Rdofst, WidthsNotAboveNoughtGiveANewCodeAndNoSideLines) {
  struct Case {
    const wchar_t* red;
    const wchar_t* carriageway;
    std::wstring code;
  };
  for (Case c : std::initializer_list<Case>{{L"30.00", L"0.00", L"ab1a33a60"},
                                            {L"-4", L"16.00", L"ab1a33a60"},
                                            {L"宽", L"16.00", L"ab1a33a60"},
                                            {L"30.00", nullptr, L"(none)"},
                                            {nullptr, L"16.00", L"(none)"}}) {
    // Each case needs its own drawing, since all of them draw at height 0 and centreLineAt would
    // otherwise find the line of an earlier case.
    TestDrawing fresh;
    object::resetModuleState();
    centreLine(0, c.red, c.carriageway, {{L"RD-COD", L"old"}});
    // The table's (none) stands for no new code; the line starts with the code old, so that is
    // what must still be there. The line has become a polyline even then, because the conversion
    // comes before the widths are read, and centreLineAt can find it.
    if (c.code == L"(none)") c.code = L"old";
    run({L"all", L""});
    EXPECT_EQ(xdataOf(centreLineAt(0), L"RD-COD"), c.code);
    EXPECT_TRUE(onLayer(M_GetLayerText(L"DL-BX", 0)).empty());
    EXPECT_TRUE(onLayer(M_GetLayerText(L"DL-HX", 0)).empty());
  }
}

// The lines are picked in the order third, first, second, unlike the order they were drawn in, so
// the digits 0, 1, 2 can only follow the picking.
TEST_F(Rdofst, CodesFollowTheSelectionOrder) {
  const AcDbObjectId first = centreLine(0, L"30.00", L"16.00");
  const AcDbObjectId second = centreLine(100, L"30.00", L"16.00");
  const AcDbObjectId third = centreLine(200, L"30.00", L"16.00");
  run({handleOf(third), handleOf(first), handleOf(second), L""});
  EXPECT_EQ(xdataOf(centreLineAt(200), L"RD-COD"), L"ab1a33a60");
  EXPECT_EQ(xdataOf(centreLineAt(0), L"RD-COD"), L"ab1a33a61");
  EXPECT_EQ(xdataOf(centreLineAt(100), L"RD-COD"), L"ab1a33a62");
}

TEST_F(Rdofst, TheConvertedLineKeepsItsLayerColourAndXdata) {
  const AcDbObjectId line = centreLine(0, L"30.00", L"16.00", {{L"dblnk", L"7"}});
  {
    // The braces end the write access before the command has to open the same line.
    Opened<AcDbEntity> entity(line, AcDb::kForWrite);
    entity->setColorIndex(3);
  }
  run({L"all", L""});
  // The old id is erased, so whatever the line carried must have been copied to the new polyline.
  // The checks below go through the layer, the colour, an xdata key foreign to this command and
  // the two widths.
  EXPECT_TRUE(line.isErased()) << "the line gave way";
  const AcDbObjectId polyline = centreLineAt(0);
  ASSERT_FALSE(polyline.isNull());
  Opened<AcDbPolyline> converted(polyline, AcDb::kForRead);
  EXPECT_EQ(M_GetEntLayer(converted.get()), M_GetLayerText(L"DL-ZX", 0));
  EXPECT_EQ(converted->colorIndex(), 3);
  // Starts at a value the polyline can't have, so a failed read doesn't pass as width 0.
  double width = -1;
  converted->getConstantWidth(width);
  EXPECT_EQ(width, 0);
  for (const auto& [key, value] :
       {std::pair{L"dblnk", L"7"}, std::pair{L"RD-HXK", L"30.00"}, std::pair{L"RD-CDK", L"16.00"}})
    EXPECT_EQ(xdataOf(polyline, key), value);
}

// Both answers run on the same line, which works because neither may change it: its first id must
// stay valid and no code may appear.
TEST_F(Rdofst, CancelOrNothingPickedChangesNothing) {
  const AcDbObjectId line = centreLine(0, L"30.00", L"16.00");
  for (std::vector<std::wstring> answers :
       {std::vector<std::wstring>{L"*cancel*"}, std::vector<std::wstring>{L""}}) {
    run(answers);
    EXPECT_FALSE(line.isErased());
    EXPECT_EQ(xdataOf(line, L"RD-COD"), L"(none)");
  }
}

}  // namespace
