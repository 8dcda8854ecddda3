// The sets of the drafting entities: the leader, the styled line, the green region and the
// coordinate marker.
#include <cmath>
#include <gtest/gtest.h>

#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "property/sets/tests/palette_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;

// The arc cosine of 0 is half pi, so this is 90 degrees in radians. The tests divide it to store
// angles whose degrees are easy to check: half of it is 45 and a third is 30.
const double kQuarterTurn = std::acos(0.0);

// The table sizes are fatal checks and come first, so a table of another length stops the test
// before its rows are compared by index. Only a few rows of each table are then compared in full.
TEST(DraftingSetTables, DescriptorsAsThePaletteShowsThem) {
  ASSERT_EQ(LeaderSet::descriptors().size(), 6u);
  ASSERT_EQ(StyledLineSet::descriptors().size(), 14u);
  ASSERT_EQ(GreenRegionSet::descriptors().size(), 10u);
  ASSERT_EQ(CoordinateMarkerSet::descriptors().size(), 13u);
  EXPECT_STREQ(LeaderSet::categories()[0], L"引出标注属性");
  EXPECT_STREQ(StyledLineSet::categories()[1], L"分析线显示");
  EXPECT_STREQ(GreenRegionSet::categories()[0], L"绿地属性");
  EXPECT_STREQ(CoordinateMarkerSet::categories()[1], L"坐标显示");
  // Each row pairs a property index with its category, name, description, variant type and kind.
  // The same index addresses the property in the later tests: 3 is the text style that the leader
  // tests count, read and write.
  expectDescriptors(LeaderSet::descriptors(),
                    {{3, {0, L"文字式样", L"修改文字式样", VT_I4, kEnumerated}},
                     {5, {0, L"箭头大小", L"修改箭头大小", VT_R8, kPlain}}});
  // Index 8 is declared VT_I4 although the colour test reads its value as text such as 255,0,0.
  // The declared type and the type of the value are separate answers of a property.
  expectDescriptors(StyledLineSet::descriptors(),
                    {{5, {0, L"边框线宽", L"修改线宽参数", VT_R8, kPlain}},
                     {8, {0, L"填充颜色", L"修改填充颜色", VT_I4, kDialog}},
                     {13, {1, L"箭头显示", L"修改箭头显示方式", VT_I4, kEnumerated}}});
  expectDescriptors(GreenRegionSet::descriptors(),
                    {{0, {0, L"图案名称", L"修改图案名称", VT_BSTR, kDialog}},
                     {6, {0, L"终止色", L"修改终止色", VT_I4, kDialog}},
                     {9, {1, L"是否显示边界", L"修改是否显示边界", VT_BOOL, kPlain}}});
  expectDescriptors(CoordinateMarkerSet::descriptors(),
                    {{0, {0, L"X坐标值", L"修改X坐标值", VT_R8, kPlain}},
                     {7, {0, L"等号类型", L"修改等于符号类型", VT_I4, kEnumerated}},
                     {11, {1, L"显示十字", L"修改是否显示十字标记", VT_BOOL, kPlain}}});
}

// --- the leader ---

class LeaderSetTest : public PaletteSetsTest {
 protected:
  AcDbObjectId leader;
  void SetUp() override {
    PaletteSetsTest::SetUp();
    leader = appendEntity(new AcdbPxaLeader);
  }
  // The position of the leader's style in the list the property took at its last count, or -1 when
  // that list does not hold it.
  std::int32_t styleShown() { return integerRead<LeaderSet>(3, leader); }
  // Sets the style on the entity itself and not through the property, so a test can store a style
  // the property's list does not know. The Opened goes out of scope before a property opens the
  // same leader.
  void setStyle(AcDbObjectId id) {
    Opened<AcdbPxaLeader> opened(leader, AcDb::kForWrite);
    opened->setTxtsty(id);
  }
  // Reads the stored id directly, which tells a null style from one that is merely absent from the
  // list. Both read as -1 through the property.
  AcDbObjectId style() {
    Opened<AcdbPxaLeader> opened(leader, AcDb::kForRead);
    return opened->txtsty();
  }
};

