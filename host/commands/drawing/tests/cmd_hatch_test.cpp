// HATCH and BOUNDARY driven through the input queue, as the system and scripts answer them.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// A street block at survey coordinates: four street lines crossing, the north-east corner
// rounded by an arc, a circular pond inside; a separate parcel polyline to the east.
class StreetBlock : public SelectionDrawing {
 protected:
  // The base set-up comes first because add() needs a current drawing. The streets overrun their
  // corners by 10 or meet the arc, so the block is enclosed by crossings and not by one closed
  // object. The parcel is added last, and tests that answer L for the last object depend on that.
  void SetUp() override {
    SelectionDrawing::SetUp();
    // Named patterns such as NET are read from the file that this function returns. The setting is
    // not part of the drawing, so TearDown has to take it back.
    acdbSetHatchPatternFileLocator(
        [] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
    add(new AcDbLine({x0 - 10, y0, 0}, {x0 + 110, y0, 0}));             // south street
    add(new AcDbLine({x0 - 10, y0 + 60, 0}, {x0 + 90, y0 + 60, 0}));    // north street, to the arc
    add(new AcDbLine({x0, y0 - 10, 0}, {x0, y0 + 70, 0}));              // west street
    add(new AcDbLine({x0 + 100, y0 - 10, 0}, {x0 + 100, y0 + 50, 0}));  // east street, to the arc
    add(new AcDbArc({x0 + 90, y0 + 50, 0}, 10, 0, M_PI / 2));           // the rounded corner
    add(new AcDbCircle({x0 + 50, y0 + 30, 0}, {0, 0, 1}, 5));           // the pond
    auto* parcel = new AcDbPolyline;
    // Indexes 1 and 2 move 20 to the east, 2 and 3 move 20 to the north. This gives a
    // counter-clockwise square with area 400.
    for (unsigned i = 0; i < 4; ++i)
      parcel->addVertexAt(i, {x0 + 200 + (i == 1 || i == 2 ? 20 : 0), y0 + (i >= 2 ? 20 : 0)});
    parcel->setClosed(true);
    add(parcel);
  }
  void TearDown() override {
    acdbSetHatchPatternFileLocator(nullptr);
    SelectionDrawing::TearDown();
  }
  // Hands over an object made with new; the callers do not delete it afterwards.
  void add(AcDbEntity* entity) { pxaAppendToCurrentSpace(entity); }
  // Turns an offset from the block's south-west corner into a typed point, so 10,10 becomes
  // "500010.000,3400010.000". Offsets finer than a thousandth would be lost in the text.
  static std::wstring at(double x, double y) {
    wchar_t text[64];
    std::swprintf(text, 64, L"%.3f,%.3f", x0 + x, y0 + y);
    return text;
  }
  // A whole window selection in a single answer, with spaces between the keyword and its two
  // corners.
  static std::wstring window(double xa, double ya, double xb, double yb) {
    return L"w " + at(xa, ya) + L" " + at(xb, yb);
  }
  // An object that does not open as T gives -1, which matches no expected area.
  template <class T>
  double areaOf(AcDbObjectId id) {
    Opened<T> e(id, AcDb::kForRead);
    double area = -1;
    if (e) e->getArea(area);
    return area;
  }

  // Neighbouring doubles near 3400000 are about 5e-10 apart, so areas computed here lose digits.
  // Most area checks therefore allow 1e-6.
  static constexpr double x0 = 500000, y0 = 3400000;
  // 6000 less the 21.46 cut off by the rounded corner, about 5978.54.
  const double blockArea = 100 * 60 - (100 - M_PI * 25);  // the corner square less the quarter disc
};

TEST_F(StreetBlock, BoundaryTracesTheBlockAsAPolylineOrARegion) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    const wchar_t* type;
    double area;
  };
  const double pond = M_PI * 25;
  // The region case has to come last: its object type stays set after the command, and the two
  // cases before it expect polylines without asking for them.
  const Case cases[] = {
      // The system's own answers: island detection off, then the point.
      {"islands off", {L"a", L"i", L"n", L"", L"", at(10, 10), L""}, L"LWPOLYLINE", blockArea},
      {"islands on", {at(10, 10), L""}, L"LWPOLYLINE", blockArea - pond},
      {"region", {L"a", L"o", L"r", L"i", L"n", L"", L"", at(10, 10), L""}, L"REGION", blockArea},
  };
  for (const Case& c : cases) {
    // Counts both types together, so the loop at the end of the case can erase just what this case
    // added, whichever type it was.
    const int before = all(L"LWPOLYLINE,REGION").length();
    CapturedOutput out;
    {
      ScriptedAnswers answers(c.answers);
      ASSERT_TRUE(pxaRunCommandLine(L"_.BOUNDARY")) << c.name;
      EXPECT_EQ(answers.remaining(), 0u) << c.name;
    }
    AcDbObjectIdArray made = all(c.type);
    ASSERT_GT(all(L"LWPOLYLINE,REGION").length(), before) << c.name;
    const AcDbObjectId last = made[made.length() - 1];
    // The area is read through the class that matches the expected type, as a region does not open
    // as a polyline.
    const double area =
        std::wstring(c.type) == L"REGION" ? areaOf<AcDbRegion>(last) : areaOf<AcDbPolyline>(last);
    if (std::string(c.name) == "islands on") {
      // The outer loop and the pond's loop come as two polylines.
      EXPECT_NEAR(areaOf<AcDbPolyline>(made[made.length() - 2]), blockArea, 1e-6) << c.name;
      EXPECT_NEAR(area, pond, 1e-6) << c.name;
    } else {
      EXPECT_NEAR(area, c.area, 1e-6) << c.name;
    }
    EXPECT_NE(out.text().find(L"BOUNDARY created"), std::wstring::npos) << out.text();
    // The next case traces the streets alone again.
    AcDbObjectIdArray now = all(L"LWPOLYLINE,REGION");
    for (int i = before; i < now.length(); ++i) {
      Opened<AcDbEntity> e(now[i], AcDb::kForWrite);
      e->erase();
    }
  }
  // Reads back the setting that the region case left behind.
  resbuf rb{};
  acedGetVar(L"HPBOUND", &rb);
  EXPECT_EQ(rb.resval.rint, 0);  // the object type answer stays
}

