// Window sheets: a model window shown 1:1 by a locked, clipped viewport of the next "图则%d".
#include <gtest/gtest.h>

#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/input.h"
#include "rgix/sheets/sheet_tools/sheet_tools_commands.h"
#include "rgix/sheets/sheet_tools/sheet_tools_memory.h"
#include "rgix/sheets/sheet_tools/tests/sheets_tools_fixture.h"

namespace {

using sheettest::entitiesOf;

class WindowSheets : public sheettest::SheetToolsTest {
 protected:
  // Runs the command once with the two corners of the window as its answers.
  static void windowSheet(const wchar_t* first, const wchar_t* second) {
    ScriptedAnswers answers{first, second};
    rgix::SingLayout();
  }
  // The viewports of a layout's paper space.
  static std::vector<AcDbObjectId> viewportsOf(const wchar_t* layout) {
    AcDbObjectId block;
    Opened<AcDbLayout> record(acdbLayoutManager()->findLayoutNamed(layout), AcDb::kForRead);
    if (record) block = record->getBlockTableRecordId();
    // The null check matters: entitiesOf takes a null block as model space, so a missing layout
    // would otherwise list the model's viewports.
    return block.isNull() ? std::vector<AcDbObjectId>() : entitiesOf<AcDbViewport>(block);
  }
};

// The first window spans (0, 0) to (100, 50), so its centre is (50, 25) and its size 100 x 50 on
// paper as in the model. Two sheets move the next number from 1 to 3.
TEST_F(WindowSheets, EachWindowGoesToTheNextLayoutAtItsOwnPlaceAndScaleOne) {
  windowSheet(L"100,50", L"0,0");  // corners in either order
  windowSheet(L"200,100", L"500,300");
  EXPECT_EQ(rgix::sheetToolsMemory().windowSheetNumber, 3);
  struct Case {
    const wchar_t* layout;
    AcGePoint3d centre;
    double width, height;
  } cases[] = {{L"图则1", {50, 25, 0}, 100, 50}, {L"图则2", {350, 200, 0}, 300, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::wstring(c.layout));
    // The layout's own viewport (none in a layout made by the API) and the window's.
    const std::vector<AcDbObjectId> viewports = viewportsOf(c.layout);
    ASSERT_FALSE(viewports.empty());
    // The window's viewport was appended last, so it is at the back whether or not the layout has
    // one of its own.
    Opened<AcDbViewport> viewport(viewports.back(), AcDb::kForRead);
    ASSERT_TRUE(viewport);
    EXPECT_TRUE(viewport->centerPoint().isEqualTo(c.centre));
    EXPECT_DOUBLE_EQ(viewport->width(), c.width);
    EXPECT_DOUBLE_EQ(viewport->height(), c.height);
    EXPECT_DOUBLE_EQ(viewport->customScale(), 1);
    EXPECT_GT(viewport->number(), 1);  // numbered after the paper's own viewport
    // The view centre equals the paper centre, which at scale 1 puts every model point at its own
    // coordinates on the sheet.
    EXPECT_TRUE(viewport->viewCenter().isEqualTo(AcGePoint2d(c.centre.x, c.centre.y)));
    EXPECT_TRUE(viewport->isLocked());
    EXPECT_TRUE(viewport->isOn());
    EXPECT_TRUE(viewport->isNonRectClipOn());
    EXPECT_FALSE(viewport->nonRectClipEntityId().isNull());
  }
}

// A window without height is refused before a layout is made, so number 1 remains free for the
// next one.
TEST_F(WindowSheets, AFlatWindowMakesNothingAndKeepsTheNumber) {
  windowSheet(L"0,0", L"100,0");
  EXPECT_EQ(rgix::sheetToolsMemory().windowSheetNumber, 1);
  EXPECT_TRUE(acdbLayoutManager()->findLayoutNamed(L"图则1").isNull());
}

TEST_F(WindowSheets, AnExistingSheetLayoutGainsTheViewport) {
  landtest::setLayout(L"图则1");
  // Counted beforehand because the layout may already hold a viewport; the test then looks at the
  // difference.
  const std::size_t before = viewportsOf(L"图则1").size();
  windowSheet(L"0,0", L"100,50");
  EXPECT_EQ(viewportsOf(L"图则1").size(), before + 1);
  EXPECT_EQ(rgix::sheetToolsMemory().windowSheetNumber, 2);
}

}  // namespace
