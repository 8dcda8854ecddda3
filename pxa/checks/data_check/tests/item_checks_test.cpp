// The item selections with their presence checks, and the checks with rules of their own, on
// drawings made in the test.
#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/hatch.h"
#include "host/db/mtext.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "pxa/checks/data_check/tests/data_check_fixture.h"

namespace {

using pxa::CAllDataChk;

// Exercises the item selections and the rule checks on entities made for each case. Most tests
// first expect the "not found" line, then add near misses such as a wrong class, name, layer or
// shape, and last the entity that counts. Since the drawing keeps what was added, later
// expectations in a test build on the earlier steps. Most results are compared as whole report
// lines, with numbering starting at 1 for each call.
class ItemChecks : public DataCheckTest {
 protected:
  // Sets all three flags at once, so a call also clears those passed as false. The layer of the
  // key must already exist, which is why entities are added first.
  void setLayerState(const wchar_t* key, bool frozen, bool locked, bool off) {
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
    AcDbObjectId id;
    ASSERT_EQ(table->getAt(layer(key), id), Acad::eOk);
    Opened<AcDbLayerTableRecord> record(id, AcDb::kForWrite);
    record->setIsFrozen(frozen);
    record->setIsLocked(locked);
    record->setIsOff(off);
  }
  // Takes a layer name and not a key, and the null key keeps add() from replacing it. The hatch
  // needs no boundary, because the check reads only its layer.
  AcDbObjectId hatchOn(const CString& layerName) {
    auto* hatch = new AcDbHatch;
    hatch->setLayer(layerName);
    return add(hatch, nullptr);
  }
};

TEST_F(ItemChecks, ALegendIsATextAndNotAMultilineText) {
  const std::wstring missing = L"\n1、没有找到符合标准的图例。";
  EXPECT_EQ(presence(56), missing);
  // Same layer and same content as the text added below, so only the entity class can explain the
  // different result.
  auto* mtext = new AcDbMText;
  mtext->setContents(L"图例");
  add(mtext, L"TX-TUL");
  EXPECT_EQ(presence(56), missing);
  addText(L"TX-TUL", L"图例");
  EXPECT_EQ(presence(56), L"");
}

TEST_F(ItemChecks, BlocksCountOnlyUnderTheirNameAndOnTheirLayer) {
  // The right layer with another block name does not count.
  insert(L"指北针", L"TX-TUK");
  EXPECT_EQ(presence(60), L"\n1、没有找到符合标准的风玫瑰。");
  insert(L"风玫瑰", L"TX-TUK");
  EXPECT_EQ(presence(60), L"");
  // Here the name is right and the layer wrong, the opposite of the case above.
  insert(L"室外标高", L"DM-POD");
  EXPECT_EQ(presence(7), L"\n1、没有找到符合标准的道路标高。");
  insert(L"室外标高", L"DM-BG");
  EXPECT_EQ(presence(7), L"");
}

TEST_F(ItemChecks, HiddenLayersAndLayoutsAreSelectedButBlockDefinitionsAreNot) {
  // Inside a block definition only.
  const AcDbObjectId definition = block(L"图例块");
  // The definition is never inserted, so the text exists in the drawing but lies in neither model
  // space nor a layout.
  add(new AcDbText({0, 0, 0}, L"图例"), L"TX-TUL", definition);
  EXPECT_EQ(presence(56), L"\n1、没有找到符合标准的图例。");
  add(new AcDbText({0, 0, 0}, L"图例"), L"TX-TUL", drawing.db.paperSpaceId());
  EXPECT_EQ(presence(56), L"");
  const struct {
    const wchar_t* key;
    int item;
    bool frozen, locked, off;
  } hidden[] = {{L"HX-DKX", 18, true, false, false},
                {L"HX-GHX", 16, false, true, false},
                {L"TX-DL", 12, false, false, true}};
  for (const auto& h : hidden) {
    // Item 12 is given a text, while the other two items are given polylines.
    if (h.item == 12)
      addText(h.key, L"路名");
    else
      add(polyline({{0, 0}, {1, 0}}), h.key);
    setLayerState(h.key, h.frozen, h.locked, h.off);
    EXPECT_EQ(presence(h.item), L"") << h.item;
  }
}

TEST_F(ItemChecks, AnUndefinedItemSelectsNothing) {
  addText(L"TX-TUL", L"图例");
  CAllDataChk checker;
  AcDbObjectIdArray ids;
  // These numbers have no row in the item table, so selectItem returns 0 before it builds a
  // filter.
  for (int item : {0, 2, 5, 19, 63}) EXPECT_EQ(checker.selectItem(item, ids), 0) << item;
  EXPECT_EQ(checker.selectItem(56, ids), 1);
  EXPECT_EQ(checker.selectItem(56, ids), 1);
  EXPECT_EQ(ids.length(), 2);  // appended, not replaced
}

TEST_F(ItemChecks, CentreLinesConformWithAOneCharacterFirstField) {
  EXPECT_EQ(lines(&CAllDataChk::checkRoadCentreLines), L"\n1、没有找到符合标准的道路中线。");
  // The null entry leaves the fourth line without any parameter, and such a line counts as not
  // conforming.
  const wchar_t* parameters[] = {L"1;3+7+3", L"0;5+7+5", L"3;2", nullptr};
  AcDbObjectIdArray ids;
  for (const wchar_t* parameter : parameters) {
    const AcDbObjectId id = add(polyline({{0, 0}, {100, 0}}), L"DL-ZX");
    // Every parameter starts with the two-character field "12", so no line conforms and the report
    // says none was found although four lines exist.
    if (parameter) setXdata(id, L"RD-PRM", L"12;3+7+3");
    ids.append(id);
  }
  EXPECT_EQ(lines(&CAllDataChk::checkRoadCentreLines), L"\n1、没有找到符合标准的道路中线。");
  // Three lines now have a one-character first field, which leaves 4 - 3 = 1 not conforming.
  for (int i = 0; i < 3; ++i) setXdata(ids[i], L"RD-PRM", parameters[i]);
  EXPECT_EQ(lines(&CAllDataChk::checkRoadCentreLines), L"\n1、总计4条道路中线，不符合要求：1条。");
  setXdata(ids[0], L"RD-PRM", L"1");  // shorter than two characters
  EXPECT_EQ(lines(&CAllDataChk::checkRoadCentreLines), L"\n1、总计4条道路中线，不符合要求：2条。");
}

TEST_F(ItemChecks, CoordinateMarksAreMarkEntitiesOrAnonymousBlocksNotTwoVertexLines) {
  const std::wstring missing = L"\n1、没有找到符合标准的坐标标注。";
  const AcDbObjectId two = add(polyline({{0, 0}, {5, 5}}), L"DM-ZB");
  add(polyline({{0, 0}, {5, 5}, {9, 0}}), L"DM-ZB");
  // An ordinary named block on the right layer is no mark; only an anonymous one counts.
  insert(L"坐标", L"DM-ZB");
  EXPECT_EQ(lines(&CAllDataChk::checkCoordinateMarks), missing);
  int counter = 0;
  // The return value is 1 while the counter stays at 0, and the check goes by the counter.
  EXPECT_EQ(pxa::isCoordinateMark(two, counter), 1);
  EXPECT_EQ(counter, 0);
  const AcDbObjectId mark = add(new AcdbPxaZb, L"DM-ZB");
  EXPECT_EQ(pxa::isCoordinateMark(mark, counter), 1);
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(lines(&CAllDataChk::checkCoordinateMarks), L"");
}

TEST_F(ItemChecks, AnAnonymousBlockCountsAsACoordinateMark) {
  // A block name starting with "*U" denotes an anonymous block.
  insert(L"*U1", L"DM-ZB");
  EXPECT_EQ(lines(&CAllDataChk::checkCoordinateMarks), L"");
}

TEST_F(ItemChecks, SlopeValuesAreCutAtTheirFirstPercentSign) {
  const struct {
    const wchar_t* text;
    const wchar_t* value;
    double number;
  } cases[] = {
      {L"i=2.5%", L"2.5%", 2.5},   {L"坡度 9%", L"9%", 9},     {L"12%", L"12%", 12},
      {L"i=12%坡长80", L"12%", 12}, {L"%5", L"", 0},           {L"无坡度", L"", 0},
      {L"i=abc%", L"abc%", 0},     {L"a=b 3%=4%", L"b 3%", 0},
  };
  for (const auto& c : cases) {
    const CString value = pxa::slopeValue(c.text);
    EXPECT_EQ(std::wstring(value.GetString()), c.value);
    EXPECT_EQ(pxa::leadingNumber(value), c.number);
  }
}

TEST_F(ItemChecks, SlopesAbove8PerCentAreListedSteepestFirst) {
  EXPECT_EQ(lines(&CAllDataChk::checkRoadSlopes), L"\n1、没有找到符合标准的道路坡度。");
  addText(L"DM-POD", L"i=8%");
  addText(L"DM-POD", L"%20");
  addText(L"DM-POD", L"i=2.5%");
  // Slopes exist, but 8 is still accepted, 2.5 is lower and "%20" yields no value, so there is
  // neither a missing line nor a list.
  EXPECT_EQ(lines(&CAllDataChk::checkRoadSlopes), L"");
  addText(L"DM-POD", L"i=9%");
  addText(L"DM-POD", L"i=12%");
  // The steep slopes were added as 9 and then 12; the report reverses them, and the maximum
  // repeats the first value listed.
  EXPECT_EQ(lines(&CAllDataChk::checkRoadSlopes),
            L"\n1、最大坡度为12%，共有2个坡度不符合要求，分别为：\"12%\"、\"9%\"。");
}

TEST_F(ItemChecks, ParcelHatchesLieOnLandUseLayers) {
  EXPECT_EQ(lines(&CAllDataChk::checkParcelHatches), L"\n1、没有找到符合标准的地块填充。");
  for (const wchar_t* key : {L"YD-R2", L"YD-S1", L"YD-G1"}) hatchOn(layer(key));
  hatchOn(layer(L"DL-HX"));
  // Three hatches lie on layers of "YD-" keys; the one on the road layer is the remainder, 4 - 3 =
  // 1.
  EXPECT_EQ(lines(&CAllDataChk::checkParcelHatches), L"\n1、共有3个地块填充，其它填充1个。");
}

TEST_F(ItemChecks, BothMissingLandCodeItemsGetConsecutiveLines) {
  EXPECT_EQ(lines(&CAllDataChk::checkLandCodes),
            L"\n1、没有找到符合标准的用地性质代码。\n2、没有找到符合标准的代码圆圈。");
  addText(L"YD-CODE", L"R2");
  // With the code present, the circle line moves up to number 1, and the code found does not count
  // as a circle.
  EXPECT_EQ(lines(&CAllDataChk::checkLandCodes), L"\n1、没有找到符合标准的代码圆圈。");
}

TEST_F(ItemChecks, FramesAreTitleBlocksOrClosedFourVertexPolylines) {
  const std::wstring missing = L"\n1、没有找到符合标准的图框。";
  add(polyline({{0, 0}, {10, 0}, {10, 5}, {0, 5}}), L"TX-TUK");             // open
  add(polyline({{0, 0}, {10, 0}, {10, 5}, {5, 8}, {0, 5}}, true), L"TX-TUK");  // five vertices
  // isFrameShape would accept any block reference, so it is the item's selection that leaves this
  // name out.
  insert(L"其它", L"TX-TUK");
  EXPECT_EQ(lines(&CAllDataChk::checkFrames), missing);
  const AcDbObjectId rectangle = add(polyline({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, true), L"TX-TUK");
  EXPECT_EQ(lines(&CAllDataChk::checkFrames), L"");
  {
    // The rectangle is erased so that the last expectation rests on the title block alone.
    Opened<AcDbEntity> entity(rectangle, AcDb::kForWrite);
    entity->erase();
  }
  insert(L"图签", L"TX-TUK");
  EXPECT_EQ(lines(&CAllDataChk::checkFrames), L"");
}

TEST_F(ItemChecks, ControlIndexesAreInErrorBelowTheirStoreyHeight) {
  EXPECT_EQ(lines(&CAllDataChk::checkControlIndexes), L"\n1、没有找到符合标准的控制指标。");
  // 2.0 * 100 / 25 = 8 storeys, times 2.8 gives 22.4; the limit of 24 is above it, so the parcel
  // passes.
  insert(L"控制指标", L"KZ-KZB",
         {{L"地块编码", L"A-01"}, {L"容积率", L"2.0"}, {L"建筑密度", L"25"}, {L"建筑限高", L"24"}});
  // Density 0 makes the computed height 0, and the absent limit reads as 0 as well; 0 is not below
  // 0, so the parcel is not listed.
  insert(L"控制指标", L"KZ-KZB", {{L"地块编码", L"A-02"}, {L"容积率", L"1.0"}, {L"建筑密度", L"0"}});
  // Once index blocks exist, the line is written even when no parcel is listed.
  EXPECT_EQ(lines(&CAllDataChk::checkControlIndexes), L"\n1、控制指标存在错误的地块有:。");
  // The same figures as A-01, but the limit of 20 is below 22.4.
  insert(L"控制指标", L"KZ-KZB",
         {{L"地块编码", L"B-07"}, {L"容积率", L"2.0"}, {L"建筑密度", L"25"}, {L"建筑限高", L"20"}});
  // The ratio is not a number and reads as 0, so the computed height is 0, and a limit of -1 is
  // still below that.
  insert(L"控制指标", L"KZ-KZB",
         {{L"地块编码", L"B-08"}, {L"容积率", L"高"}, {L"建筑密度", L"25"}, {L"建筑限高", L"-1"}});
  EXPECT_EQ(lines(&CAllDataChk::checkControlIndexes),
            L"\n1、控制指标存在错误的地块有:B-07、B-08。");
}

}  // namespace