TEST_F(StreetBlock, BoundaryOutsideEveryAreaMakesNothingAndSaysSo) {
  const int before = all(L"LWPOLYLINE,REGION").length();
  CapturedOutput out;
  {
    // The point lies south-west of all the streets, which begin at -10. Finding nothing is not a
    // failure of the command, which still returns true.
    ScriptedAnswers answers{at(-50, -50), L""};
    ASSERT_TRUE(pxaRunCommandLine(L"BOUNDARY"));
  }
  EXPECT_EQ(all(L"LWPOLYLINE,REGION").length(), before);
  EXPECT_NE(out.text().find(L"Valid hatch boundary not found."), std::wstring::npos) << out.text();
  EXPECT_EQ(out.text().find(L"BOUNDARY created"), std::wstring::npos);
}

TEST_F(StreetBlock, HatchFillsSelectedObjectsWithTheirIslands) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    bool solid;
    double area;
  };
  // A solid fill has no scale or angle, so the selection follows the pattern name at once. The
  // window from 190 to 230 holds the whole parcel, which spans 200 to 220, and leaves out the
  // streets. It also encloses the solid hatch of the first case, yet the new hatch must be tied to
  // one object only.
  const Case cases[] = {
      // As the system runs it: pattern, then straight to the objects.
      {"solid parcel", {L"solid", L"L", L""}, true, 400},
      // Pattern, scale, angle, a window round the parcel.
      {"net parcel", {L"NET", L"8", L"45", window(190, -5, 230, 25), L""}, false, 400},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    {
      ScriptedAnswers answers(c.answers);
      ASSERT_TRUE(pxaRunCommandLine(L"_.HATCH")) << c.name;
      EXPECT_EQ(answers.remaining(), 0u) << c.name;
    }
    AcDbObjectIdArray hatches = all(L"HATCH");
    ASSERT_FALSE(hatches.isEmpty()) << c.name << out.text();
    Opened<AcDbHatch> hatch(hatches[hatches.length() - 1], AcDb::kForRead);
    EXPECT_EQ(hatch->isSolidFill(), c.solid) << c.name;
    double area = 0;
    hatch->getArea(area);
    EXPECT_NEAR(area, c.area, 1e-6) << c.name;
    // Pattern lines exist exactly when the fill is not solid.
    EXPECT_EQ(hatch->numHatchLines() > 0, !c.solid) << c.name;
    AcDbObjectIdArray assoc;
    hatch->getAssocObjIds(assoc);
    EXPECT_EQ(assoc.length(), 1) << c.name;
  }
}

