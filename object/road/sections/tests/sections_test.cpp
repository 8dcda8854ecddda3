// Section symbols: the letters of the automatic run, the bars and letters about the road's
// direction, the symbol by hand, the text-height change, and section lines.
#include <gtest/gtest.h>
#include <numbers>
#include <set>

#include "host/db/polyline.h"
#include "host/db/text.h"
#include "object/road/sections/section_symbols.h"
#include "object/road/sections/sections_commands.h"
#include "object/road/sections/sections_memory.h"
#include "object/road/widths/road_pick.h"
#include "object/road/widths/tests/widths_fixture.h"
#include "object/road/widths/width_dims.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace widthtest;
using std::numbers::pi;

// One part of a symbol as the tests compare it.
struct Part {
  std::wstring type, text, left, parm;
  AcGePoint3d point;  // a letter's alignment point, a bar's first vertex
  double rotation = 0;
};

std::vector<Part> symbolParts() {
  std::vector<Part> parts;
  for (AcDbObjectId id : onLayer(M_GetLayerText(L"TX-DMF", 0))) {
    Part part;
    part.left = xdataOf(id, L"Left");
    part.parm = xdataOf(id, L"RD-PRM");
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (auto* text = AcDbText::cast(entity.get())) {
      part.type = L"TEXT";
      part.text = text->textStringCopy().str();
      part.point = text->alignmentPoint();
      part.rotation = text->rotation();
    } else if (auto* bar = AcDbPolyline::cast(entity.get())) {
      part.type = L"LWPOLYLINE";
      bar->getPointAt(0, part.point);
    }
    parts.push_back(part);
  }
  return parts;
}

const wchar_t* const kFourLanes = L"0;3.0+5.0+14.0+5.0+3.0";
const wchar_t* const kThreeSlabs = L"2;2.0+4.0+3.5+1.5+16.0+1.5+3.5+4.0+2.0";

class Sections : public Annotated {
 protected:
  // A centre line of the parameter text with positive widths.
  AcDbObjectId roadOf(const AcGePoint3d& from, const AcGePoint3d& to, const wchar_t* parm) {
    return centreLine(from, to, {{L"RD-HXK", L"24"}, {L"RD-CDK", L"14"}, {L"RD-PRM", parm}});
  }
  // The letters of the symbols of the road parameter text.
  static std::set<std::wstring> lettersOf(const wchar_t* parm) {
    std::set<std::wstring> letters;
    for (const Part& p : symbolParts())
      if (p.type == L"TEXT" && p.parm == parm) letters.insert(p.text);
    return letters;
  }
};

TEST_F(Sections, TheAutomaticRunLettersLongerTextsFirstAndRoadsOfOneTextAlike) {
  roadOf({-300, 0, 0}, {300, 0, 0}, kFourLanes);
  roadOf({0, -300, 0}, {0, 300, 0}, kThreeSlabs);
  roadOf({-300, 100, 0}, {300, 100, 0}, kFourLanes);
  run(&object::dimrdsect, {L"1"});
  EXPECT_EQ(lettersOf(kThreeSlabs), std::set<std::wstring>{L"A"});
  EXPECT_EQ(lettersOf(kFourLanes), std::set<std::wstring>{L"B"});
  EXPECT_EQ(symbolParts().size(), 12u);  // bars and letters on each of the three roads
}

TEST_F(Sections, TheListHoldsDistinctTextsLongestFirstThenDescendingWithoutCase) {
  struct Case {
    std::vector<const wchar_t*> texts;
    std::vector<std::wstring> list;
  };
  const Case cases[] = {
      {{L"1;5", L"1;9", L"1;2"}, {L"1;9", L"1;5", L"1;2"}},
      {{L"1;a", L"1;B", L"1;A", L"", L"1;22"}, {L"1;22", L"1;B", L"1;a"}},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    std::vector<AcDbObjectId> roads;
    for (const wchar_t* text : c.texts)
      roads.push_back(centreLine({0, 0, 0}, {1, 0, 0}, {{L"RD-PRM", text}}));
    roads.push_back(centreLine({0, 0, 0}, {1, 0, 0}, {}));
    object::M_CollectSectionParms(roads);
    std::vector<std::wstring> got;
    for (const CString& text : object::sectionsMemory().symbols) got.push_back(text.GetString());
    EXPECT_EQ(got, c.list);
  }
}

// A symbol at the foot (0, 0) of a 24 m road (red lines 12 either side), h = 3.5.
TEST_F(Sections, BarsAndLettersStandOutsideTheRedLinesAndLettersStayReadable) {
  struct Case {
    AcGePoint3d from, to;
    AcGePoint3d leftBar, leftLetter;  // the parts whose Left is "1"
    double rotation;
  };
  const Case cases[] = {
      // west to east: the first strips south, letters 1.5h west reading upwards
      {{-100, 0, 0}, {100, 0, 0}, {0, -12, 0}, {-5.25, -17.25, 0}, pi / 2},
      // south to north: the first strips east; the letters turned from 180 to 0 degrees, so
      // the west letter carries "1"
      {{0, -100, 0}, {0, 100, 0}, {12, 0, 0}, {-17.25, 5.25, 0}, 0},
  };
  for (const Case& c : cases) {
    TestDrawing fresh;
    object::sectionsMemory().symbols = {kFourLanes};
    Opened<AcDbCurve> road(roadOf(c.from, c.to, kFourLanes), AcDb::kForRead);
    double angle = 0;
    AcGePoint3d foot;
    ASSERT_EQ(object::M_GetFootAndAngle(road.get(), {0, 0, 0}, angle, foot), 1);
    M_GetLayerText(L"TX-DMF", 1);
    ASSERT_EQ(object::M_MakeSectionSymbol(road.get(), M_GetLayerText(L"TX-DMF", 0), foot, 3.5,
                                          angle, true),
              1);
    int found = 0;
    for (const Part& p : symbolParts()) {
      EXPECT_EQ(p.parm, kFourLanes);
      if (p.left != L"1") continue;
      ++found;
      if (p.type == L"TEXT") {
        EXPECT_EQ(p.text, L"A");
        EXPECT_NEAR(p.point.distanceTo(c.leftLetter), 0, 1e-9);
        EXPECT_NEAR(p.rotation, c.rotation, 1e-9);
      } else {
        EXPECT_NEAR(p.point.distanceTo(c.leftBar), 0, 1e-9);
      }
    }
    EXPECT_EQ(found, 2);
  }
}

