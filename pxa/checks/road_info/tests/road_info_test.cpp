// Road information: the cross-section in both forms, the values shown for missing keys, the most
// frequent name, and RdDataInfo over centre and information lines made here.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "pxa/checks/road_info/road_data_info.h"
#include "pxa/checks/road_info/road_info_commands.h"
#include "pxa/checks/road_info/road_info_data.h"

namespace {

// Turns the text into a standard string, which the test macros can compare and print.
std::wstring w(const CString& text) { return text.GetString(); }

// The prefix goes by the number of parts: five get "0;", seven "1;", nine "2;" and eleven "3;",
// while three parts and an empty text stay as they are.
TEST(RoadInfoData, CrossSectionsTakeAndLoseTheirKindPrefix) {
  const struct {
    const wchar_t* information;
    const wchar_t* centre;
  } cases[] = {
      {L"3+3.5+7+3.5+3", L"0;3+3.5+7+3.5+3"}, {L"5+7+5", L"5+7+5"},
      {L"1+2+3+4+5+6+7", L"1;1+2+3+4+5+6+7"}, {L"1+2+3+4+5+6+7+8+9", L"2;1+2+3+4+5+6+7+8+9"},
      {L"1+1+1+1+1+1+1+1+1+1+1", L"3;1+1+1+1+1+1+1+1+1+1+1"}, {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(w(pxa::centreLineSection(c.information)), c.centre);
  EXPECT_EQ(w(pxa::informationLineSection(L"1;3+7+3+7+3")), L"3+7+3+7+3");
  // The way back needs the semicolon. A text without one gives an empty section, even a three-part
  // one, which centreLineSection leaves without a prefix.
  EXPECT_EQ(w(pxa::informationLineSection(L"3+7+3")), L"");
  EXPECT_EQ(w(pxa::informationLineSection(L"1")), L"");
  EXPECT_EQ(w(pxa::informationLineSection(L"")), L"");
}

TEST(RoadInfoData, MissingValuesComeFromWidthsSectionAndEnds) {
  const struct {
    const wchar_t* width;
    // The steps lie between 20 and 25 and just above 30: 30 is still 次干道, 31 is 主干道. A width that
    // is no number or is empty falls into the lowest class, 支路.
    const wchar_t* roadClass;
  } classes[] = {{L"25", L"次干道"}, {L"20", L"支路"}, {L"31", L"主干道"},
                 {L"30", L"次干道"}, {L"宽", L"支路"},  {L"", L"支路"}};
  for (const auto& c : classes) EXPECT_EQ(w(pxa::roadClassOf(c.width)), c.roadClass) << w(c.width);
  // The parts add up to 4.5+15+4.5 = 24, given with two decimals.
  EXPECT_EQ(w(pxa::greenLineWidthOf(L"4.5+15+4.5")), L"24.00");
  // The kind prefix is not added in, and a part that is no number counts as 0: 3+0+3 = 6.
  EXPECT_EQ(w(pxa::greenLineWidthOf(L"0;3+x+3")), L"6.00");
  // Parts past the tenth do not count, those past the twentieth are ignored.
  EXPECT_EQ(w(pxa::greenLineWidthOf(L"1+1+1+1+1+1+1+1+1+1+5+5+5+5+5+5+5+5+5+5+5+5")), L"10.00");
  // Equal distances in x and y count as 南北向; with y one less than x, at 99 against 100, the
  // direction turns to 东西向. The sign does not matter, as the -5 in the third case shows.
  EXPECT_EQ(w(pxa::directionOf({0, 0, 0}, {100, 100, 0})), L"南北向");
  EXPECT_EQ(w(pxa::directionOf({0, 0, 0}, {100, 99, 0})), L"东西向");
  EXPECT_EQ(w(pxa::directionOf({0, 0, 0}, {-5, 80, 0})), L"南北向");
}

// In the third case b and B count as one value met twice, which beats A, and the result keeps the
// spelling that came first. Without values the result is empty.
TEST(RoadInfoData, TheMostFrequentValueIgnoresCaseAndTheFirstOfEqualsWins) {
  const struct {
    std::initializer_list<const wchar_t*> values;
    const wchar_t* chosen;
  } cases[] = {{{L"A", L"B", L"B"}, L"B"}, {{L"A", L"B"}, L"A"}, {{L"b", L"A", L"B"}, L"b"},
               {{}, L""}};
  for (const auto& c : cases) {
    CStringArray values;
    for (const wchar_t* v : c.values) values.Add(v);
    EXPECT_EQ(w(pxa::mostFrequent(values)), c.chosen);
  }
}

// Gives each test an empty drawing and a layer table read under its own pxadir; the tests draw
// centre and information lines into it and compare the line the command prints.
class RdDataInfo : public ::testing::Test {
 protected:
  RdDataInfo() {
    plandb::registerClassesOnce();
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR L"/dist"));
    plandb::resetLayerTable();
  }
  ~RdDataInfo() override { plandb::resetLayerTable(); }

  // Takes a newly made entity, puts it on the layer of the key and hands it to the drawing. It is
  // closed on return, so callers must go on with the id and not with the pointer.
  AcDbObjectId add(AcDbEntity* entity, const wchar_t* key) {
    entity->setLayer(M_GetLayerText(key, 1));
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    space->appendAcDbEntity(id, entity);
    entity->close();
    return id;
  }
  AcDbObjectId informationLine(AcGePoint2d from, AcGePoint2d to,
                               std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> keys) {
    auto* line = new AcDbPolyline;
    line->addVertexAt(0, from);
    line->addVertexAt(1, to);
    const AcDbObjectId id = add(line, L"DL-FZX");
    // The line is opened again for writing because add has closed it.
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    for (auto [key, value] : keys) M_AddXdata(entity.get(), key, value);
    return id;
  }
  CString key(AcDbObjectId id, const wchar_t* application) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // Stays "(none)" when the key is missing, which the tests below tell apart from a key written
    // empty.
    CString value = L"(none)";
    M_GetXdata(entity.get(), application, value);
    return value;
  }
  // The last line printed (the progress meter prints before it).
  std::wstring run() {
    // The capture has to exist before the command runs. The text returned starts with its line
    // break, and a run that prints no line break makes substr throw, which fails the test.
    CapturedOutput out;
    pxa::RdDataInfo();
    const std::wstring text = out.text();
    return text.substr(text.rfind(L'\n'));
  }