TEST_F(LeaderSetTest, TextStylesAreOfferedInTableOrderAsOfTheLastCount) {
  const AcDbObjectId first = addTextStyle(L"仿宋");
  const AcDbObjectId second = addTextStyle(L"黑体");
  setStyle(second);
  EXPECT_EQ(styleShown(), -1);  // before the first count
  // Asking for the count is what fills the property's list, and positions are translated through
  // that list until the next count.
  const int count = countOf<LeaderSet>(3);
  NameList table = recordNames(workingDrawing(), kTextStyles, true);
  EXPECT_EQ(count, int(table.size()));
  // The style added last has the last position. With three records in the table, for example, the
  // count is 3, position 2 names 黑体 and position 1, written below, is 仿宋.
  const int position = count - 1;
  EXPECT_EQ(choiceName<LeaderSet>(3, position), L"黑体");
  EXPECT_EQ(styleShown(), position);
  ASSERT_EQ(write<LeaderSet>(3, leader, intValue(position - 1)), S_OK);
  EXPECT_EQ(style(), first);
  // This style joins the table after the list was taken, so it has no position yet. The next count
  // grows by one and puts it at the old count, the new last place.
  const AcDbObjectId later = addTextStyle(L"宋体");
  setStyle(later);
  EXPECT_EQ(styleShown(), -1);  // offered only after the next count
  EXPECT_EQ(countOf<LeaderSet>(3), count + 1);
  EXPECT_EQ(styleShown(), count);
  // The list now has count + 1 entries, so the valid positions run from 0 to count and these two
  // lie just outside. Such a write still answers S_OK but stores a null style. Position 0 is
  // written before each of them, so the null can only come from the outside write.
  for (int outside : {-1, count + 1}) {
    ASSERT_EQ(write<LeaderSet>(3, leader, intValue(0)), S_OK);
    ASSERT_EQ(write<LeaderSet>(3, leader, intValue(outside)), S_OK);
    EXPECT_TRUE(style().isNull()) << outside;
    EXPECT_EQ(styleShown(), -1);
  }
  // The style was in the list at the last count. Once erased it reads as -1, with no new count
  // needed.
  setStyle(second);
  eraseObject(second);
  EXPECT_EQ(styleShown(), -1);
}

TEST_F(LeaderSetTest, ArrowsTextsAndSizesAreStoredAsTheyCome) {
  EXPECT_EQ(countOf<LeaderSet>(4), 4);
  EXPECT_EQ(choiceName<LeaderSet>(4, 3), L"无");
  struct Case {
    std::int32_t written, stored;
  };
  // Only the low eight bits are kept: 260 is 256 + 4 and stores 4, and 256 stores 0. There is no
  // check against the four choices, since 4 is already past the last position, 3.
  for (const Case& c : {Case{3, 3}, Case{260, 4}, Case{256, 0}}) {
    ASSERT_EQ(write<LeaderSet>(4, leader, intValue(c.written)), S_OK);
    EXPECT_EQ(integerRead<LeaderSet>(4, leader), c.stored) << c.written;
  }
  ASSERT_EQ(write<LeaderSet>(1, leader, textValue(L"下")), S_OK);
  // An empty text is a value like any other. The neighbouring text is read afterwards to show that
  // the two properties do not share their storage.
  ASSERT_EQ(write<LeaderSet>(0, leader, textValue(L"")), S_OK);
  EXPECT_EQ(textRead<LeaderSet>(0, leader), L"");
  EXPECT_EQ(textRead<LeaderSet>(1, leader), L"下");
  // Negative and zero sizes come back unchanged, so the leader set puts no lower limit on these
  // two numbers.
  ASSERT_EQ(write<LeaderSet>(2, leader, realValue(-2)), S_OK);
  EXPECT_EQ(realRead<LeaderSet>(2, leader), -2);
  ASSERT_EQ(write<LeaderSet>(5, leader, realValue(0)), S_OK);
  EXPECT_EQ(realRead<LeaderSet>(5, leader), 0);
}

// --- the styled line ---

class StyledLineSetTest : public PaletteSetsTest {
 protected:
  AcDbObjectId line;
  // The line gets its geometry before it is appended. setPline is handed a plain pointer while
  // `path` keeps hold of the polyline until SetUp ends.
  void SetUp() override {
    PaletteSetsTest::SetUp();
    auto* styled = new AcdbPxaLine;
    auto path = drafting_test::path({{0, 0}, {50, 0}});
    styled->setPline(path.get());
    line = appendEntity(styled);
  }
  // Fetches a whole colour word through one of the line's getters. The property shows red, green
  // and blue only, so the top byte can be checked just here.
  DWORD word(Acad::ErrorStatus (AcdbPxaLine::*get)(DWORD&) const) {
    return stored<AcdbPxaLine>(line, get);
  }
};

