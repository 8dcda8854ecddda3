// The path set: its floors, its pattern angle in degrees, its base colour as text and through the
// colour dialog, its switches and its two material lists.
#include <gtest/gtest.h>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;
using Path = AcdbPxaxgWay;

// Tests a path entity through its property set, with the entity's own getters and setters as a
// second view that shows what is really stored. Numbers, texts and switches go through the set's
// write and read calls. The base colour takes another route: a write through the set leaves it
// alone, and only the colour dialog's procedure, working on the pickfirst selection, changes it.
class PathSetTest : public SiteSetTest {
 protected:
  AcDbObjectId path;
  void SetUp() override {
    SiteSetTest::SetUp();
    path = add<Path>();
  }
  void setColour(Adesk::UInt32 packed) {
    Opened<Path> opened(path, AcDb::kForWrite);
    opened->setHatchColor(packed);
  }
  Adesk::UInt32 colour() {
    Opened<Path> opened(path, AcDb::kForRead);
    // Starts from 7, so a getter that left its argument untouched would not pass for black.
    Adesk::UInt32 packed = 7;
    opened->hatchColor(packed);
    return packed;
  }
};

TEST_F(PathSetTest, WidthsScaleAndSizesKeepTheirFloors) {
  // The rows differ in how they treat small values: index 2 rises to 0.001, indexes 3 to 6 stop at
  // 0 and index 7 takes negatives. Index 10 is no plain clamp: 0 and -2 become 1, yet 0.5 stays
  // 0.5.
  expectReals<PathSet>(path, {{2, 0, 0.001},
                              {2, -4, 0.001},
                              {2, 6, 6},
                              {3, -1, 0},
                              {4, -1, 0},
                              {5, -0.2, 0},
                              {6, -3, 0},
                              {6, 2.5, 2.5},
                              {7, -80, -80},
                              {10, 0, 1},
                              {10, -2, 1},
                              {10, 0.5, 0.5}});
}

TEST_F(PathSetTest, ThePatternAngleIsShownInDegreesAndKeptInRadians) {
  expectReals<PathSet>(path, {{9, 90, 90}, {9, -45, -45}});
  ASSERT_EQ(write<PathSet>(9, path, realValue(90)), S_OK);
  Opened<Path> opened(path, AcDb::kForRead);
  double radians = 0;
  opened->patang(radians);
  // 90 degrees is half of pi; the comparison is exact, so the conversion has to give this very
  // double.
  EXPECT_EQ(radians, 1.5707963267948966);
}

TEST_F(PathSetTest, TextsAreStoredAsTyped) {
  for (int index : {0, 1, 8}) {
    EXPECT_EQ(write<PathSet>(index, path, textValue(L"林荫小径")), S_OK);
    EXPECT_EQ(textRead<PathSet>(index, path), L"林荫小径");
  }
  EXPECT_EQ(write<PathSet>(8, path, textValue(L"NO_SUCH_PATTERN")), S_OK);
  EXPECT_EQ(textRead<PathSet>(8, path), L"NO_SUCH_PATTERN");
}

TEST_F(PathSetTest, TheBaseColourReadsAsRedGreenBlue) {
  const struct {
    Adesk::UInt32 packed;
    const wchar_t* text;
  } cases[] = {{255, L"255,0,0"}, {255u * 65536u, L"0,0,255"}, {0x1E140A, L"10,20,30"}};
  // Red sits in the lowest byte: 0x1E140A splits into 0x0A, 0x14 and 0x1E, read as 10,20,30. The
  // last case stays on the entity and is what the final check compares with.
  for (const auto& c : cases) {
    setColour(c.packed);
    EXPECT_EQ(textRead<PathSet>(11, path), c.text);
  }
  // A write of the colour changes nothing but still succeeds.
  EXPECT_EQ(write<PathSet>(11, path, textValue(L"1,2,3")), S_OK);
  EXPECT_EQ(colour(), 0x1E140Au);
}

TEST_F(PathSetTest, TheColourDialogStartsFromBlackWhenTheFirstEntityIsNoPath) {
  setColour(255);
  const AcDbObjectId line = addLine();
  const OPMDIALOGPROC procedure = dialogOf<PathSet>(11);
  ASSERT_NE(procedure, nullptr);
  ScriptedDialogs dialogs;
  // One line is used up by each dialog, so the order here must match the order of the two
  // procedure calls below.
  dialogs.actions.lines = {L"color 10,20,30", L"color 0,128,0"};
  // The line entity comes first, so the dialog starts from black rather than from the path's red,
  // but the chosen colour still reaches the path further down the selection.
  setPickfirst({line, path});
  EXPECT_TRUE(procedure());
  EXPECT_EQ(colour(), 0x1E140Au);
  setPickfirst({path, line});
  EXPECT_TRUE(procedure());
  EXPECT_EQ(textRead<PathSet>(11, path), L"0,128,0");
  EXPECT_EQ(dialogs.colourStarts(), (std::vector<CString>{L"0,0,0", L"10,20,30"}));
  EXPECT_FALSE(dialogs.runner.failed());
}

TEST_F(PathSetTest, SwitchesKeepTheLowByte) {
  expectSwitches<PathSet>(path, {14, 15, 16, 17, 18, 19});
  // 0x102 keeps its low byte, 2; the switch is not reduced to 0 or 1.
  EXPECT_EQ(write<PathSet>(17, path, intValue(0x102)), S_OK);
  EXPECT_EQ(integerRead<PathSet>(17, path), 2);
}

TEST_F(PathSetTest, BothMaterialsComeFromTheWorkingDrawingsList) {
  expectMaterialChoices<PathSet>(path, {12, 13});
}

}  // namespace
