// Viewports put into the paper layout, rescaled, and the sheet's extent in model space.
#include <gtest/gtest.h>

#include "host/db/blocktable.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/db/viewport.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/planar_fixture.h"
#include "text/tools/layouts/layouts_commands.h"
#include "text/tools/layouts/paper_area.h"

namespace {

using namespace texttest;

// Gives the tests a drawing, captured output and helpers to reach the paper layout and feed the
// prompts. The commands switch TILEMODE, so the system variables are reset around each test.
class Layouts : public ::testing::Test {
 protected:
  TestDrawing drawing;
  CapturedOutput printed;
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }

  // The current paper layout, open for writing.
  Opened<AcDbLayout> paperLayout() {
    // The active layout is the paper one only while TILEMODE is 0. It is set back to 1 before
    // returning, since the id is enough to open the layout from model space.
    M_SetSysVar(L"TILEMODE", 0);
    Opened<AcDbBlockTableRecord> block(acdbLayoutManager()->getActiveLayoutBTRId(), AcDb::kForRead);
    const AcDbObjectId id = block->getLayoutId();
    block.close();
    M_SetSysVar(L"TILEMODE", 1);
    // The caller holds the layout open for writing until the returned object goes out of scope,
    // which must happen before a command reads the layout.
    return Opened<AcDbLayout>(id, AcDb::kForWrite);
  }
  void setRotation(AcDbPlotSettings::PlotRotation rotation) {
    Opened<AcDbLayout> layout = paperLayout();
    // Plot settings are changed through the validator, which is the interface the host offers for
    // it.
    acdbHostApplicationServices()->plotSettingsValidator()->setPlotRotation(layout.get(), rotation);
  }
  std::vector<AcDbObjectId> viewports() {
    std::vector<AcDbObjectId> found;
    // Looks in the active layout, so TILEMODE must be 0 when this is called.
    Opened<AcDbBlockTableRecord> paper(acdbLayoutManager()->getActiveLayoutBTRId(), AcDb::kForRead);
    for (AcDbObjectId id : paper->entityIds()) {
      Opened<AcDbViewport> viewport(id, AcDb::kForRead);
      // mklayout locks the viewport it makes; the lock tells it from the viewport the layout has
      // of its own.
      if (viewport && !id.isErased() && viewport->isLocked()) found.push_back(id);  // ours
    }
    return found;
  }
  void answer(const std::vector<std::wstring>& lines) {
    // The cast holds only while scripted input is current, so a ScriptedAnswers must be alive
    // before this is called. Lines are added behind those still waiting.
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    for (const std::wstring& line : lines) queue->push(line);
  }
};

TEST(SheetViewport, AScaleOrTheFitToThePrintableArea) {
  struct Case {
    double scale, paperWidth, paperHeight;
    text::SheetViewport want;
  };
  // The window is 200 x 100. A given scale of 2 ignores the paper; 400 x 277 offers 2 and 2.77, so
  // the width decides; 500 x 150 offers 2.5 and 1.5, so the height does. Without paper the fit is
  // 0.
  for (const Case& c : {Case{2, 0, 0, {2, 400, 200}}, Case{0, 400, 277, {2, 400, 200}},
                        Case{0, 500, 150, {1.5, 300, 150}}, Case{0, 0, 0, {0, 0, 0}}}) {
    const text::SheetViewport got = text::sheetViewport(200, 100, c.scale, c.paperWidth, c.paperHeight);
    EXPECT_DOUBLE_EQ(got.scale, c.want.scale) << c.paperWidth;
    EXPECT_DOUBLE_EQ(got.width, c.want.width) << c.paperWidth;
    EXPECT_DOUBLE_EQ(got.height, c.want.height) << c.paperWidth;
  }
}