TEST_F(StyledLineSetTest, DigitListsSwitchesAndWidths) {
  struct List {
    int index, count;
  };
  for (const List& l : {List{0, 10}, List{7, 7}, List{13, 4}}) {
    EXPECT_EQ(countOf<StyledLineSet>(l.index), l.count);
    EXPECT_EQ(choiceName<StyledLineSet>(l.index, l.count - 1),
              CString(std::to_wstring(l.count - 1).c_str()));
    EXPECT_EQ(choiceName<StyledLineSet>(l.index, l.count), L"<none>");
  }
  // The first value is checked through the property and the second on the entity. 9 is the last of
  // the ten positions.
  ASSERT_EQ(write<StyledLineSet>(0, line, intValue(3)), S_OK);
  EXPECT_EQ(integerRead<StyledLineSet>(0, line), 3);
  ASSERT_EQ(write<StyledLineSet>(0, line, intValue(9)), S_OK);
  EXPECT_EQ(stored<AcdbPxaLine>(line, &AcdbPxaLine::type), 9);
  struct Switch {
    VARIANT in;
    Adesk::UInt8 stored;
  };
  // A switch is stored as 1 or 0 whatever number comes in. 2 becomes 1, but 256 becomes 0, because
  // its low byte is zero.
  for (const Switch& s : {Switch{boolValue(true), 1}, Switch{boolValue(false), 0},
                          Switch{intValue(2), 1}, Switch{intValue(256), 0}}) {
    ASSERT_EQ(write<StyledLineSet>(10, line, s.in), S_OK);
    EXPECT_EQ(stored<AcdbPxaLine>(line, &AcdbPxaLine::sdwflg), s.stored);
    EXPECT_EQ(integerRead<StyledLineSet>(10, line), s.stored);
  }
  {
    // The 2 is put on the entity directly, since the switch writes tried above leave only 0 or 1
    // behind.
    Opened<AcdbPxaLine> opened(line, AcDb::kForWrite);
    opened->setFillflg(2);
  }
  EXPECT_EQ(integerRead<StyledLineSet>(12, line), 0);  // only a stored 1 reads as on
  // A width of zero is kept and not raised to a least width.
  ASSERT_EQ(write<StyledLineSet>(4, line, realValue(0.0)), S_OK);
  EXPECT_EQ(realRead<StyledLineSet>(4, line), 0.0);
}

TEST_F(StyledLineSetTest, ColoursAreEntityColourWords) {
  EXPECT_EQ(textRead<StyledLineSet>(8, line), L"0,0,0");  // a new line
  // The declared type stays VT_I4 while the value itself is delivered as text, so the two must be
  // checked separately.
  VARTYPE declared = 0;
  object<StyledLineSet>(8)->GetCurrentValueType(&declared);
  EXPECT_EQ(declared, VT_I4);
  ASSERT_EQ(write<StyledLineSet>(8, line, intValue(5)), S_OK);  // the value path changes nothing
  EXPECT_EQ(word(&AcdbPxaLine::fillcolr), 0u);

  // The selection also holds an entity that is not a styled line, and the dialog has to succeed
  // over this mixed set.
  const AcDbObjectId other = addLine();
  ScriptedDialogs dialogs;
  // The scripted answers are used up in order, one for each dialog: the first goes to the fill
  // colour, index 8, and the second to the shadow colour, index 9.
  dialogs.actions.lines = {L"color 255,0,0", L"color 0,0,9"};
  setPickfirst({line, other});
  EXPECT_TRUE(dialogOf<StyledLineSet>(8)());
  // Red sits in the third byte and blue in the lowest, below a top byte of C2. So 255,0,0 is
  // stored as C2FF0000, and the later 0,0,9 as C2000009.
  EXPECT_EQ(word(&AcdbPxaLine::fillcolr), 0xC2FF0000u);
  EXPECT_EQ(textRead<StyledLineSet>(8, line), L"255,0,0");
  // A colour-index word starts the dialog from its palette colour.
  AcCmEntityColor index;
  index.setColorIndex(3);
  {
    Opened<AcdbPxaLine> opened(line, AcDb::kForWrite);
    opened->setShdwcolor(index.color());
  }
  EXPECT_TRUE(dialogOf<StyledLineSet>(9)());
  CString start;
  // The expected start is built from the colour object's own components, so the test holds no
  // palette numbers. Entry 1 is the second dialog, the one opened for the shadow colour.
  start.Format(L"%d,%d,%d", index.red(), index.green(), index.blue());
  EXPECT_EQ(dialogs.colourStarts().at(1), start);
  EXPECT_EQ(word(&AcdbPxaLine::shdwcolor), 0xC2000009u);
  EXPECT_FALSE(dialogs.runner.failed());
}

// --- the green region ---

