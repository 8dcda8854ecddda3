/*
 * Checks that CHPROP and CHANGE set layer and colour, and that a refused value is reported and
 * leaves the old one.
 */
#include <gtest/gtest.h>

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

class PropertyCommands : public SelectionDrawing {};

TEST_F(PropertyCommands, ChpropAndChangeSetLayerAndColour) {
  AcDbObjectId a = addSegment(0, 0, 1, 1, L"ROAD");
  addSegment(0, 0, 1, 1, L"WALL");  // makes the layer
  CapturedOutput out;
  {
    // Colour 300 is refused after 3 was accepted, so 3 stays and the command goes on asking.
    ScriptedAnswers answers{L"w -1,-1 2,2", L"", L"LA", L"WALL", L"c", L"3", L"c", L"300", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"CHPROP"));
    EXPECT_EQ(answers.remaining(), 0u);
  }
  {
    Opened<AcDbEntity> e(a, AcDb::kForRead);
    EXPECT_EQ(e->layerName(), L"WALL");
    EXPECT_EQ(e->colorIndex(), 3);
  }
  EXPECT_NE(out.text().find(L"Invalid color."), std::wstring::npos);
  {
    // The first P takes the previous selection; the second chooses the properties branch of
    // CHANGE.
    ScriptedAnswers answers{L"P", L"", L"P", L"LA", L"NOSUCH", L"C", L"bylayer", L""};
    ASSERT_TRUE(pxaRunCommandLine(L"CHANGE"));
  }
  Opened<AcDbEntity> e(a, AcDb::kForRead);
  EXPECT_EQ(e->layerName(), L"WALL");  // a missing layer is refused
  EXPECT_EQ(e->colorIndex(), 256);
  EXPECT_NE(out.text().find(L"could not be changed."), std::wstring::npos);
}

}  // namespace