TEST_F(Layouts, ThePrintableAreaTurnsWithTheLayoutAt90Degrees) {
  struct Case {
    AcDbPlotSettings::PlotRotation rotation;
    double width, height;
  };
  for (const Case& c : {Case{AcDbPlotSettings::k0degrees, 420, 297},
                        Case{AcDbPlotSettings::k90degrees, 297, 420},
                        Case{AcDbPlotSettings::k180degrees, 420, 297},
                        Case{AcDbPlotSettings::k270degrees, 297, 420}}) {
    setRotation(c.rotation);
    M_SetSysVar(L"TILEMODE", 0);
    // Values no paper can have, so a result that was never written would be noticed.
    double width = -1, height = -1;
    EXPECT_EQ(text::GetLayoutPaperArea(width, height), 1);
    EXPECT_DOUBLE_EQ(width, c.width) << c.rotation;
    EXPECT_DOUBLE_EQ(height, c.height) << c.rotation;
    M_SetSysVar(L"TILEMODE", 1);
    // In model space the active block is no paper layout, so the function reports 0.
    EXPECT_EQ(text::GetLayoutPaperArea(width, height), 0) << "model space";
  }
}

TEST_F(Layouts, MklayoutMakesALockedViewportOfTheWindowAtTheScaleOrTheFit) {
  struct Case {
    AcDbPlotSettings::PlotRotation rotation;
    const wchar_t* answer;
    double scale, width, height, centerX, centerY;
  };
  // The drawing's 1:500 makes the empty answer 1000 / 500 = 2, and 250 makes 4. The fit takes the
  // smaller of 420 / 200 = 2.1 and 297 / 100 = 2.97; on the turned sheet it is the smaller of 297
  // / 200 = 1.485 and 420 / 100 = 4.2. The centre is half the printable area.
  for (const Case& c : {Case{AcDbPlotSettings::k0degrees, L"", 2, 400, 200, 210, 148.5},
                        Case{AcDbPlotSettings::k0degrees, L"250", 4, 800, 400, 210, 148.5},
                        Case{AcDbPlotSettings::k0degrees, L"0", 2.1, 420, 210, 210, 148.5},
                        Case{AcDbPlotSettings::k90degrees, L"0", 1.485, 297, 148.5, 148.5, 210}}) {
    // A new drawing for each case keeps earlier viewports out of the count.
    TestDrawing fresh;
    M_SetXrecord(L"图纸比例", L"1:500");
    setRotation(c.rotation);
    ScriptedAnswers answers{};
    answer({L"100,50", L"300,150", c.answer});
    text::mklayout();
    int tilemode = -1;
    M_GetSysVar(L"TILEMODE", tilemode);
    // The command ends in paper space, which the search for viewports below relies on.
    EXPECT_EQ(tilemode, 0) << c.answer;
    const std::vector<AcDbObjectId> made = viewports();
    ASSERT_EQ(made.size(), 1u) << c.answer;
    Opened<AcDbViewport> viewport(made[0], AcDb::kForRead);
    EXPECT_NEAR(viewport->customScale(), c.scale, 1e-9) << c.answer;
    EXPECT_NEAR(viewport->width(), c.width, 1e-9) << c.answer;
    EXPECT_NEAR(viewport->height(), c.height, 1e-9) << c.answer;
    EXPECT_NEAR(viewport->centerPoint().x, c.centerX, 1e-9) << c.answer;
    EXPECT_NEAR(viewport->centerPoint().y, c.centerY, 1e-9) << c.answer;
    // The middle of the picked corners (100, 50) and (300, 150).
    EXPECT_TRUE(viewport->viewCenter().isEqualTo(AcGePoint2d(200, 100))) << c.answer;
    EXPECT_TRUE(viewport->isLocked());
    EXPECT_TRUE(viewport->isOn());
  }
}

TEST_F(Layouts, MklayoutCancelledOrNegativeEndsInModelSpaceWithoutAViewport) {
  // The three ways out before the switch to paper space: a cancel at the first corner, a cancel at
  // the second, and a negative scale.
  for (std::vector<std::wstring> lines : {std::vector<std::wstring>{L"*cancel*"},
                                          {L"0,0", L"*cancel*"},
                                          {L"0,0", L"10,10", L"-5"}}) {
    TestDrawing fresh;
    ScriptedAnswers answers{};
    answer(lines);
    text::mklayout();
    int tilemode = -1;
    M_GetSysVar(L"TILEMODE", tilemode);
    EXPECT_EQ(tilemode, 1);
    // The command stayed in model space, so the test goes to the layout itself to look there.
    M_SetSysVar(L"TILEMODE", 0);
    EXPECT_TRUE(viewports().empty());
  }
}