// An unknown pattern ends the command as failed: the answers after it are not taken as more
// pattern names, and nothing is hatched.
TEST_F(StreetBlock, AnUnknownPatternEndsTheCommand) {
  const std::size_t before = all(L"HATCH").length();
  CapturedOutput out;
  ScriptedAnswers answers{L"NO-SUCH", L"NET", L"16"};
  EXPECT_FALSE(pxaRunCommandLine(L"_.HATCH"));
  EXPECT_EQ(answers.remaining(), 2u);
  EXPECT_EQ(all(L"HATCH").length(), before);
  EXPECT_NE(out.text().find(L"Unknown pattern name NO-SUCH."), std::wstring::npos) << out.text();
}

// A closed polyline square 40 on a side with a round island of radius 5 in its middle.
class SquareWithIsland : public StreetBlock {
 protected:
  // The square starts at 300, clear of the parcel that ends at 220. The island is a separate
  // circle, so a hatch from a point has to find it by tracing.
  void SetUp() override {
    StreetBlock::SetUp();
    auto* square = new AcDbPolyline;
    for (unsigned i = 0; i < 4; ++i)
      square->addVertexAt(i, {x0 + 300 + (i == 1 || i == 2 ? 40 : 0), y0 + (i >= 2 ? 40 : 0)});
    square->setClosed(true);
    add(square);
    add(new AcDbCircle({x0 + 320, y0 + 20, 0}, {0, 0, 1}, 5));
  }
  const double squareArea = 1600 - M_PI * 25;
};

TEST_F(SquareWithIsland, HatchByInternalPointsTracesTheAreaWithItsIslands) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    double area;
    int loops;
    int seeds;
    int assoc;
  };
  // Loops count the outlines of the hatch, seeds the points that found an area, and assoc the
  // selected objects. A missed point adds no seed. In the last case the block, its pond and the
  // parcel make three loops, with only the parcel associated; the areas add up to 5900 and 400, so
  // 6300.
  const Case cases[] = {
      {"point in the square", {L"SOLID", at(305, 5), L""}, squareArea, 2, 1, 0},
      {"point in the island", {L"SOLID", at(321, 21), L""}, M_PI * 25, 1, 1, 0},
      // A missed point says so and the prompt goes on.
      {"outside, then inside", {L"SOLID", at(-50, -50), at(305, 5), L""}, squareArea, 2, 1, 0},
      // Internal points and objects together: the street block less its pond, and the parcel.
      {"point and a window",
       {L"NET", L"8", L"0", at(10, 10), window(190, -5, 230, 25), L""},
       blockArea - M_PI * 25 + 400,
       3,
       1,
       1},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    {
      ScriptedAnswers answers(c.answers);
      ASSERT_TRUE(pxaRunCommandLine(L"_.HATCH")) << c.name;
      EXPECT_EQ(answers.remaining(), 0u) << c.name;
    }
    AcDbObjectIdArray hatches = all(L"HATCH");
    ASSERT_FALSE(hatches.isEmpty()) << c.name << out.text();
    // Opened for writing because the hatch is erased at the end of the case. With no hatch left
    // over, the check above for an empty list shows that the next case made its own.
    Opened<AcDbHatch> hatch(hatches[hatches.length() - 1], AcDb::kForWrite);
    double area = 0;
    hatch->getArea(area);
    EXPECT_NEAR(area, c.area, 1e-6) << c.name;
    EXPECT_EQ(hatch->numLoops(), c.loops) << c.name;
    EXPECT_EQ(hatch->numSeedPoints(), c.seeds) << c.name;
    AcDbObjectIdArray assoc;
    hatch->getAssocObjIds(assoc);
    EXPECT_EQ(assoc.length(), c.assoc) << c.name;
    // Compares two truth values: the message must appear in the case with the missed point and in
    // no other.
    EXPECT_EQ(out.text().find(L"Valid hatch boundary not found.") != std::wstring::npos,
              std::string(c.name) == "outside, then inside")
        << c.name << out.text();
    hatch->erase();
  }
}

