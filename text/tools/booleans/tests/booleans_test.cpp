// Closed curves combined, and hatches and images clipped, through the commands.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/db/circularcurve.h"
#include "host/db/dictionary.h"
#include "host/db/line.h"
#include "host/db/rasterimage.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/planar_fixture.h"
#include "text/tools/booleans/booleans_commands.h"

namespace {

using namespace texttest;

// Base of the command tests: a working drawing, the captured output and helpers that feed answers
// to the prompts and measure the curves left behind.
class Booleans : public ::testing::Test {
 protected:
  TestDrawing drawing;
  TreePatterns patterns;
  CapturedOutput printed;
  // System variables are reset on both sides of a test, so the UCS directions one test sets do not
  // reach the next.
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }

  // Gives 0 when the id does not open as a curve, which then fails the comparison with a positive
  // expected area.
  double polylineArea(AcDbObjectId id) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    double area = 0;
    if (curve) curve->getArea(area);
    return area;
  }
  // The cast assumes that the current input is a queue, so a test constructs its ScriptedAnswers
  // before calling this.
  void answer(const std::vector<std::wstring>& lines) {
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    for (const std::wstring& line : lines) queue->push(line);
  }
};

TEST_F(Booleans, PlineboolReplacesTwoOverlappingSquaresByTheirResult) {
  struct Case {
    const wchar_t* operation;
    double area;
  };
  // Two squares of area 100 overlap in a 5 by 5 corner: the union is 100 + 100 - 25 = 175, the
  // intersection 25 and the difference 100 - 25 = 75. The codes 7 and -1 and the empty answer must
  // all act as union.
  for (const Case& c : {Case{L"0", 175}, Case{L"1", 25}, Case{L"2", 75}, Case{L"7", 175},
                        Case{L"-1", 175}, Case{L"", 175}}) {
    // Each case has its own drawing, so the count of entities left covers that case alone.
    TestDrawing fresh;
    const AcDbObjectId a = addPolyline(rectangle(0, 0, 10, 10));
    const AcDbObjectId b = addPolyline(rectangle(5, 5, 10, 10));
    ScriptedAnswers answers{};
    answer({c.operation, handleOf(a), handleOf(b)});
    text::plinebool();
    const std::vector<AcDbObjectId> left = modelSpaceEntities(fresh.db);
    ASSERT_EQ(left.size(), 1u) << c.operation;
    // Neither source curve may survive; the one entity left has to be a new outline.
    EXPECT_NE(left[0], a);
    EXPECT_NE(left[0], b);
    EXPECT_NEAR(polylineArea(left[0]), c.area, 1e-9) << c.operation;
  }
}

TEST_F(Booleans, PlineboolGivesEachPieceOfAResultAnOutline) {
  const AcDbObjectId a = addPolyline(rectangle(0, 0, 10, 10));
  // A 4 by 4 square wholly inside the larger one, so the difference is a region with a hole and
  // has two loops.
  const AcDbObjectId b = addPolyline(rectangle(2, 2, 4, 4));
  ScriptedAnswers answers{};
  answer({L"2", handleOf(a), handleOf(b)});
  text::plinebool();
  std::vector<double> areas;
  for (AcDbObjectId id : modelSpaceEntities(drawing.db)) areas.push_back(polylineArea(id));
  // Sorted because the order in which the outlines are appended is not part of what is tested.
  std::sort(areas.begin(), areas.end());
  EXPECT_EQ(areas, (std::vector<double>{16, 100}));  // the outer loop and the hole
}

TEST_F(Booleans, PlineboolChangesNothingWithoutTwoRegionsOrAResult) {
  struct Case {
    const char* name;
    bool open;
  };
  // Two ways to get no outline: circles 10 apart with radius 1 have an empty intersection, and the
  // open line cannot bound a region.
  for (const Case& c : {Case{"disjoint circles", false}, Case{"open curve", true}}) {
    TestDrawing fresh;
    const AcDbObjectId a = append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1));
    const AcDbObjectId b =
        c.open ? append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0)))
               : append(new AcDbCircle(AcGePoint3d(10, 0, 0), AcGeVector3d::kZAxis, 1));
    printed.clear();
    ScriptedAnswers answers{};
    answer({L"1", handleOf(a), handleOf(b)});
    text::plinebool();
    // Both sources must still be there, in order and with nothing added.
    EXPECT_EQ(modelSpaceEntities(fresh.db), (std::vector<AcDbObjectId>{a, b})) << c.name;
    // No line break may follow the echo of the second pick, which means that the command printed
    // no message after it.
    EXPECT_EQ(printed.text().find(L"\n", printed.text().find(handleOf(b))), std::wstring::npos)
        << c.name << ": " << printed.text();
  }
}

