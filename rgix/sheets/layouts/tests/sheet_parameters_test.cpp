// The sheet parameters stored by SetTuzeParm, the check every sheet command makes, and the
// frozen-layer lists from the drawing or from TuzeLayer.dat.
#include <gtest/gtest.h>

#include "host/db/dictionary.h"
#include "host/db/symbolrecords.h"
#include "host/db/xrecord.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/layouts_commands.h"
#include "rgix/sheets/layouts/sheet_dictionary.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/layouts/tuze_layer_file.h"

namespace {

// The points of the parameter xrecord, (x, y) each.
std::vector<AcGePoint2d> storedPoints() {
  std::vector<AcGePoint2d> points;
  AcDbObjectId id;
  // A missing entry gives an empty list, so a caller that expects points fails on the comparison
  // or the size check.
  if (!rgix::findSheetEntry(L"pxa_dict", L"图则参数", id)) return points;
  Opened<AcDbXrecord> record(id, AcDb::kForRead);
  resbuf* head = nullptr;
  record->rbChain(head);
  // The chain object takes over the list that rbChain hands out and frees it when the function
  // returns.
  ResbufChain chain(head);
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) {
    EXPECT_EQ(rb->restype, 10);
    EXPECT_EQ(rb->resval.rpoint[2], 0);
    points.emplace_back(rb->resval.rpoint[0], rb->resval.rpoint[1]);
  }
  return points;
}

// A chain of n group-10 points (i, i) with one group-1 text in front.
ResbufChain pointChain(int n) {
  // The leading text stands for a foreign group that the parameter check has to pass over without
  // counting it as a point.
  resbuf* head = acutBuildList(1, L"note", 0);
  resbuf* tail = head;
  for (int i = 0; i < n; ++i) {
    tail->rbnext = acutNewRb(10);
    tail = tail->rbnext;
    tail->resval.rpoint[0] = tail->resval.rpoint[1] = i;
    // A z other than 0, so a test can tell whether the check drops it.
    tail->resval.rpoint[2] = 5;
  }
  return ResbufChain(head);
}

// Starts with an empty drawing and a reset module state. Each test draws its own page, because
// what is marked there decides which questions the command asks.
class SheetParameters : public ::testing::Test {
 protected:
  SheetParameters() { rgix::resetModuleState(); }

  // Runs SetTuzeParm with the answers; what it printed.
  std::wstring run(std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers script(answers);
    rgix::SetTuzeParm();
    // No answer may be left over. This ties every test to the exact number of prompts, so a
    // question that is no longer asked shows up here.
    EXPECT_EQ(script.remaining(), 0u);
    return out.text();
  }

  TestDrawing drawing;
};

TEST_F(SheetParameters, MarkedBoxesAreTakenAndOnlyTheModelAreaIsAsked) {
  plantest::Plan plan = plantest::makePlan();
  // After the selection there are answers for the model area alone. As all of them must be used
  // up, the two viewport boxes have to come from the marked rectangles.
  const std::wstring printed = run({L"W", L"999,999", L"1421,1298", L"", L"0,0", L"400,130"});
  EXPECT_NE(printed.find(L"\n图则参数设置成功!"), std::wstring::npos) << printed;
  EXPECT_EQ(printed.find(L"主视口"), std::wstring::npos);
  EXPECT_EQ(printed.find(L"位置视口左下角"), std::wstring::npos);

  using plantest::kPageH, plantest::kPageW, plantest::kPageX, plantest::kPageY;
  // The stored order is page extents, main viewport, position viewport and model area, each as two
  // corners. Later tests index into it: 0 and 1 for the page, 2 and 3 for the main box, 4 and 5
  // for the position box, 6 and 7 for the model area.
  const std::vector<AcGePoint2d> expected = {{kPageX, kPageY},
                                             {kPageX + kPageW, kPageY + kPageH},
                                             {plantest::kMainX0, plantest::kMainY0},
                                             {plantest::kMainX1, plantest::kMainY1},
                                             {plantest::kPlaceX0, plantest::kPlaceY0},
                                             {plantest::kPlaceX1, plantest::kPlaceY1},
                                             {0, 0},
                                             {400, 130}};
  EXPECT_EQ(storedPoints(), expected);

  // The page record "*U" holds copies of the picked entities, the markers with their xdata.
  AcDbObjectId pageId;
  ASSERT_TRUE(rgix::findSheetEntry(L"pxa_dict", L"图则页面", pageId));
  Opened<AcDbBlockTableRecord> page(pageId, AcDb::kForRead);
  ASSERT_TRUE(page);
  EXPECT_EQ(M_GetTableName(page.get()), L"*U");
  EXPECT_EQ(page->entityIds().size(), static_cast<size_t>(plan.page.length()));
  int markers = 0;
  for (AcDbObjectId id : page->entityIds()) {
    Opened<AcDbEntity> copy(id, AcDb::kForRead);
    CString value;
    // The markers are recognised by their TUZE xdata, so a copy that lost it could no longer be
    // told from plain content.
    if (M_GetXdata(copy.get(), L"TUZE", value)) ++markers;
  }
  EXPECT_EQ(markers, 2);
  Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForRead);
  // The record is owned by the dictionary entry only. It carries a block name but is not listed in
  // the drawing's block table.
  EXPECT_FALSE(blocks->has(pageId));
}