TEST_F(SquareWithIsland, HatchByAPointOutsideEveryAreaMakesNothing) {
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"SOLID", at(-50, -50), L""};
    ASSERT_TRUE(pxaRunCommandLine(L"HATCH"));
    EXPECT_EQ(answers.remaining(), 0u);
  }
  EXPECT_EQ(all(L"HATCH").length(), 0);
  const std::wstring text = out.text();
  // The miss is reported when the point is given. Searching again from just past the first match
  // shows that the Enter which ends the command does not repeat it.
  const size_t first = text.find(L"Valid hatch boundary not found.");
  ASSERT_NE(first, std::wstring::npos) << text;
  EXPECT_EQ(text.find(L"Valid hatch boundary not found.", first + 1), std::wstring::npos) << text;
}

TEST_F(StreetBlock, DirectHatchFillsTheBoundariesDrawnAtTheCommandLine) {
  struct Case {
    const char* name;
    std::initializer_list<std::wstring> answers;
    double area;   // of the hatch; none made when negative
    int retained;  // polylines kept
  };
  // An Enter in place of objects leads to drawing a boundary. The answer after it says whether to
  // keep the polylines, and Enter there keeps none. NET needs two more Enters first, for scale and
  // angle. The triangle closed by Enter has area 50 and the square beside it 400. In the undo case
  // U drops 450,50, which leaves the 10 by 10 square.
  const Case cases[] = {
      {"square closed",
       {L"SOLID", L"", L"", at(400, 0), at(410, 0), at(410, 10), at(400, 10), L"C", L""},
       100,
       0},
      // Enter closes a boundary too; the second boundary lies apart from the first.
      {"two kept",
       {L"SOLID", L"", L"Y", at(400, 0), at(410, 0), at(400, 10), L"", at(500, 0), at(520, 0),
        at(520, 20), at(500, 20), L"C", L""},
       50 + 400,
       2},
      {"undo a point",
       {L"NET", L"", L"", L"", L"N", at(400, 0), at(410, 0), at(450, 50), L"U", at(410, 10),
        at(400, 10), L"c", L""},
       100,
       0},
      // Too few points make no boundary; none at all makes no hatch.
      {"two points", {L"SOLID", L"", L"", at(400, 0), at(410, 0), L"", L""}, -1, 0},
      {"nothing drawn", {L"SOLID", L"", L"", L""}, -1, 0},
  };
  for (const Case& c : cases) {
    // Hatches and kept polylines pile up from case to case, and the parcel is there from the
    // start, so the checks compare differences.
    const int hatchesBefore = all(L"HATCH").length(), plinesBefore = all(L"LWPOLYLINE").length();
    CapturedOutput out;
    {
      ScriptedAnswers answers(c.answers);
      ASSERT_TRUE(pxaRunCommandLine(L"_.HATCH")) << c.name;
      EXPECT_EQ(answers.remaining(), 0u) << c.name;
    }
    EXPECT_EQ(all(L"LWPOLYLINE").length() - plinesBefore, c.retained) << c.name;
    AcDbObjectIdArray hatches = all(L"HATCH");
    // A negative area marks a case that must make no hatch, so there is nothing to open and the
    // rest is skipped.
    if (c.area < 0) {
      EXPECT_EQ(hatches.length(), hatchesBefore) << c.name;
      EXPECT_NE(out.text().find(L"Valid hatch boundary not found."), std::wstring::npos)
          << c.name << out.text();
      continue;
    }
    ASSERT_EQ(hatches.length(), hatchesBefore + 1) << c.name << out.text();
    Opened<AcDbHatch> hatch(hatches[hatches.length() - 1], AcDb::kForRead);
    double area = 0;
    hatch->getArea(area);
    EXPECT_NEAR(area, c.area, 1e-6) << c.name;
    // This holds even when the polylines are kept: the hatch is not tied to them.
    EXPECT_FALSE(hatch->associative()) << c.name;
    if (c.retained > 0) {
      AcDbObjectIdArray plines = all(L"LWPOLYLINE");
      // The last polyline is the second boundary drawn, the square of 20 by 20.
      EXPECT_NEAR(areaOf<AcDbPolyline>(plines[plines.length() - 1]), 400, 1e-6) << c.name;
    }
  }
}