TEST_F(Booleans, HtchboolCutsEveryLoopByTheRectangleAndLeavesNoOutline) {
  struct Case {
    const char* name;
    const wchar_t* first;
    const wchar_t* second;
    double area;
    int loops;
  };
  // The hatch is a 10 by 10 square with a 2 by 2 hole, area 96. Across an edge, the clip takes 2
  // by 10 from the outer loop and leaves 80 - 4. In the fourth case it swallows the hole and 4 by
  // 9 of the outer loop, leaving 100 - 36 = 64 in one loop. The band takes 10 and splits the outer
  // loop, which with the hole makes three loops. The inner square takes 4 and adds a hole of its
  // own.
  const Case cases[] = {
      {"across an edge", L"8,-2", L"12,12", 80 - 4, 2},
      {"outside", L"20,20", L"30,30", 100 - 4, 2},
      {"covering", L"-1,-1", L"11,11", 100 - 4, 2},  // unchanged
      {"hole and part of the outer loop", L"1,1", L"5,11", 64, 1},
      {"band across, in two pieces", L"-1,5", L"11,6", 100 - 4 - 10, 3},
      {"inside, a new hole", L"6,6", L"8,8", 100 - 4 - 4, 3},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    const AcDbObjectId hatch = addHatch(
        {{AcDbHatch::kExternal, rectangle(0, 0, 10, 10)}, {AcDbHatch::kDefault, rectangle(2, 2, 2, 2)}});
    { Opened<AcDbHatch> h(hatch, AcDb::kForWrite); h->setAssociative(true); }
    ScriptedAnswers answers{};
    // ALL selects everything, the empty line ends the selection, and the last two answers are the
    // corners of the clipping rectangle.
    answer({L"ALL", L"", c.first, c.second});
    text::htchbool();
    // Only the hatch may remain: the loop outlines, their cut pieces and the clipping rectangle
    // must all be erased again.
    EXPECT_EQ(modelSpaceEntities(fresh.db), std::vector<AcDbObjectId>{hatch}) << c.name;
    EXPECT_NEAR(hatchArea(hatch), c.area, 1e-9) << c.name;
    Opened<AcDbHatch> read(hatch, AcDb::kForRead);
    EXPECT_EQ(read->numLoops(), c.loops) << c.name;
    // Tested as a bit, since the loop type is a set of flags and may carry others besides.
    EXPECT_EQ(read->loopTypeAt(0) & AcDbHatch::kExternal, AcDbHatch::kExternal) << c.name;
  }
}

TEST_F(Booleans, APickedClippingCurveStays) {
  const AcDbObjectId hatch = addHatch({{AcDbHatch::kExternal, rectangle(0, 0, 10, 10)}});
  // Covers x from 5 to 15 and more than the full height of the hatch, so half of the 100 is left.
  const AcDbObjectId clip = addPolyline(rectangle(5, -5, 10, 20));
  ScriptedAnswers answers{};
  answer({L"ALL", L"", L"P", handleOf(clip)});
  text::htchbool();
  EXPECT_EQ(modelSpaceEntities(drawing.db), (std::vector<AcDbObjectId>{hatch, clip}));
  EXPECT_NEAR(hatchArea(hatch), 50, 1e-9);
}

// A 10 x 10 image of the tree's program picture at the origin of the working drawing.
AcDbObjectId addImage(AcDbDatabase& db) {
  AcDbObjectId dictId, defId;
  // The dictionary has to exist before the image definition can be stored in it below.
  AcDbRasterImageDef::createImageDictionary(&db, dictId);
  {
    Opened<AcDbDictionary> dict(dictId, AcDb::kForWrite);
    auto* def = new AcDbRasterImageDef;
    if (dict->setAt(L"plan", def, defId) != Acad::eOk) delete def;
    def->setSourceFileName(PXA_SOURCE_DIR L"/dist/image/pxa.png");
    EXPECT_EQ(def->load(), Acad::eOk);
    def->close();
  }
  auto* made = new AcDbRasterImage;
  made->setImageDefId(defId);
  made->setOrientation({0, 0, 0}, {10, 0, 0}, {0, 10, 0});
  return append(made);
}

