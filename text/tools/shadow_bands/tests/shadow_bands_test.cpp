// DrawShadow's modes and remembered settings, and myCloud following the cursor through PLINE.
#include <gtest/gtest.h>

#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "plandb/entities/drafting/shadow.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/model_space.h"
#include "text/module_state.h"
#include "text/tools/shadow_bands/shadow_bands_commands.h"
#include "text/tools/shadow_bands/shadow_bands_memory.h"

namespace {

// The remembered settings outlive a drawing, so they are reset for each test, which then starts
// with mode 4, angle 135, length 10 and an arc length of 0.
class ShadowBands : public ::testing::Test {
 protected:
  TestDrawing drawing;

  void SetUp() override {
    plandb::registerClassesOnce();
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }

  std::vector<AcDbObjectId> made() { return texttest::modelSpaceEntities(drawing.db); }
  // The outline is closed after the append so that the commands can open it. A failed assertion
  // leaves only this helper, not the test that called it.
  void square(double x, double y, double size) {
    auto* outline = new AcDbPolyline;
    outline->setDatabaseDefaults();
    const AcGePoint2d corners[] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    for (int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    outline->setClosed(true);
    ASSERT_TRUE(M_Append(outline));
    outline->close();
  }
  // The bands drawn, each checked.
  int bands(double angle, double length) {
    int count = 0;
    const CString layer = M_GetLayerText(L"XG-SHD", 0);
    for (AcDbObjectId id : made()) {
      // Opening as a shadow fails for the outlines, which are therefore neither counted nor
      // checked.
      Opened<AcDbPxaShadow> band(id, AcDb::kForRead);
      if (!band) continue;
      ++count;
      double a = 0, d = 0;
      band->ang(a);
      band->dist(d);
      EXPECT_DOUBLE_EQ(a, angle);
      EXPECT_DOUBLE_EQ(d, length);
      EXPECT_EQ(CString(band->layerName().c_str()), layer);
    }
    return count;
  }
};

TEST_F(ShadowBands, AnAngleThenASelectionOfThreeOutlinesMakesThreeBandsUntilNothingIsSelected) {
  for (int i = 0; i < 3; ++i) square(i * 20, 0, 10);
  // "0" and "45" set the angle and return to the choice, "3" selects and "ALL" with Enter takes
  // the three squares. The last Enter selects nothing, so the maker returns 0 and the command
  // ends.
  ScriptedAnswers answers{L"0", L"45", L"3", L"ALL", L"", L""};
  text::DrawShadow();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_EQ(bands(45, 10), 3);
  EXPECT_EQ(text::shadowBandsMemory().mode, 3);

  // The next run: Enter keeps mode 3 and the angle stays.
  square(100, 0, 10);
  // "L" takes only the newest entity, the fourth square, so the count grows by one.
  ScriptedAnswers next{L"", L"L", L""};
  text::DrawShadow();
  EXPECT_EQ(next.remaining(), 0u);
  EXPECT_EQ(bands(45, 10), 4);
}

// A fresh module traces (Enter keeps mode 4) until a trace gives nothing; a point inside an
// outline takes the boundary around it until a point finds none.
TEST_F(ShadowBands, TracingAndPickingInsideMakeBandsUntilTheyFindNothing) {
  // The three points closed by "C" make one band; the cancelled second trace ends the loop.
  ScriptedAnswers traced{L"", L"0,0", L"10,0", L"10,10", L"C", L"*cancel*"};
  text::DrawShadow();
  EXPECT_EQ(traced.remaining(), 0u);
  EXPECT_EQ(bands(135, 10), 1);

  square(50, 0, 10);
  // 55,5 lies inside the square from 50,0 to 60,10; 500,500 lies in no outline and ends the loop.
  ScriptedAnswers picked{L"2", L"55,5", L"500,500"};
  text::DrawShadow();
  EXPECT_EQ(picked.remaining(), 0u);
  EXPECT_EQ(bands(135, 10), 2);
}

// The answer goes straight into the memory before it is compared with 0, so the zero stays for the
// next run.
TEST_F(ShadowBands, ALengthOfZeroIsRememberedAndEndsTheCommand) {
  ScriptedAnswers answers{L"1", L"0"};
  text::DrawShadow();
  EXPECT_EQ(answers.remaining(), 0u);
  EXPECT_DOUBLE_EQ(text::shadowBandsMemory().length, 0);
  EXPECT_TRUE(made().empty());
}

TEST_F(ShadowBands, ACloudFollowsTheCursorClosesNearItsStartAndIsFilledByItsStyle) {
  // The scale must be stored before the first run, which derives the arc length from it: 500 x
  // 0.003 = 1.5. Later cases keep that length, and the pattern scales are 1 or 0.5 times it.
  M_SetXrecord(L"图纸比例", L"1:500");
  M_GetLayerText(L"GN-FEC", 1);
  struct Case {
    const wchar_t* style;
    const wchar_t* pattern;  // null: no fill
    double scale, angleDegrees;
  };
  const Case cases[] = {
      {L"0", nullptr, 0, 0},
      {L"1", L"GRASS", 1.5, 180},
      {L"2", L"PXA_PAT049", 1.5, 0},
      {L"3", L"AR-SAND", 0.75, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CString(c.style));
    // Earlier results are erased so that ids[0] and ids[1] belong to this case.
    for (AcDbObjectId id : made()) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
    // The first three moves are 2 long, over 1.5, so each adds an arc and the vertex count reaches
    // 4. The last is exactly 1.5 from 0,2, which adds none, but only 0.5 from the start, so the
    // cloud closes.
    ScriptedAnswers answers{L"H", c.style, L"0,0", L">2,0", L">2,2", L">0,2", L">0,0.5"};
    text::myCloud();
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_DOUBLE_EQ(text::shadowBandsMemory().arcLength, 1.5);

    const std::vector<AcDbObjectId> ids = made();
    ASSERT_EQ(ids.size(), c.pattern ? 2u : 1u);
    Opened<AcDbPolyline> clump(ids[0], AcDb::kForRead);
    ASSERT_TRUE(clump);
    EXPECT_TRUE(clump->isClosed());
    EXPECT_EQ(CString(clump->layerName().c_str()), M_GetLayerText(L"GN-FEC", 0));
    if (c.pattern) {
      Opened<AcDbHatch> fill(ids[1], AcDb::kForRead);
      ASSERT_TRUE(fill);
      EXPECT_EQ(CString(fill->patternName()), c.pattern);
      EXPECT_DOUBLE_EQ(fill->patternScale(), c.scale);
      // The fill table holds degrees and the hatch gives radians.
      EXPECT_NEAR(fill->patternAngle(), c.angleDegrees * 3.14159265358979323846 / 180, 1e-9);
    }
    CString layer;
    M_GetSysVar(L"CLAYER", layer);
    EXPECT_EQ(layer, L"0");
  }
}

// The command returns before it changes the current layer or starts PLINE.
TEST_F(ShadowBands, ACancelledStartDrawsNoCloud) {
  ScriptedAnswers answers{L"*cancel*"};
  text::myCloud();
  EXPECT_TRUE(made().empty());
}

}  // namespace