TEST_F(SheetParameters, UnmarkedBoxesAreAskedAndRightToLeftCornersSwapWhole) {
  // The corner with the smaller x becomes the first one. For (30, 20) and (10, 40), 30 > 10 swaps
  // the points whole to (10, 40) and (30, 20), so the first corner may have the larger y.
  const struct {
    const wchar_t* first;
    const wchar_t* second;
    AcGePoint2d low, high;
  } cases[] = {
      {L"10,20", L"30,40", {10, 20}, {30, 40}},
      {L"30,40", L"10,20", {10, 20}, {30, 40}},  // right to left: swapped whole
      {L"10,40", L"30,20", {10, 40}, {30, 20}},  // top-left to bottom-right: kept as picked
      {L"30,20", L"10,40", {10, 40}, {30, 20}},  // x decides alone, y comes along
  };
  for (const auto& c : cases) {
    TestDrawing each;
    // The rectangle carries no mark, so no box can be taken from the page and all three areas are
    // asked.
    plantest::addRectangle(0, 0, 100, 50);
    const std::wstring printed =
        run({L"all", L"", c.first, c.second, L"1,1", L"2,2", c.second, c.first});
    ASSERT_NE(printed.find(L"\n图则参数设置成功!"), std::wstring::npos) << printed;
    const std::vector<AcGePoint2d> points = storedPoints();
    ASSERT_EQ(points.size(), 8u);
    EXPECT_EQ(points[2], c.low) << c.first << " " << c.second;
    EXPECT_EQ(points[3], c.high);
    EXPECT_EQ(points[6], c.low);  // the model area, asked the other way round
    EXPECT_EQ(points[7], c.high);
  }
}

TEST_F(SheetParameters, PageExtentsIncludeAMarkerOutsideTheFrame) {
  plantest::addRectangle(0, 0, 100, 50);
  plantest::mark(plantest::addRectangle(-20, 10, 40, 70), L"TUZE", L"1");
  plantest::mark(plantest::addRectangle(60, 10, 90, 40), L"TUZE", L"2");
  // The value 3 names no viewport, so this rectangle must not disturb the position box, which is
  // still taken from the one marked 2.
  plantest::mark(plantest::addRectangle(70, 20, 80, 30), L"TUZE", L"3");  // plain content
  run({L"all", L"", L"0,0", L"400,130"});
  const std::vector<AcGePoint2d> points = storedPoints();
  ASSERT_EQ(points.size(), 8u);
  // Each side comes from whichever rectangle reaches farthest: x = -20 and y = 70 from the first
  // marker, y = 0 and x = 100 from the frame.
  EXPECT_EQ(points[0], AcGePoint2d(-20, 0));
  EXPECT_EQ(points[1], AcGePoint2d(100, 70));
  EXPECT_EQ(points[4], AcGePoint2d(60, 10));
}

TEST_F(SheetParameters, CancelsStoreNothing) {
  plantest::addRectangle(0, 0, 100, 50);
  AcDbObjectId id;
  // A cancelled selection ends silently.
  EXPECT_EQ(run({L"*cancel*"}).find(L"图则参数设置"), std::wstring::npos);
  // A cancelled box still asks the other areas, then fails.
  const std::wstring printed = run({L"all", L"", L"*cancel*", L"1,1", L"2,2", L"0,0", L"5,5"});
  EXPECT_NE(printed.find(L"\n图则参数设置失败!"), std::wstring::npos) << printed;
  // Neither the points nor the page may be stored, or a later CheckParm could find half a setup.
  EXPECT_FALSE(rgix::findSheetEntry(L"pxa_dict", L"图则参数", id));
  EXPECT_FALSE(rgix::findSheetEntry(L"pxa_dict", L"图则页面", id));
}