// Adds one image to the working drawing and reads back the extent and the kind of its clip.
class Images : public Booleans {
 protected:
  AcDbObjectId image;
  void SetUp() override {
    Booleans::SetUp();
    image = addImage(drawing.db);
  }
  // The world corners of the image's clip boundary (or frame), lower left and upper right.
  std::pair<AcGePoint2d, AcGePoint2d> bounds() {
    Opened<AcDbRasterImage> read(image, AcDb::kForRead);
    AcGePoint3dArray vertices;
    read->getVertices(vertices);
    // The starting values lie far outside the picture on the wrong sides, so the first vertex
    // replaces them.
    AcGePoint2d low(1e9, 1e9), high(-1e9, -1e9);
    for (const AcGePoint3d& v : vertices) {
      low.set(std::min(low.x, v.x), std::min(low.y, v.y));
      high.set(std::max(high.x, v.x), std::max(high.y, v.y));
    }
    return {low, high};
  }
  bool clipped() {
    Opened<AcDbRasterImage> read(image, AcDb::kForRead);
    // The type is tested too, because ClipImage writes a polygon; a rectangular clip would not
    // count.
    return read->isClipped() && read->clipBoundaryType() == AcDbRasterImage::kPoly;
  }
};

TEST_F(Images, ImgBoolClipsToWhatTheRectangleLeaves) {
  struct Case {
    const char* name;
    const wchar_t* first;
    const wchar_t* second;
    bool clipped;
    double right, top;
  };
  // Cutting away x from 8 to 12 leaves the image 8 wide at full height. The covering rectangle
  // leaves no outline at all, so no clip is set and the full 10 by 10 frame remains.
  const Case cases[] = {
      {"across an edge", L"8,-2", L"12,12", true, 8, 10},
      {"covering", L"-1,-1", L"11,11", false, 10, 10},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    // Replaces the fixture's image, so that bounds() and clipped() read the one in this case's
    // drawing.
    image = addImage(fresh.db);
    ScriptedAnswers answers{};
    answer({L"ALL", L"", c.first, c.second});
    text::imgBool();
    EXPECT_EQ(modelSpaceEntities(fresh.db), std::vector<AcDbObjectId>{image}) << c.name;
    EXPECT_EQ(clipped(), c.clipped) << c.name;
    const auto [low, high] = bounds();
    EXPECT_NEAR(low.x, 0, 1e-6) << c.name;
    EXPECT_NEAR(high.x, c.right, 1e-6) << c.name;
    EXPECT_NEAR(high.y, c.top, 1e-6) << c.name;
  }
}

TEST_F(Images, ImgBoolKeepsAPickedCurve) {
  // Covers y from 6 to 16 across the full width, so what is left of the image ends at y = 6.
  const AcDbObjectId clip = addPolyline(rectangle(-5, 6, 20, 10));
  ScriptedAnswers answers{};
  answer({L"ALL", L"", L"p", handleOf(clip)});
  text::imgBool();
  EXPECT_EQ(modelSpaceEntities(drawing.db), (std::vector<AcDbObjectId>{image, clip}));
  EXPECT_TRUE(clipped());
  EXPECT_NEAR(bounds().second.y, 6, 1e-6);
}

TEST_F(Images, TheRectangleOfARotatedUcsIsAxisParallelInTheWorld) {
  // The UCS turned by 90 degrees: its (x, y) is the world's (-y, x).
  for (auto [name, value] : {std::pair{L"UCSXDIR", AcGePoint3d(0, 1, 0)},
                             std::pair{L"UCSYDIR", AcGePoint3d(-1, 0, 0)}}) {
    resbuf rb{};
    rb.restype = RT3DPOINT;
    rb.resval.rpoint[0] = value.x, rb.resval.rpoint[1] = value.y, rb.resval.rpoint[2] = value.z;
    ASSERT_EQ(pxaSetSysVarInternal(name, &rb), RTNORM);
  }
  ScriptedAnswers answers{};
  // By the mapping above, (-2, -12) becomes the world's (12, -2) and (12, -8) becomes (8, 12). The
  // strip from x = 8 is cut off, which leaves a right edge at 8 and the top at 10.
  answer({L"ALL", L"", L"-2,-12", L"12,-8"});  // the world's x 8..12, y -2..12
  text::imgBool();
  EXPECT_TRUE(clipped());
  EXPECT_NEAR(bounds().second.x, 8, 1e-6);
  EXPECT_NEAR(bounds().second.y, 10, 1e-6);
}

}  // namespace