class GreenRegionSetTest : public PaletteSetsTest {
 protected:
  AcDbObjectId region;
  // The region is a rectangle with four zero bulges, one for each vertex, so its edges are
  // straight.
  void SetUp() override {
    PaletteSetsTest::SetUp();
    auto* green = new AcdbPxaGreenReg;
    green->setPline(landtest::rectangle(0, 0, 20, 20), landtest::zeros(4));
    region = appendEntity(green);
  }
};

TEST_F(GreenRegionSetTest, GradientsAnglesSwitchesAndTheValuePath) {
  EXPECT_EQ(countOf<GreenRegionSet>(3), 9);
  {
    // The values are set on the entity first, so the reads are compared with known storage. The
    // writes further down then check the opposite direction.
    Opened<AcdbPxaGreenReg> opened(region, AcDb::kForWrite);
    opened->setGradientnm(4);
    opened->setColorangle(kQuarterTurn / 2);
    opened->setRed1(0);
    opened->setGreen1(128);
    opened->setBlue1(0);
    opened->setPatnm(L"GRASS");
  }
  // The number read is used as the position in the name list, so this checks that stored gradient
  // 4 and the fifth name belong together.
  EXPECT_EQ(choiceName<GreenRegionSet>(3, integerRead<GreenRegionSet>(3, region)), L"反转球形");
  ASSERT_EQ(write<GreenRegionSet>(3, region, intValue(7)), S_OK);
  EXPECT_EQ(stored<AcdbPxaGreenReg>(region, &AcdbPxaGreenReg::gradientnm), 7);
  // The palette works in degrees and the entity in radians. The stored half of a quarter turn
  // reads as 45, and writing 90 stores a whole quarter turn.
  EXPECT_NEAR(realRead<GreenRegionSet>(4, region), 45, 1e-12);
  ASSERT_EQ(write<GreenRegionSet>(4, region, realValue(90)), S_OK);
  EXPECT_NEAR(stored<AcdbPxaGreenReg>(region, &AcdbPxaGreenReg::colorangle), kQuarterTurn, 1e-15);
  EXPECT_EQ(textRead<GreenRegionSet>(5, region), L"0,128,0");
  VARTYPE declared = 0;
  object<GreenRegionSet>(6)->GetCurrentValueType(&declared);
  EXPECT_EQ(declared, VT_I4);
  // This switch is kept as 255 when on, while the styled line's shadow switch is kept as 1. The
  // two must not be compared with the same constant.
  for (bool on : {true, false}) {
    ASSERT_EQ(write<GreenRegionSet>(9, region, boolValue(on)), S_OK);
    EXPECT_EQ(integerRead<GreenRegionSet>(9, region), on ? 255 : 0);
  }
  // The sink listens to property 5 alone, so its one change comes from the colour write and not
  // from the pattern write. Writing a colour by value thus notifies although nothing is changed.
  // The sink is a local object and is disconnected before it goes out of scope.
  SpySink sink;
  object<GreenRegionSet>(5)->Connect(&sink);
  EXPECT_EQ(write<GreenRegionSet>(5, region, intValue(1)), S_OK);
  EXPECT_EQ(write<GreenRegionSet>(0, region, textValue(L"NET")), S_OK);
  EXPECT_EQ(sink.changes, 1);
  object<GreenRegionSet>(5)->Disconnect();
  // Both dialog properties answered S_OK to a written value, yet the colour and the pattern name
  // are still those set at the start.
  EXPECT_EQ(textRead<GreenRegionSet>(5, region), L"0,128,0");
  EXPECT_EQ(textRead<GreenRegionSet>(0, region), L"GRASS");
}

TEST_F(GreenRegionSetTest, TheEndColourDialogWritesRegionsOnlyRedFirst) {
  {
    // Three different components are used so that a swap of red and blue would show in the
    // dialog's start colour.
    Opened<AcdbPxaGreenReg> opened(region, AcDb::kForWrite);
    opened->setRed2(1);
    opened->setGreen2(2);
    opened->setBlue2(3);
  }
  const AcDbObjectId line = addLine();
  ScriptedDialogs dialogs;
  dialogs.actions.lines = {L"color 40,50,60"};
  // The line is part of the selection but has no end colour. The dialog must pass over it and
  // still report success.
  setPickfirst({region, line});
  EXPECT_TRUE(dialogOf<GreenRegionSet>(6)());
  EXPECT_EQ(dialogs.colourStarts().at(0), L"1,2,3");
  EXPECT_EQ(textRead<GreenRegionSet>(6, region), L"40,50,60");
  // The start colour was never set in this test, so 0,0,0 shows that the dialog wrote the end
  // colour alone.
  EXPECT_EQ(textRead<GreenRegionSet>(5, region), L"0,0,0");
}