TEST(SheetParameterCheck, OnlyEightPointsAreAcceptedAndOtherGroupsAreIgnored) {
  // One below, exactly and one above the required count.
  for (int n : {7, 8, 9}) {
    TestDrawing drawing;
    plantest::Plan plan = plantest::makePlan();
    {
      // The page is saved through a separate layout in its own scope, so the layout checked below
      // has to load everything from the drawing. With the page in place, only the number of points
      // can decide the result.
      rgix::CLayout layout;
      ASSERT_TRUE(layout.SavePage(plan.page));
    }
    ASSERT_TRUE(plantest::storeXrecord(L"图则参数", pointChain(n).get()));
    rgix::CLayout layout;
    CapturedOutput out;
    EXPECT_EQ(layout.CheckParm(), n == 8 ? 1 : 0) << n;
    // Compares two truths: the message must appear for 7 and 9 points and must not appear for 8.
    EXPECT_EQ(out.text() == L"\n请先用\"图则参数\"命令设置图则相关参数!", n != 8) << out.text();
    if (n == 8) {
      // The model area's upper corner is the eighth point, (7, 7) with i = 7. Its stored z of 5
      // comes back as 0.
      EXPECT_EQ(layout.modelMax, AcGePoint3d(7, 7, 0));  // z is not kept
      EXPECT_EQ(layout.parmLoaded, 1);
    }
  }
}

TEST(SheetParameterCheck, AMissingPageOrParameterRecordStopsTheSheetCommands) {
  TestDrawing drawing;
  // Eight points would pass on their own, so the missing page alone makes the check fail.
  ASSERT_TRUE(plantest::storeXrecord(L"图则参数", pointChain(8).get()));  // no page
  rgix::CLayout layout;
  CapturedOutput out;
  EXPECT_EQ(layout.CheckParm(), 0);
  EXPECT_EQ(out.text(), L"\n请先用\"图则参数\"命令设置图则相关参数!");
}

// Layer lists of the drawing and of TuzeLayer.dat.
class HideLayers : public ::testing::Test {
 protected:
  // GONE, which the tests name in their lists, is deliberately not created, so it stands for a
  // layer the drawing lacks.
  HideLayers() {
    for (const wchar_t* name : {L"ROAD", L"LAND", L"TEXT"}) M_MakeLayer(name, 7, false);
  }
  static AcDbObjectId layer(const wchar_t* name) {
    AcDbObjectId id;
    Opened<AcDbLayerTable> table(acdbHostApplicationServices()->workingDatabase()->layerTableId(),
                                 AcDb::kForRead);
    table->getAt(name, id);
    return id;
  }
  void writeTuzeLayer(const ArchiveBytes& bytes) {
    dist.write(L"data/Code2011/TuzeLayer.dat", bytes.bytes());
  }

  TestDrawing drawing;
  TestDist dist;
};

TEST_F(HideLayers, TheDrawingsListsComeFirstAndSkipMissingLayers) {
  plantest::storeLayerList(L"道路视口", {L"LAND", L"GONE", L"TEXT"});
  plantest::storeLayerList(L"位置视口", {L"ROAD"});
  plantest::storeLayerList(L"用地视口",
                           {L"GONE"});  // only missing layers: the list stays as it was
  rgix::CLayout layout;
  // Filled beforehand to show that a stored list without a single existing layer does not clear
  // what is there.
  layout.landHideLays.append(layer(L"ROAD"));
  EXPECT_EQ(layout.GetVportLayers(), 1);
  EXPECT_EQ(layout.roadHideLays, AcDbObjectIdArray({layer(L"LAND"), layer(L"TEXT")}));
  EXPECT_EQ(layout.landHideLays, AcDbObjectIdArray({layer(L"ROAD")}));
  EXPECT_TRUE(layout.textHideLays.isEmpty());
  EXPECT_EQ(layout.placeHideLays, AcDbObjectIdArray({layer(L"ROAD")}));
}