TEST_F(Layouts, WithoutReadablePlotSettingsTheViewportStandsAtThePaperOrigin) {
  {
    Opened<AcDbLayout> layout = paperLayout();
    layout->erase();
  }
  ScriptedAnswers answers{};
  answer({L"100,50", L"300,150", L"1000"});
  text::mklayout();
  const std::vector<AcDbObjectId> made = viewports();
  ASSERT_EQ(made.size(), 1u);
  Opened<AcDbViewport> viewport(made[0], AcDb::kForRead);
  // With the layout erased the paper size stays 0 x 0, and half of that is the origin. The scale
  // still comes from the answer, 1000 / 1000 = 1, so the width is the window's 200.
  EXPECT_TRUE(viewport->centerPoint().isEqualTo(AcGePoint3d(0, 0, 0)));
  EXPECT_DOUBLE_EQ(viewport->width(), 200);
}

TEST_F(Layouts, ChglayoutscResizesTheViewportAboutItsViewAndRefusesZero) {
  struct Case {
    const wchar_t* answer;
    double scale, width;
    bool refused;
  };
  // The viewport starts at scale 2 and 400 x 200. An answer of 1 halves it; 0 and -3 are refused
  // with a message, while a cancel changes nothing and prints no refusal.
  for (const Case& c : {Case{L"1", 1, 200, false}, Case{L"0", 2, 400, true},
                        Case{L"-3", 2, 400, true}, Case{L"*cancel*", 2, 400, false}}) {
    TestDrawing fresh;
    // The captured output belongs to the fixture and spans all cases, so a refusal from the case
    // before must be removed.
    printed.clear();
    ScriptedAnswers answers{};
    answer({L"100,50", L"300,150", L"500"});
    text::mklayout();
    const AcDbObjectId id = viewports().at(0);
    // The viewport is picked by its handle, then the new scale is answered.
    answer({handleOf(id), c.answer});
    text::chglayoutsc();
    Opened<AcDbViewport> viewport(id, AcDb::kForRead);
    EXPECT_DOUBLE_EQ(viewport->customScale(), c.scale) << c.answer;
    EXPECT_DOUBLE_EQ(viewport->width(), c.width) << c.answer;
    // The window is twice as wide as high, and rescaling keeps that ratio.
    EXPECT_DOUBLE_EQ(viewport->height(), c.width / 2) << c.answer;
    EXPECT_TRUE(viewport->viewCenter().isEqualTo(AcGePoint2d(200, 100)));
    EXPECT_EQ(printed.text().find(L"\n数值须大于零!") != std::wstring::npos, c.refused) << c.answer;
  }
}

TEST_F(Layouts, VwlayoutPlacesARedSheetOrLeavesNothing) {
  struct Case {
    std::vector<std::wstring> answers;
    bool placed;
  };
  // The empty answer takes the default scale, then the sheet is placed or its placing cancelled. A
  // scale of 0 and a cancelled scale end before a sheet is made.
  for (const Case& c : {Case{{L"", L"50,60"}, true}, Case{{L"", L"*cancel*"}, false},
                        Case{{L"0"}, false}, Case{{L"*cancel*"}, false}}) {
    TestDrawing fresh;
    ScriptedAnswers answers{};
    answer(c.answers);
    text::vwlayout();
    int tilemode = -1;
    M_GetSysVar(L"TILEMODE", tilemode);
    EXPECT_EQ(tilemode, 1);
    const std::vector<AcDbObjectId> sheets = entitiesOf<AcDbPolyline>(fresh.db);
    ASSERT_EQ(sheets.size(), c.placed ? 1u : 0u) << c.answers[0];
    if (!c.placed) continue;
    Opened<AcDbPolyline> sheet(sheets[0], AcDb::kForRead);
    AcGePoint2d corner, opposite;
    sheet->getPointAt(0, corner);
    sheet->getPointAt(2, opposite);
    EXPECT_TRUE(corner.isEqualTo(AcGePoint2d(50, 60)));
    // At the default 1:1000 the factor is 1, so the corner across from (50, 60) is (50 + 420, 60 +
    // 297).
    EXPECT_TRUE(opposite.isEqualTo(AcGePoint2d(470, 357)));
    EXPECT_EQ(sheet->colorIndex(), 1);
  }
}

}  // namespace