// --- the coordinate marker ---

class MarkerSetTest : public PaletteSetsTest {
 protected:
  AcDbObjectId marker;
  // The three coordinates differ from each other, so a property that reads or writes the wrong one
  // is noticed.
  void SetUp() override {
    PaletteSetsTest::SetUp();
    auto* zb = new AcdbPxaZb;
    zb->setPt0(AcGePoint3d(100, 200, 5));
    marker = appendEntity(zb);
  }
  AcGePoint3d point() { return stored<AcdbPxaZb>(marker, &AcdbPxaZb::pt0); }
};

TEST_F(MarkerSetTest, XShowsTheDrawingsYAndYItsX) {
  // Index 0 is labelled X but reads the point's y, 200, and index 1 reads its x, 100. Index 2 is
  // the plain z.
  EXPECT_EQ(realRead<CoordinateMarkerSet>(0, marker), 200);
  EXPECT_EQ(realRead<CoordinateMarkerSet>(1, marker), 100);
  EXPECT_EQ(realRead<CoordinateMarkerSet>(2, marker), 5);
  // The exchange holds for writes too: 300 written to index 0 replaces y and leaves x at 100. The
  // later writes of 7 and -1 replace x and z, which gives 7, 300, -1.
  ASSERT_EQ(write<CoordinateMarkerSet>(0, marker, realValue(300)), S_OK);
  EXPECT_EQ(point(), AcGePoint3d(100, 300, 5));
  ASSERT_EQ(write<CoordinateMarkerSet>(1, marker, realValue(7)), S_OK);
  ASSERT_EQ(write<CoordinateMarkerSet>(2, marker, realValue(-1)), S_OK);
  EXPECT_EQ(point(), AcGePoint3d(7, 300, -1));
  {
    Opened<AcdbPxaZb> opened(marker, AcDb::kForWrite);
    // A third of a quarter turn is 30 degrees. The angle is converted on reading and again on
    // writing, as with the green region.
    opened->setAng(kQuarterTurn / 3);
  }
  EXPECT_NEAR(realRead<CoordinateMarkerSet>(6, marker), 30, 1e-12);
  ASSERT_EQ(write<CoordinateMarkerSet>(6, marker, realValue(90)), S_OK);
  EXPECT_NEAR(stored<AcdbPxaZb>(marker, &AcdbPxaZb::ang), kQuarterTurn, 1e-15);
  ASSERT_EQ(write<CoordinateMarkerSet>(4, marker, intValue(4)), S_OK);
  EXPECT_EQ(stored<AcdbPxaZb>(marker, &AcdbPxaZb::unit), 4);
  ASSERT_EQ(write<CoordinateMarkerSet>(11, marker, boolValue(true)), S_OK);
  EXPECT_EQ(integerRead<CoordinateMarkerSet>(11, marker), 255);
}

TEST_F(MarkerSetTest, SeparatorsMapToFourPositions) {
  EXPECT_EQ(countOf<CoordinateMarkerSet>(7), 4);
  struct Case {
    unsigned char stored;
    int position;
  };
  // Zero, space, equals sign and colon have positions of their own. A stored character outside
  // these, such as the hyphen, reads as position 0, just as zero does.
  for (const Case& c : {Case{0, 0}, Case{' ', 1}, Case{'=', 2}, Case{':', 3}, Case{'-', 0}}) {
    {
      Opened<AcdbPxaZb> opened(marker, AcDb::kForWrite);
      opened->setEq(c.stored);
    }
    EXPECT_EQ(integerRead<CoordinateMarkerSet>(7, marker), c.position) << int(c.stored);
  }
  EXPECT_EQ(choiceName<CoordinateMarkerSet>(7, 2), L"等于号");
  struct Write {
    int position;
    unsigned char stored;
  };
  // Positions outside the list store the equals sign, whereas an unknown character reads as
  // position 0. The write of 0 just before position 7 matters: the equals sign seen after 7 cannot
  // be left over from position 2.
  for (const Write& w : {Write{3, ':'}, Write{0, 0}, Write{1, ' '}, Write{2, '='}, Write{0, 0},
                         Write{7, '='}, Write{-1, '='}}) {
    ASSERT_EQ(write<CoordinateMarkerSet>(7, marker, intValue(w.position)), S_OK);
    EXPECT_EQ(stored<AcdbPxaZb>(marker, &AcdbPxaZb::eq), w.stored) << w.position;
  }
}

}  // namespace