TEST_F(HideLayers, TuzeLayerFileFillsTheListsByHiddenCells) {
  // A list that names missing layers only counts as none: GetVportLayers returns 0 below, and the
  // file is read next.
  plantest::storeLayerList(L"文字视口", {L"GONE"});
  ArchiveBytes bytes;
  bytes.int32(3).int32(5);
  // The cells after the name are the road, land, text and position states, so ROAD is shown in the
  // road viewport and hidden in the other three.
  bytes.text(L"ROAD").text(L"显示").text(L"隐藏").text(L"隐藏").text(L"隐藏");
  bytes.text(L"GONE").text(L"隐藏").text(L"隐藏").text(L"隐藏").text(L"隐藏");
  // Only the exact state word hides a layer. "hidden" and the empty cell do not, so TEXT lands in
  // the road and position lists alone.
  bytes.text(L"TEXT").text(L"隐藏").text(L"hidden").text(L"").text(L"隐藏");
  writeTuzeLayer(bytes);
  rgix::CLayout layout;
  ASSERT_EQ(layout.GetVportLayers(), 0);
  EXPECT_EQ(layout.ReadTuzeLayer(), 1);
  EXPECT_EQ(layout.roadHideLays, AcDbObjectIdArray({layer(L"TEXT")}));
  EXPECT_EQ(layout.landHideLays, AcDbObjectIdArray({layer(L"ROAD")}));
  EXPECT_EQ(layout.textHideLays, AcDbObjectIdArray({layer(L"ROAD")}));
  EXPECT_EQ(layout.placeHideLays, AcDbObjectIdArray({layer(L"ROAD"), layer(L"TEXT")}));
}

TEST_F(HideLayers, ABadTuzeLayerFileGivesNoLayers) {
  auto row = [](ArchiveBytes& b) {
    b.text(L"ROAD").text(L"隐藏").text(L"隐藏").text(L"隐藏").text(L"隐藏");
  };
  ArchiveBytes tooMany, shortFile, fourColumns, huge, empty;
  // Announces 2 x 5 = 10 strings but holds 5. The bytes present outnumber 10, so the size check
  // lets it through and reading fails at the sixth string.
  tooMany.int32(2).int32(5);
  row(tooMany);
  // Ends after the row count, so reading the column count already fails.
  shortFile.int32(1);
  // Reads whole, but hiddenLayerNames accepts rows of five columns only.
  fourColumns.int32(1).int32(4).text(L"ROAD").text(L"隐藏").text(L"隐藏").text(L"隐藏");
  // The product of these counts is far beyond the bytes in the file, so it is refused before a
  // string is read.
  huge.int32(0x7FFFFFFF).int32(0x7FFFFFFF);
  row(huge);
  // A well-formed file without rows names no layer, which also gives 0.
  empty.int32(0).int32(5);
  for (const ArchiveBytes* bytes : {&tooMany, &shortFile, &fourColumns, &huge, &empty}) {
    writeTuzeLayer(*bytes);
    rgix::CLayout layout;
    layout.roadHideLays.append(layer(L"LAND"));  // emptied first
    EXPECT_EQ(layout.ReadTuzeLayer(), 0);
    EXPECT_TRUE(layout.roadHideLays.isEmpty());
  }
}

TEST_F(HideLayers, TheShippedFileHidesTheSheetLayersEverywhere) {
  // Points the program folder at the source tree, so the file that ships is read instead of one
  // written by the test.
  dist.registry().set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
  // The layers must exist in the drawing, since names it lacks are skipped and the positive checks
  // below could not hold.
  for (const wchar_t* name : {L"TX-LIN", L"DY-LAND", L"DL-HX", L"YD-CODE"})
    M_MakeLayer(name, 7, false);
  rgix::CLayout layout;
  ASSERT_EQ(layout.ReadTuzeLayer(), 1);
  for (const AcDbObjectIdArray* list :
       {&layout.roadHideLays, &layout.landHideLays, &layout.textHideLays, &layout.placeHideLays})
    EXPECT_TRUE(list->contains(layer(L"TX-LIN")));
  EXPECT_TRUE(layout.roadHideLays.contains(layer(L"DY-LAND")));
  EXPECT_FALSE(layout.landHideLays.contains(layer(L"DY-LAND")));
  EXPECT_FALSE(layout.roadHideLays.contains(layer(L"DL-HX")));
  EXPECT_FALSE(layout.textHideLays.contains(layer(L"YD-CODE")));
  EXPECT_TRUE(layout.placeHideLays.contains(layer(L"YD-CODE")));
}

}  // namespace
