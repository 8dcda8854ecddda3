// What finishes a road plan: spaced road names across the nearest line and readable, radius
// dimensions on road arcs, reversed arrows, drainage signs, road lines as polylines and
// polylines with straights between arcs.
#include <filesystem>
#include <gtest/gtest.h>
#include <numbers>

#include "host/db/blockreference.h"
#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/text.h"
#include "object/road/names/names_commands.h"
#include "object/road/names/road_names.h"
#include "object/road/names/road_polylines.h"
#include "object/road/widths/tests/widths_fixture.h"
#include "object/tools/annotations/radius_arrow.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"

namespace {

using namespace widthtest;
using std::numbers::pi;

const std::wstring kGap(6, L'\u3000');

TEST(RoadNames, DoubleByteCharactersButTheLastAreFollowedBySixIdeographicSpaces) {
  // Long enough to pass the limit: 600 characters of two bytes are 1200 bytes.
  const std::wstring long600(600, L'路');
  struct Case {
    std::wstring name, spaced;
  };
  const Case cases[] = {
      {L"人民路", L"人" + kGap + L"民" + kGap + L"路"},
      {L"中山1路", L"中" + kGap + L"山" + kGap + L"1路"},
      {L"A\tB 1", L"AB 1"},  // control characters dropped
      {L"", L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::wstring(object::spacedRoadName(c.name.c_str()).GetString()), c.spaced)
        << wideToUtf8(c.name);
  // 1023 bytes at most, cut before a character that would not fit whole: 511 characters of
  // two bytes, with spaces after all but the last.
  struct Cut {
    std::wstring name;
    size_t size;
  };
  // With the single-byte letter in front, 1 + 511 * 2 = 1023 bytes fit exactly, so 512 characters
  // are kept. The letter gets no spaces, which leaves 510 gaps in both cases.
  for (const Cut& c : {Cut{long600, 511 + 510 * 6}, Cut{L"a" + long600, 512 + 510 * 6}})
    EXPECT_EQ(object::spacedRoadName(c.name.c_str()).GetLength(), static_cast<int>(c.size));
}

class Names : public Annotated {};

// Most lines are picked from both sides, which must give the same rotation. From (40,60) the way
// to the rising line points at 7*pi/4, and a right angle more is pi/4 after a full turn is taken
// off. From (60,40) it points at 3*pi/4, which gives 5*pi/4 and is flipped to the same direction.
TEST_F(Names, ANameReadsAlongItsLineAndVerticalNamesFromBottomToTop) {
  struct Case {
    AcGePoint3d from, to, picked;
    double rotation;
  };
  const Case cases[] = {
      {{0, 0, 0}, {100, 100, 0}, {40, 60, 0}, pi / 4},
      {{0, 0, 0}, {100, 100, 0}, {60, 40, 0}, pi / 4},
      {{100, 0, 0}, {0, 100, 0}, {60, 60, 0}, 7 * pi / 4},
      {{100, 0, 0}, {0, 100, 0}, {40, 40, 0}, 7 * pi / 4},
      {{0, 0, 0}, {0, 100, 0}, {5, 50, 0}, pi / 2},
      {{0, 0, 0}, {0, 100, 0}, {-5, 50, 0}, pi / 2},
      {{0, 0, 0}, {100, 0, 0}, {50, 5, 0}, 0},
      // On the line: along the line there.
      {{0, 0, 0}, {100, 100, 0}, {50, 50, 0}, pi / 4},
      {{100, 0, 0}, {0, 100, 0}, {50, 50, 0}, 7 * pi / 4},
      {{0, 0, 0}, {100, 0, 0}, {50, 0, 0}, 0},
      {{100, 0, 0}, {0, 0, 0}, {50, 0, 0}, 0},
      {{0, 0, 0}, {0, 100, 0}, {0, 50, 0}, pi / 2},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    AcDbObjectIdArray lines;
    lines.append(addLine(L"0", c.from, c.to));
    // A horizontal line far from the picks: if it were chosen instead of the nearest one, the
    // sloping and vertical cases would fail.
    lines.append(addLine(L"0", {500, 500, 0}, {600, 500, 0}));  // farther away
    const double got = object::roadNameRotation(object::M_GetNearestCurveAngle(lines, c.picked));
    // The remainder compares directions modulo a full turn, because a rotation of 2*pi is as good
    // as 0 and the function may return either.
    EXPECT_NEAR(std::remainder(got - c.rotation, 2 * pi), 0, 1e-9)
        << c.picked.x << "," << c.picked.y << " gave " << got;
  }
}

// Covers the whole command: both lines get the stored name, one text is made, and the drag moves
// it.
TEST_F(Names, RoadnmNamesThePickedLinesAndPlacesTheDraggedText) {
  M_SetXrecord(L"字体高度", L"2");
  const AcDbObjectId west = road({0, 0, 0}, {200, 0, 0});
  const AcDbObjectId east = road({200, 0, 0}, {400, 0, 0});
  // The answers in order: two lines, Enter to end the selection, the first position, the name, and
  // the point the text is dragged to.
  run(&object::roadnm, {handleOf(west), handleOf(east), L"", L"50,20", L"人民路", L"60,30"});
  EXPECT_EQ(xdataOf(west, L"RD-NAM"), L"人民路");
  EXPECT_EQ(xdataOf(east, L"RD-NAM"), L"人民路");
  const auto texts = onLayer(M_GetLayerText(L"TX-DL", 0));
  ASSERT_EQ(texts.size(), 1u);
  Opened<AcDbText> text(texts[0], AcDb::kForRead);
  EXPECT_EQ(std::wstring(text->textStringConst()), L"人" + kGap + L"民" + kGap + L"路");
  // The drag starts at the picked point (50,20), where the text is centred, so its alignment point
  // ends exactly on the second point.
  EXPECT_NEAR(text->alignmentPoint().distanceTo({60, 30, 0}), 0, 1e-9);
  // One and a half times the text height of 2 set above.
  EXPECT_DOUBLE_EQ(text->height(), 3);
  // The pick lies above a horizontal line, so the name must read along x.
  EXPECT_NEAR(std::remainder(text->rotation(), 2 * pi), 0, 1e-9);
  text.close();

  // The name offered is the first line's; a cancelled drag takes the text away again.
  const std::wstring said = run(&object::roadnm, {handleOf(east), L"", L"50,20", L"", L"*cancel*"});
  // The default in the brackets comes from the xdata written by the first run; the empty answer
  // then accepts it.
  EXPECT_NE(said.find(L"\n输入道路名称<人民路>:"), std::wstring::npos) << wideToUtf8(said);
  // The one text counted here is from the first run; the second run's text must be gone after the
  // cancelled drag.
  EXPECT_EQ(onLayer(M_GetLayerText(L"TX-DL", 0)).size(), 1u);
}

TEST_F(Names, DimPSDirInsertsTheSignAtTheScaleOfTheDrawingTurnedToThePickedPoint) {
  M_SetXrecord(L"图纸比例", L"1:500");
  // The library is still missing, so the command must return before its first prompt; the empty
  // list of answers goes with that.
  run(&object::DimPSDir, {});  // no library drawing: nothing asked
  EXPECT_TRUE(onLayer(M_GetLayerText(L"DM-SXF", 0)).empty());
  installLibrary();
  // The insertion point, the point that answers the paused rotation question, and Enter to end the
  // loop.
  run(&object::DimPSDir, {L"10,10", L"10,20", L""});
  const auto signs = onLayer(M_GetLayerText(L"DM-SXF", 0));
  ASSERT_EQ(signs.size(), 1u);
  Opened<AcDbBlockReference> sign(signs[0], AcDb::kForRead);
  EXPECT_EQ(M_GetBlockName(sign.get()), L"排水方向");
  // 500 / 1000 is 0.5.
  EXPECT_DOUBLE_EQ(sign->scaleFactors().sx, 0.5);
  // From (10,10) to (10,20) is straight up.
  EXPECT_NEAR(sign->rotation(), pi / 2, 1e-9);
  EXPECT_EQ(sign->position(), AcGePoint3d(10, 10, 0));
}

// Each centre stands straight above q, so the expected text point has the same x and differs only
// in its height over q.
TEST(RadiusDims, TheTextStandsOneTextLengthInsideLargeArcsAndHalfwayInSmallOnes) {
  struct Case {
    double distance, fromChord;
  };
  // At 60 the text is 8 from q; at 40 and 50 it stands halfway, at 20 and 25. The distance of 50
  // thus still counts as small.
  for (const Case& c : {Case{60, 8}, Case{40, 20}, Case{50, 25}}) {
    const AcGePoint3d q(10, 0, 0), centre(10, c.distance, 0);
    const AcGePoint3d at = object::radiusTextPosition(12.5, 1, 2, centre, q);
    EXPECT_NEAR(at.distanceTo({10, c.fromChord, 0}), 0, 1e-9) << c.distance;
  }
}

// Four candidates, two dimensions: the polyline that starts with an arc and the arc on the edge
// layer count, while the other two must be left out for different reasons.
TEST_F(Names, RdarcDimensionsEdgeArcsButNotPolylinesThatStartStraight) {
  const CString edge = M_GetLayerText(L"DL-BX", 1);
  auto* startsCurved = new AcDbPolyline();
  startsCurved->addVertexAt(0, {0, 0}, 1);  // a half circle of radius 50 about (50, 0)
  startsCurved->addVertexAt(1, {100, 0});
  startsCurved->addVertexAt(2, {200, 0});
  append(startsCurved, edge);
  // This polyline does contain an arc, but only as its second segment, so it passes the filter and
  // is turned away by M_DimArcRadius.
  auto* startsStraight = new AcDbPolyline();
  startsStraight->addVertexAt(0, {0, 300});
  startsStraight->addVertexAt(1, {100, 300}, 1);
  startsStraight->addVertexAt(2, {200, 300});
  append(startsStraight, edge);
  append(new AcDbArc({0, 600, 0}, 80, 0, pi / 2), edge);
  // The same shape as the arc before it but on another layer, so here it is the selection filter
  // that must leave it out.
  append(new AcDbArc({0, 900, 0}, 80, 0, pi / 2), L"其它");
  run(&object::rdarc, {});
  std::vector<double> radii;
  for (AcDbObjectId id : onLayer(M_GetLayerText(L"DM-ARC", 0))) {
    Opened<AcDbRadialDimension> dim(id, AcDb::kForRead);
    ASSERT_TRUE(dim);
    double r = 0;
    dim->measurement(r);
    radii.push_back(r);
    EXPECT_EQ(dim->dimtmove(), 1);
    EXPECT_FALSE(dim->isUsingDefaultTextPosition());
  }
  // Comparing the whole vector checks the number of dimensions and their order as well as the
  // radii.
  EXPECT_EQ(radii, (std::vector<double>{50, 80}));
}

TEST_F(Names, MirArrowTwiceRestoresTheRotation) {
  M_SetXrecord(L"字体高度", L"2");
  const CString layer = M_GetLayerText(L"DM-POD", 1);
  // A reference without a block is enough, since the command looks only at the entity type, the
  // layer and the rotation.
  auto* first = new AcDbBlockReference({0, 0, 0}, AcDbObjectId::kNull);
  first->setRotation(pi / 6);
  const AcDbObjectId a = append(first, layer);
  auto* second = new AcDbBlockReference({10, 0, 0}, AcDbObjectId::kNull);
  // One rotation lies below pi and the other above, so each run goes through both the adding and
  // the subtracting branch.
  second->setRotation(4);
  const AcDbObjectId b = append(second, layer);
  // The reference is closed again when the lambda returns, so the next run can open it for write.
  auto rotationOf = [](AcDbObjectId id) {
    Opened<AcDbBlockReference> r(id, AcDb::kForRead);
    return r->rotation();
  };
  run(&object::MirArrow, {L"all", L""});
  EXPECT_NEAR(rotationOf(a), pi / 6 + pi, 1e-12);
  // 4 - pi is about 0.858, not 4 + pi, which shows that the angle is kept within one turn.
  EXPECT_NEAR(rotationOf(b), 4 - pi, 1e-12);
  run(&object::MirArrow, {L"all", L""});
  EXPECT_NEAR(rotationOf(a), pi / 6, 1e-12);
  EXPECT_NEAR(rotationOf(b), 4, 1e-12);
}

TEST(RoadPolylines, AStraightOfLengthZeroGoesBetweenAnyTwoArcs) {
  struct Vertex {
    double x, y, bulge;
  };
  struct Case {
    std::vector<Vertex> source;
    bool closed;
    std::vector<Vertex> made;
  };
  // Three arcs in a row double the vertices at 10 and 20, making six of four; the end at 30 has
  // bulge 0 and is not doubled. Straights alone stay as they are when open, and get the start as a
  // fourth vertex when closed.
  const Case cases[] = {
      {{{0, 0, 1}, {10, 0, 1}, {20, 0, 1}, {30, 0, 0}},
       false,
       {{0, 0, 1}, {10, 0, 0}, {10, 0, 1}, {20, 0, 0}, {20, 0, 1}, {30, 0, 0}}},
      {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
      {{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    AcDbPolyline source;
    for (const Vertex& v : c.source)
      source.addVertexAt(source.numVerts(), {v.x, v.y}, v.bulge, 2, 3);
    source.setClosed(c.closed);
    std::unique_ptr<AcDbPolyline> made(object::withStraightsBetweenArcs(source));
    // Must stop the test on a mismatch, because the loop below indexes c.made by the vertices of
    // the result.
    ASSERT_EQ(made->numVerts(), c.made.size());
    EXPECT_EQ(made->isClosed(), c.closed);
    for (unsigned i = 0; i < made->numVerts(); ++i) {
      AcGePoint2d p;
      // The widths start at -1 so that a call which fails to set them cannot pass the zero check
      // below.
      double bulge = 0, start = -1, end = -1;
      made->getPointAt(i, p);
      made->getBulgeAt(i, bulge);
      made->getWidthsAt(i, start, end);
      EXPECT_EQ(p, AcGePoint2d(c.made[i].x, c.made[i].y)) << i;
      EXPECT_EQ(bulge, c.made[i].bulge) << i;
      // The source vertices were given widths 2 and 3, so zero shows that they are not carried
      // over.
      EXPECT_EQ(start + end, 0) << "widths dropped";
    }
  }
}

// One line and one arc on two of the road layers must be converted, while a line on another layer
// must survive.
TEST_F(Names, AllRdToPlTurnsTheLinesAndArcsOfTheRoadLayersIntoPolylines) {
  const AcDbObjectId centre = addLine(M_GetLayerText(L"DL-ZX", 1), {0, 0, 0}, {100, 0, 0});
  const AcDbObjectId red = append(new AcDbArc({0, 0, 0}, 30, 0, 1), M_GetLayerText(L"DL-HX", 1));
  const AcDbObjectId other = addLine(L"其它", {0, 50, 0}, {100, 50, 0});
  const std::wstring said = run(&object::AllRdToPl, {});
  EXPECT_NE(said.find(L"\n转换完成!"), std::wstring::npos);
  // Conversion replaces the curve, so the original id must be erased and not just joined by a
  // polyline.
  EXPECT_TRUE(centre.isErased());
  EXPECT_TRUE(red.isErased());
  EXPECT_FALSE(other.isErased());
  // Exactly one entity is left on the centre layer, so the line was neither lost nor doubled.
  EXPECT_EQ(onLayer(M_GetLayerText(L"DL-ZX", 0)).size(), 1u);
  // The temporary Opened lives until the end of the full expression, so the entity is still open
  // while it is cast.
  EXPECT_TRUE(AcDbPolyline::cast(
      Opened<AcDbEntity>(onLayer(M_GetLayerText(L"DL-HX", 0)).at(0), AcDb::kForRead).get()));
}

}  // namespace