  TestRegistry registry;
  TestDrawing drawing;
};

TEST_F(RdDataInfo, CentreLinesTakeTheKeysOfTheFirstLineTheyRunAlong) {
  // With no centre line in the drawing the command stops at its first check; once centre lines
  // exist, the missing information lines are reported instead.
  EXPECT_EQ(run(), L"\n找不到道路中线!");
  const AcDbObjectId road = add(new AcDbLine({0, 0, 0}, {100, 0, 0}), L"DL-ZX");
  const AcDbObjectId lone = add(new AcDbLine({0, 50, 0}, {100, 50, 0}), L"DL-ZX");
  // Only 1.5 long: it gets no keys although an information line of the same ends lies exactly on
  // it.
  const AcDbObjectId stub = add(new AcDbLine({0, 80, 0}, {1.5, 80, 0}), L"DL-ZX");
  EXPECT_EQ(run(), L"\n请先生成道路信息线!");
  informationLine({0, 0}, {100, 0}, {{L"RD-NAM", L"人民路"}, {L"RD-PRM", L"3+3.5+7+3.5+3"}});
  // Lies on the same road as the line before it and loses to it, because the first match is taken.
  informationLine({0, 0}, {100, 0}, {{L"RD-NAM", L"第二条"}});
  // Ends at x = 40, while the middle of the centre line is at x = 50.
  informationLine({0, 50}, {40, 50}, {{L"RD-NAM", L"半条"}});  // does not reach the middle
  informationLine({0, 80}, {1.5, 80}, {{L"RD-NAM", L"短路"}});
  // The three centre lines and four information lines are counted in full; the last number is the
  // centre lines that received keys, here just the first road.
  EXPECT_EQ(run(), L"\n道路中线:3,信息线:4,添加信息:1");
  EXPECT_EQ(key(road, L"RD-NAM"), L"人民路");
  EXPECT_EQ(key(road, L"RD-PRM"), L"0;3+3.5+7+3.5+3");
  EXPECT_EQ(key(road, L"RD-TYP"), L"");  // written empty
  EXPECT_EQ(key(lone, L"RD-NAM"), L"(none)");
  EXPECT_EQ(key(stub, L"RD-NAM"), L"(none)");
}

TEST_F(RdDataInfo, ALineBesideTheCentreLineWithinTheToleranceStillMatches) {
  // The information line's box is flat; the centre line's points lie just outside it.
  const AcDbObjectId road = add(new AcDbLine({200, 0, 0}, {200, 100, 0}), L"DL-ZX");
  // Lies 0.0005 beside the centre line, and its box has no width in x, so an exact box test would
  // turn it down.
  informationLine({200.0005, 0}, {200.0005, 100}, {{L"RD-NAM", L"贴边路"}});
  informationLine({200.002, 0}, {200.002, 100}, {{L"RD-NAM", L"远一点"}});
  EXPECT_EQ(run(), L"\n道路中线:1,信息线:2,添加信息:1");
  EXPECT_EQ(key(road, L"RD-NAM"), L"贴边路");
}

// The information line matches in place but has no keys to hand over, so the centre line is not
// counted as filled.
TEST_F(RdDataInfo, AnInformationLineWithoutKeysGivesNothing) {
  add(new AcDbLine({0, 0, 0}, {100, 0, 0}), L"DL-ZX");
  informationLine({0, 0}, {100, 0}, {});
  EXPECT_EQ(run(), L"\n道路中线:1,信息线:1,添加信息:0");
}

}  // namespace
