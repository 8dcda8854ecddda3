// The parcel's fill, hatch and outline, and its code and name labels.
#include <cmath>
#include <gtest/gtest.h>

#include "host/db/hatch.h"
#include "host/db/text.h"
#include "plandb/entities/land/tests/land_draw_fixture.h"
#include "plandb/helpers/xdata.h"

namespace {

using namespace landtest;

// Vertex counts of the loops of a hatch, with their types.
std::vector<std::pair<int, int>> loopsOf(const AcDbHatch& hatch) {
  std::vector<std::pair<int, int>> loops;
  for (int i = 0; i < hatch.numLoops(); ++i) {
    Adesk::Int32 type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    hatch.getLoopAt(i, type, vertices, bulges);
    loops.emplace_back(type, vertices.length());
  }
  return loops;
}

using Loops = std::vector<std::pair<int, int>>;

class LandAreas : public LandDrawing {
 protected:
  // The loops of the exploded fill in theme 0.
  Loops fillLoops() {
    Pieces pieces;
    if (!land.M_DrawLandSolid(0, nullptr, pieces.items)) return {};
    return loopsOf(*AcDbHatch::cast(pieces.at(0)));
  }
  // The first primitive the fill draws in the theme, described.
  std::string fillDrawn(int theme) {
    AcDbVoidPtrArray none;
    const AcGiDisplayList list =
        drawnBy([&](AcGiWorldDraw* draw) { land.M_DrawLandSolid(theme, draw, none); });
    return list.primitives.empty() ? "" : describe(list).substr(0, describe(list).find('\n'));
  }
};

// Loop types as the hatch keeps them: external (1) or text box (8), given as a polyline (2).
constexpr int kOuter = 3, kTextbox = 10;

TEST_F(LandAreas, OutlineIsClosedOnceAndHolesFollowTheirGroups) {
  EXPECT_EQ(fillLoops(), (Loops{{kOuter, 5}, {kOuter, 5}}));
  land.setOutpts(points({{0, 0}, {100, 0}, {100, 60}, {0, 60}, {0, 0.00005}}), zeros(5));
  EXPECT_EQ(fillLoops(), (Loops{{kOuter, 5}, {kOuter, 5}}));
  // A group of three is closed; one of a single vertex is offered unclosed, and the hatch
  // takes no loop of one point.
  land.setInnums(AcGeIntArray{1, 0, 3, 1, 2, 3});
  EXPECT_EQ(fillLoops(), (Loops{{kOuter, 5}, {kOuter, 4}}));
}

TEST_F(LandAreas, BrokenHoleGroupsAreSkippedNotReadPast) {
  struct Case {
    AcGeIntArray innums;
    Loops loops;
  };
  const Case cases[] = {
      // An index beyond the four hole points: that group goes, the next one stays.
      {{3, 0, 1, 9, 3, 1, 2, 3}, {{kOuter, 5}, {kOuter, 4}}},
      // A count running past the list ends the walk.
      {{3, 0, 1, 2, 7, 0, 1}, {{kOuter, 5}, {kOuter, 4}}},
      {{-2, 0, 1}, {{kOuter, 5}}},
  };
  for (const Case& c : cases) {
    land.setInnums(c.innums);
    EXPECT_EQ(fillLoops(), c.loops);
  }
}

TEST_F(LandAreas, CircularParcelOfTwoPointsFillsAndHatches) {
  AcGeDoubleArray bulges = zeros(2);
  bulges.setAll(1.0);
  land.setOutpts(points({{0, 0}, {20, 0}}), bulges);
  land.setViewpatflg(1);
  land.setHtchPatnm(CString(L"ANSI31"));
  Pieces pieces;
  EXPECT_EQ(land.M_DrawLandSolid(0, nullptr, pieces.items), 1);
  EXPECT_EQ(land.M_DrawLandHatch(0, nullptr, pieces.items), 1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(loopsOf(*AcDbHatch::cast(pieces.at(i)))[0].second, 3);
}

TEST_F(LandAreas, FillColourFollowsTheTheme) {
  struct Case {
    int theme;
    int solidFlag;
    Adesk::UInt32 trueColor;
    const char* drawn;
  };
  const Case cases[] = {
      {0, 1, 0xC2FFFFFF, "shell 8 vertices top 0 | aci 3 | marker 0 | filled"},  // entity colour
      {2, 0, 0xC2FFFFFF, "shell 8 vertices top 0 | aci 3 | marker 0 | filled"},  // always
      {1, 1, 0xC2FFFFFF, ""},                                                    // white is no fill
      {1, 1, 0xC2DCDCDC, "shell 8 vertices top 0 | rgb 220,220,220 | marker 0 | filled"},
      {1, 0, 0xC2DCDCDC, ""},
      {6, 0, 0xC20000FF, "shell 8 vertices top 0 | rgb 0,0,255 | marker 0 | filled"},
  };
  for (const Case& c : cases) {
    land.setViewsolidflg(c.theme, c.solidFlag);
    land.setTrueColor(c.theme, c.trueColor);
    EXPECT_EQ(fillDrawn(c.theme), c.drawn) << c.theme;
  }
}

TEST_F(LandAreas, AThemeOutsideTheArraysLeavesOnlyTheHatch) {
  land.setViewpatflg(1);
  land.setHtchPatnm(CString(L"ANSI31"));
  Pieces pieces;
  EXPECT_EQ(land.M_DrawLandSolid(23, nullptr, pieces.items), 0);
  EXPECT_EQ(land.M_DrawOutPline(23, nullptr, pieces.items), 0);
  EXPECT_EQ(land.M_DrawLandHatch(23, nullptr, pieces.items), 1);
  EXPECT_EQ(land.M_DrawOutPline(-1, nullptr, pieces.items), 0);
  EXPECT_EQ(pieces.length(), 1);
}

TEST_F(LandAreas, HoleFlagSparesTheCodeCircleWhateverTheCircleSwitch) {
  land.setViewholeflg(1);
  EXPECT_EQ(fillLoops(), (Loops{{kOuter, 5}, {kOuter, 5}, {kTextbox, 3}}));
  land.setViewcirflg(0);
  EXPECT_EQ(fillLoops(), (Loops{{kOuter, 5}, {kOuter, 5}, {kTextbox, 3}}));
}

TEST_F(LandAreas, ExplodedPiecesTakeTheirLayersColoursAndValues) {
  land.setViewpatflg(1);
  land.setHtchPatnm(CString(L"ANSI31"));
  Pieces pieces;
  land.M_DrawLandSolid(0, nullptr, pieces.items);
  land.M_DrawLandHatch(0, nullptr, pieces.items);
  land.M_DrawOutPline(0, nullptr, pieces.items);
  ASSERT_EQ(pieces.length(), 3);
  EXPECT_EQ(describe(pieces.items),
            "AcDbHatch | layer YD-R2 | bylayer | xdata 68 from 地块编号\n"
            "AcDbHatch | layer YD-R2 | aci 7\n"
            "AcDbPolyline | layer YL-R2 | aci 7 | width 0.5 | xdata 68 from 地块编号\n");
  CString code;
  EXPECT_EQ(M_GetXdata(pieces.at(2), CString(L"用地代码"), code), 1);
  EXPECT_EQ(code, L"R2B1");
  land.setLandCode(CString(L""));
  Pieces uncoded;
  land.M_DrawOutPline(0, nullptr, uncoded.items);
  EXPECT_EQ(uncoded.at(0)->layerName(), L"");  // its default: none until it joins a drawing
}

class LandLabels : public LandDrawing {
 protected:
  // The texts and the circle the code layer draws in the theme.
  AcGiDisplayList codeDrawn(int theme) {
    AcDbVoidPtrArray none;
    return drawnBy([&](AcGiWorldDraw* draw) { land.M_DrawCodeText(theme, draw, none); });
  }
};

TEST_F(LandLabels, CodeOfAMixedParcelJoinsBothCodes) {
  struct Case {
    double scale;
    const wchar_t* label;
  };
  for (const Case& c : {Case{0.3, L"R2B1"}, Case{0, L"R2"}}) {
    land.setLandScale(c.scale);
    const AcGiDisplayList list = codeDrawn(2);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, c.label);
  }
}

TEST_F(LandLabels, CircleHasTheRadiusOfTheFillsHole) {
  const AcGiDisplayList list = codeDrawn(2);
  ASSERT_EQ(list.primitives.size(), 2u);
  const auto& circle = acgiShapeAs<AcGiPlinePrimitive>(list.primitives[1].shape);
  const double drawnRadius = circle.points[0].distanceTo(circle.points[1]) / 2;
  AcGePoint2dArray loop;
  AcGeDoubleArray bulges;
  land.M_GetCodeCircle(loop, bulges);
  EXPECT_NEAR(loop[0].distanceTo(loop[1]) / 2, drawnRadius, 1e-9);
  // Half the text's diagonal and 0.3 h: the text's box lies inside the circle.
  const AcGiTextPrimitive& text = list.texts[0];
  EXPECT_GT(drawnRadius, 0.3 * 2);
  EXPECT_LT(text.width / 2, drawnRadius);
  EXPECT_EQ(circle.startWidth(0), 0.1414 * 2);
}

TEST_F(LandLabels, SwitchesRemoveTheirOwnParts) {
  land.setViewcirflg(0);
  EXPECT_EQ(codeDrawn(2).primitives.size(), 1u);
  land.setViewcirflg(1);
  land.setViewcodflg(2, 0);
  EXPECT_TRUE(codeDrawn(2).primitives.empty());
  AcDbVoidPtrArray none;
  EXPECT_EQ(land.M_DrawNameText(2, nullptr, none), 1);
  land.setUnitName(CString(L""));
  Pieces pieces;
  EXPECT_EQ(land.M_DrawNameText(2, nullptr, pieces.items), 0);
  EXPECT_EQ(pieces.length(), 0);
}

TEST_F(LandLabels, ExplodedLabelsStandOnTheCodeLayer) {
  Pieces pieces;
  land.M_DrawCodeText(2, nullptr, pieces.items);
  land.M_DrawNameText(2, nullptr, pieces.items);
  EXPECT_EQ(describe(pieces.items),
            "AcDbText | layer YD-CODE | aci 7 | \"R2B1\" height 4 width factor 0.8\n"
            "AcDbPolyline | layer YD-CODE | aci 7 | width 0.283\n"
            "AcDbText | layer YD-CODE | aci 7 | \"第一小学\" height 2 width factor 1\n");
}

TEST_F(LandLabels, WithoutAStyleTheLabelsUseHeiti) {
  const AcGiDisplayList list = codeDrawn(2);
  ASSERT_EQ(list.texts.size(), 1u);
  EXPECT_TRUE(list.texts[0].styled);
  EXPECT_EQ(list.texts[0].styleFont, L"黑体");
}

}  // namespace