TEST_F(StreetBlock, TheHatchOfAMovedBoundaryFollowsIt) {
  const AcDbObjectId parcel = all(L"LWPOLYLINE")[0];
  wchar_t handle[32];
  parcel.handle().getIntoAsciiBuffer(handle, 32);
  struct Case {
    const char* name;
    std::wstring selection;
  };
  // The handle selects only the parcel, so the hatch has to follow through its association. The
  // window takes both, and the hatch must then move by 25 and not by 50. It reaches to 280 because
  // the first case has already moved the parcel to 225 to 245.
  const Case cases[] = {
      {"boundary alone", handle},
      {"boundary and hatch", window(190, -5, 280, 25)},
  };
  double x = x0 + 200;
  for (const Case& c : cases) {
    {
      ScriptedAnswers answers{L"SOLID", L"L", L""};
      ASSERT_TRUE(pxaRunCommandLine(L"_.HATCH"));
    }
    // Only the id is kept across MOVE. The hatch is opened afterwards, since an object held open
    // here could not be opened for writing by the command.
    const AcDbObjectId hatchId = all(L"HATCH")[all(L"HATCH").length() - 1];
    {
      ScriptedAnswers answers{c.selection, L"", L"0,0", L"25,0"};
      ASSERT_TRUE(pxaRunCommandLine(L"MOVE")) << c.name;
      EXPECT_EQ(answers.remaining(), 0u) << c.name;
    }
    // The parcel stays where the last case left it, so the expected left edge goes from 225 to
    // 250.
    x += 25;
    Opened<AcDbHatch> hatch(hatchId, AcDb::kForWrite);
    AcDbExtents box;
    ASSERT_EQ(hatch->getGeomExtents(box), Acad::eOk);
    EXPECT_NEAR(box.minPoint().x, x, 1e-9) << c.name;
    double area = 0;
    hatch->getArea(area);
    EXPECT_NEAR(area, 400, 1e-9) << c.name;
    // With the hatch gone, L in the next case means the parcel again.
    hatch->erase();
  }
}

TEST_F(StreetBlock, HatchTakesThePlaneOfItsFirstBoundary) {
  auto* raised = new AcDbPolyline;
  // A right triangle with legs of 10, so the hatch area is 50. Only its elevation sets it apart
  // from the flat boundaries in the other tests.
  for (unsigned i = 0; i < 3; ++i)
    raised->addVertexAt(i, {x0 + 300 + (i == 1 ? 10 : 0), y0 + (i == 2 ? 10 : 0)});
  raised->setClosed(true);
  raised->setElevation(5);
  add(raised);
  {
    ScriptedAnswers answers{L"SOLID", L"L", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"HATCH"));
  }
  AcDbObjectIdArray hatches = all(L"HATCH");
  ASSERT_EQ(hatches.length(), 1);
  Opened<AcDbHatch> hatch(hatches[0], AcDb::kForRead);
  EXPECT_DOUBLE_EQ(hatch->elevation(), 5);
  double area = 0;
  hatch->getArea(area);
  EXPECT_NEAR(area, 50, 1e-9);
}

TEST_F(StreetBlock, HatchOfATooDensePatternIsRefused) {
  const int before = all(L"HATCH").length();
  CapturedOutput out;
  {
    // The scale shrinks the line spacing so far that the 20 by 20 parcel would need too many
    // lines. Unlike an unknown pattern name, this refusal still lets the command return true.
    ScriptedAnswers answers{L"NET", L"0.0001", L"0", L"L", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"HATCH"));
  }
  EXPECT_EQ(all(L"HATCH").length(), before);
  EXPECT_NE(out.text().find(L"Hatch spacing too dense"), std::wstring::npos) << out.text();
}

}  // namespace