TEST_F(Sections, ByHandTheUserNamesTheLetterAndACancelledLetterSkipsOnlyThatRoad) {
  const AcDbObjectId road = this->road({-300, 0, 0}, {300, 0, 0});
  const std::wstring said = run(&object::dimrdsect, {L"", handleOf(road), L"50,5", L"*cancel*",
                                                     handleOf(road), L"100,5", L"c", L""});
  EXPECT_NE(said.find(L"\n输入24米宽道路断面符号<A>:"), std::wstring::npos) << wideToUtf8(said);
  const std::vector<Part> parts = symbolParts();
  ASSERT_EQ(parts.size(), 4u);
  for (const Part& p : parts) {
    if (p.type == L"TEXT") EXPECT_EQ(p.text, L"C");
    EXPECT_NEAR(std::abs(p.point.x - 100), 0, 5.26);
  }
}

// From the 33rd text on the marks would be lower-case: those roads get none, and the run says
// how many were left.
TEST_F(Sections, TextsBeyondTheThirtySecondGetNoSymbolAndTheRunCountsThem) {
  roadOf({0, -100, 0}, {0, 6000, 0}, L"0;3+5+14+5+3+132");  // first of the list: A
  for (int i = 0; i < 33; ++i) {
    const std::wstring parm = L"0;3+5+14+5+3+" + std::to_wstring(100 + i);
    roadOf({-300, 150.0 * i, 0}, {300, 150.0 * i, 0}, parm.c_str());
  }
  const std::wstring said = run(&object::dimrdsect, {L"1"});
  EXPECT_NE(said.find(L"1条道路未标断面符号"), std::wstring::npos) << wideToUtf8(said);
  std::set<std::wstring> letters;
  for (const Part& p : symbolParts())
    if (p.type == L"TEXT") letters.insert(p.text);
  EXPECT_EQ(letters.size(), 32u);
  EXPECT_EQ(*letters.rbegin(), L"`");
  EXPECT_EQ(letters.count(L"a"), 0u);
}

TEST_F(Sections, ANewHeightResizesLettersAboutTheirSideAndStretchesBars) {
  M_SetXrecord(L"字体高度", L"1.5");
  object::sectionsMemory().symbols = {kFourLanes};
  Opened<AcDbCurve> road(roadOf({-100, 0, 0}, {100, 0, 0}, kFourLanes), AcDb::kForRead);
  const CString layer = M_GetLayerText(L"TX-DMF", 1);
  ASSERT_EQ(object::M_MakeSectionSymbol(road.get(), layer, {0, 0, 0}, 1.5, pi, true), 1);
  road.close();
  run(&object::dimrdsect, {L"0", L"5", L""});
  for (AcDbObjectId id : onLayer(layer)) {
    Opened<AcDbEntity> part(id, AcDb::kForRead);
    if (auto* text = AcDbText::cast(part.get())) {
      EXPECT_DOUBLE_EQ(text->height(), 5);
    } else if (auto* bar = AcDbPolyline::cast(part.get())) {
      AcGePoint2d a, b;
      bar->getPointAt(0, a);
      bar->getPointAt(1, b);
      EXPECT_NEAR(a.distanceTo(b), 6.6666665, 1e-9);
      double width = 0;
      bar->getConstantWidth(width);
      EXPECT_DOUBLE_EQ(width, 1);
    }
  }
  // The letter with Left "1" at (-2.25, -14.25), rotation 90 degrees, moves by d = 2.25 - 5
  // along its rotation, then along its rotation less 90 degrees.
  bool moved = false;
  for (const Part& p : symbolParts())
    if (p.type == L"TEXT" && p.left == L"1") moved = p.point.distanceTo({-5, -17, 0}) < 1e-9;
  EXPECT_TRUE(moved);
}

TEST_F(Sections, ASectionLineZigzagsInItsMiddle) {
  M_SetXrecord(L"字体高度", L"2");
  run(&object::sectline, {L"0,0", L"100,0", L""});
  const auto lines = onLayer(M_GetLayerText(L"XG-SEC", 0));
  ASSERT_EQ(lines.size(), 1u);
  Opened<AcDbPolyline> line(lines[0], AcDb::kForRead);
  const AcGePoint2d want[] = {{-3, 0}, {48.5, 0}, {50, 2.4}, {50, -2.4}, {51.5, 0}, {103, 0}};
  ASSERT_EQ(line->numVerts(), 6u);
  for (unsigned i = 0; i < 6; ++i) {
    AcGePoint2d p;
    line->getPointAt(i, p);
    EXPECT_NEAR(p.distanceTo(want[i]), 0, 1e-9) << i;
  }
}

}  // namespace
