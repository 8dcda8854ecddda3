// The earthwork grid: its record, tfgrid over corners and over a picked red line, the shared
// earthwork texts and the view helpers.
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/db/circularcurve.h"
#include "host/db/dictionary.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/xrecord.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/grid_layout.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/checks/earthwork/tests/earthwork_fixture.h"

namespace {

using earthworktest::Earthwork;
using vexo::TfGridInfo;

// The raw items of the record, in order.
std::vector<int> recordCodes(AcDbDatabase& db) {
  // Both ids start out null. The status of the first lookup is not tested: without "pxa_dict" the
  // id stays null, the open below yields nothing and the function returns an empty list.
  AcDbObjectId settings, record;
  {
    Opened<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForRead);
    named->getAt(L"pxa_dict", settings);
  }
  {
    Opened<AcDbDictionary> dict(settings, AcDb::kForRead);
    // An empty list stands for a missing settings dictionary as well as for a missing "TfGrid"
    // entry. The test of cancelled commands relies on this to show that nothing was stored.
    if (!dict || dict->getAt(L"TfGrid", record) != Acad::eOk) return {};
  }
  Opened<AcDbXrecord> xrecord(record, AcDb::kForRead);
  resbuf* head = nullptr;
  // rbChain hands back a newly allocated list that the caller has to release, so the head goes
  // straight into a ResbufChain.
  xrecord->rbChain(head);
  ResbufChain chain(head);
  std::vector<int> codes;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) codes.push_back(rb->restype);
  return codes;
}

// Puts a record of its own items under "TfGrid".
void writeRecord(AcDbDatabase& db, resbuf* items) {
  // The list passed in is handed to the ResbufChain, so a caller builds a fresh one for each call.
  ResbufChain chain(items);
  Opened<AcDbDictionary> named(db.namedObjectsDictionaryId(), AcDb::kForWrite);
  AcDbObjectId id;
  // The dictionary is created when the name is absent and otherwise reused, so settings already in
  // it stay.
  if (named->getAt(L"pxa_dict", id) != Acad::eOk) {
    auto* dict = new AcDbDictionary;
    named->setAt(L"pxa_dict", dict, id);
    dict->close();
  }
  named.close();
  Opened<AcDbDictionary> dict(id, AcDb::kForWrite);
  auto* record = new AcDbXrecord;
  AcDbObjectId recordId;
  // setAt replaces an entry of the same name, so a loop can write one record after another. From
  // here the dictionary owns the record, which is therefore closed and not deleted.
  dict->setAt(L"TfGrid", record, recordId);
  record->setFromRbChain(chain.get());
  record->close();
}

TEST_F(Earthwork, TheRecordHoldsOriginSpacingAndTheTwoCountsInOrder) {
  ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(10, 90, 0), 20, 40000, 3), 1);
  // In DXF group codes 10 is a point, 40 a real and 90 a 32-bit integer. Both counts carry code
  // 90, so nothing but their order tells columns from rows.
  EXPECT_EQ(recordCodes(drawing.db), (std::vector<int>{10, 40, 90, 90}));
  TfGridInfo grid;
  ASSERT_EQ(vexo::TfLoadGrid(grid), 1);
  EXPECT_EQ(grid.origin, AcGePoint3d(10, 90, 0));
  EXPECT_EQ(grid.spacing, 20);
  EXPECT_EQ(grid.columns, 40000);  // counts past 16 bits read back
  EXPECT_EQ(grid.rows, 3);
  ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 0, 0), 5, 1, 2), 1);  // one record, replaced
  ASSERT_EQ(vexo::TfLoadGrid(grid), 1);
  EXPECT_EQ(grid.spacing, 5);
  EXPECT_FALSE(printed(vexo::kGridError));
}

TEST_F(Earthwork, TheRecordSurvivesSavingOpeningAndTheDxfExchange) {
  // The fractions here, such as 120.25 and 12.5, are exact in binary, so the checks below can ask
  // for equality without a tolerance.
  ASSERT_EQ(vexo::TfSaveGrid(AcGePoint3d(-5.5, 120.25, 0), 12.5, 7, 5), 1);
  // The process id in the folder name keeps test runs going on at the same time from writing over
  // each other's drawing.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tfgrid_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::wstring dwg = utf8ToWideLenient((folder / "grid.dwg").string());
  ASSERT_EQ(drawing.db.saveAs(dwg.c_str()), Acad::eOk);
  std::string dxf;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&drawing.db, dxf, written), Acad::eOk);
  for (int way = 0; way < 2; ++way) {
    // A drawing file is read into an empty database, a DXF text into a fresh drawing.
    AcDbDatabase reopened(way == 1);
    // TfLoadGrid takes no database argument, so the working database decides which drawing it
    // reads.
    acdbHostApplicationServices()->setWorkingDatabase(&reopened);
    if (way == 0) {
      ASSERT_EQ(reopened.readDwgFile(dwg.c_str()), Acad::eOk);
    } else {
      DxfReadReport report;
      ASSERT_EQ(acdbReadDxf(&reopened, dxf, report), Acad::eOk) << wideToUtf8(report.message);
    }
    EXPECT_EQ(recordCodes(reopened), (std::vector<int>{10, 40, 90, 90})) << way;
    TfGridInfo grid;
    ASSERT_EQ(vexo::TfLoadGrid(grid), 1) << way;
    EXPECT_EQ(grid.origin, AcGePoint3d(-5.5, 120.25, 0));
    EXPECT_EQ(grid.spacing, 12.5);
    EXPECT_EQ(grid.columns, 7);
    EXPECT_EQ(grid.rows, 5);
  }
  // Each reopened database is destroyed at the end of its pass, so the fixture's drawing has to be
  // made the working one again.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  std::filesystem::remove_all(folder);
}

// A field whose item is missing keeps the caller's value: a record with the single count 8 changes
// columns from 4 to 8 and leaves rows at 4. A refused record changes nothing, not even fields read
// before the bad item: with spacing 0 the origin stays (9, 9) although the record begins with (1,
// 2).
TEST_F(Earthwork, TheReaderTakesTheFirstTwoCountsAndRefusesWhatMakesNoGrid) {
  const ads_point at = {1, 2, 0};
  struct Case {
    const char* what;
    resbuf* items;
    int answer;
    TfGridInfo grid;  // what the caller sees after reading, starting from {9,9}, 3, 4, 4
  };
  // acutBuildList reads each variable argument by the code before it, so the value after a 40 must
  // be written as a double, 2.0 and not 2. The closing 0 ends the list.
  const Case cases[] = {
      {"a third count", acutBuildList(10, at, 40, 2.0, 90, 5, 90, 6, 90, 7, 0), 1,
       {{1, 2, 0}, 2, 5, 6}},
      {"counts only", acutBuildList(90, 8, 0), 1, {{9, 9, 0}, 3, 8, 4}},
      {"others only", acutBuildList(1, L"x", 70, 3, 0), 0, {{9, 9, 0}, 3, 4, 4}},
      {"spacing 0", acutBuildList(10, at, 40, 0.0, 90, 5, 90, 6, 0), 0, {{9, 9, 0}, 3, 4, 4}},
      {"negative spacing", acutBuildList(40, -2.0, 0), 0, {{9, 9, 0}, 3, 4, 4}},
      {"negative count", acutBuildList(40, 2.0, 90, 5, 90, -1, 0), 0, {{9, 9, 0}, 3, 4, 4}},
  };
  for (const Case& c : cases) {
    writeRecord(drawing.db, c.items);
    // printed() searches all output captured so far, so the error of an earlier case would
    // otherwise count for this one.
    out.clear();
    // The starting values occur in none of the records, so a field that was wrongly written or
    // wrongly kept shows up.
    TfGridInfo grid{{9, 9, 0}, 3, 4, 4};
    EXPECT_EQ(vexo::TfLoadGrid(grid), c.answer) << c.what;
    EXPECT_EQ(printed(vexo::kGridError), c.answer == 0) << c.what;
    EXPECT_EQ(grid.origin, c.grid.origin) << c.what;
    EXPECT_EQ(grid.spacing, c.grid.spacing) << c.what;
    EXPECT_EQ(grid.columns, c.grid.columns) << c.what;
    EXPECT_EQ(grid.rows, c.grid.rows) << c.what;
  }
}

TEST_F(Earthwork, WithoutAGridOrWithSomethingElseUnderTheSettingsNameThereIsNoGrid) {
  TfGridInfo grid;
  EXPECT_EQ(vexo::TfLoadGrid(grid), 0);
  EXPECT_TRUE(printed(vexo::kGridError));
  ASSERT_EQ(M_SetXrecord(L"图纸比例", L"1:500"), 1);  // pxa_dict without a grid
  out.clear();
  EXPECT_EQ(vexo::TfLoadGrid(grid), 0);
  EXPECT_TRUE(printed(vexo::kGridError));

  TestDrawing other;
  {
    Opened<AcDbDictionary> named(other.db.namedObjectsDictionaryId(), AcDb::kForWrite);
    auto* record = new AcDbXrecord;  // "pxa_dict" that is no dictionary
    AcDbObjectId id;
    named->setAt(L"pxa_dict", record, id);
    record->close();
  }
  out.clear();
  EXPECT_EQ(vexo::TfLoadGrid(grid), 0);
  EXPECT_TRUE(printed(vexo::kGridError));
  // Saving has to fail too, and must leave the foreign entry in place. The open as AcDbXrecord
  // below succeeds only if the object under "pxa_dict" still has its old class.
  EXPECT_EQ(vexo::TfSaveGrid(AcGePoint3d(0, 0, 0), 20, 2, 2), 0);
  AcDbObjectId kept;
  Opened<AcDbDictionary> named(other.db.namedObjectsDictionaryId(), AcDb::kForRead);
  ASSERT_EQ(named->getAt(L"pxa_dict", kept), Acad::eOk);
  named.close();
  Opened<AcDbXrecord> stillThere(kept, AcDb::kForRead);
  EXPECT_TRUE(stillThere);
  // Points the working database back at the fixture's drawing before the second drawing goes out
  // of scope.
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
}

// The counts are the spans divided by the spacing and rounded up: 40.5 / 20 = 2.025 gives 3
// columns, while an exact 40 / 20 stays 2. A span of zero gives 0 columns, not 1.
TEST(GridLayout, SquaresCoverTheRectangleWhicheverCornerComesFirst) {
  struct Case {
    AcGePoint3d first, second;
    double spacing;
    int columns, rows;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{0, 60, 0}, {45, 0, 0}, 20, 3, 3},    // 45 across: the last square sticks out 15
           {{0, 40, 0}, {40, 0, 0}, 20, 2, 2},    // an exact multiple
           {{40, 0, 0}, {0, 40, 0}, 20, 2, 2},    // lower-right first
           {{0, 10, 0}, {15, 0, 0}, 20, 1, 1},    // a spacing larger than the rectangle
           {{5, 30, 0}, {5, 0, 0}, 10, 0, 3},     // zero width
           {{0, 0, 0}, {40.5, 20, 0}, 20, 3, 1},  // one past a multiple
       }) {
    const TfGridInfo grid = vexo::TfGridOverCorners(c.first, c.second, c.spacing);
    EXPECT_EQ(grid.columns, c.columns) << c.first.x << "," << c.second.x;
    EXPECT_EQ(grid.rows, c.rows) << c.first.y << "," << c.second.y;
    // The origin is the smaller x with the larger y, the upper-left corner, even when neither
    // given point lies there: (40, 0) and (0, 40) give (0, 40).
    EXPECT_EQ(grid.origin, AcGePoint3d(std::min(c.first.x, c.second.x),
                                       std::max(c.first.y, c.second.y), 0));
  }
}

// The lines of the grid layer as their ends.
std::vector<std::pair<AcGePoint3d, AcGePoint3d>> gridLines(const Earthwork&, AcDbDatabase& db,
                                                           const CString& layer) {
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  space->newIterator(raw);
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    // An entity of another class gives an empty Opened and is passed over. The lines come out in
    // drawing order, which the checks by index below depend on.
    Opened<AcDbLine> line(id, AcDb::kForRead);
    if (line && line->layerName() == layer.GetString())
      lines.emplace_back(line->startPoint(), line->endPoint());
  }
  return lines;
}

TEST_F(Earthwork, TfgridOverTwoCornersDrawsTheLinesAndStoresTheGrid) {
  // An empty answer is Enter: the first accepts the offered spacing, the second declines to pick a
  // red line and so leads to the two corner prompts.
  ASSERT_TRUE(run(L"tfgrid", {L"", L"", L"45,60", L"0,0"}));  // spacing 20, corners typed
  EXPECT_TRUE(printed(L"\n网格间距<20.00>:"));
  EXPECT_TRUE(printed(L"\n选择闭合的用地红线[回车输入两角点]:"));
  EXPECT_TRUE(printed(L"\n输入网格左上角点:"));
  EXPECT_TRUE(printed(L"\n输入网格右下角点:"));
  const CString layer = vexo::TfLayer(vexo::EarthworkLayer::kGrid);
  const auto lines = gridLines(*this, drawing.db, layer);
  ASSERT_EQ(lines.size(), 8u);  // four across, four down
  // The verticals come first, left to right and each drawn downwards, then the horizontals from
  // the top down. The width of 45 rounds up to three squares, so the last vertical stands at x 60.
  EXPECT_EQ(lines[0].first, AcGePoint3d(0, 60, 0));
  EXPECT_EQ(lines[0].second, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(lines[3].first, AcGePoint3d(60, 60, 0));
  EXPECT_EQ(lines[4].second, AcGePoint3d(60, 60, 0));
  EXPECT_EQ(lines[7].first, AcGePoint3d(0, 0, 0));
  TfGridInfo grid;
  ASSERT_EQ(vexo::TfLoadGrid(grid), 1);
  EXPECT_EQ(grid.origin, AcGePoint3d(0, 60, 0));
  EXPECT_EQ(grid.columns, 3);
  EXPECT_EQ(grid.rows, 3);

  // A second grid: only its lines stay on the grid layer, beside a line of another layer.
  M_MakeLine(L"0", AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  ASSERT_TRUE(run(L"tfgrid", {L"10", L"", L"0,0", L"10,10"}));
  // One square has two verticals and two horizontals; the eight lines of the first grid are gone.
  EXPECT_EQ(gridLines(*this, drawing.db, layer).size(), 4u);
  EXPECT_EQ(gridLines(*this, drawing.db, L"0").size(), 1u);
  ASSERT_EQ(vexo::TfLoadGrid(grid), 1);
  EXPECT_EQ(grid.spacing, 10);
  EXPECT_EQ(grid.columns, 1);
}

TEST_F(Earthwork, APickedBoundaryGetsAMarginAndBecomesTheRedLine) {
  // The red line's linetype comes from the installation's linetype file.
  const char* dist = std::getenv("PXA_DIST");
  if (!dist) GTEST_SKIP() << "PXA_DIST names no installation folder";
  // The destructor takes the registry value away and resets the process state even when a failed
  // ASSERT leaves the test early, so later tests do not run with this folder.
  struct Installation {
    explicit Installation(const char* folder) {
      TestRegistry::set(L"pxadir", utf8ToWideLenient(folder).c_str());
      plandb::resetProcessState();
    }
    ~Installation() {
      TestRegistry::remove(L"pxadir");
      plandb::resetProcessState();
    }
  } installation(dist);
  // The outline is not closed here, so the isClosed check below shows that the command closes it.
  auto* parcel = new AcDbPolyline;
  for (const AcGePoint2d& p : {AcGePoint2d(100, 200), AcGePoint2d(200, 200), AcGePoint2d(200, 260),
                               AcGePoint2d(100, 260)})
    parcel->addVertexAt(parcel->numVerts(), p);
  AcDbObjectId id;
  ASSERT_TRUE(M_Append(parcel, id));
  parcel->close();
  // The pick lies on the lower edge of the parcel. With a boundary picked no corners are asked
  // for, so these two answers are enough.
  ASSERT_TRUE(run(L"tfgrid", {L"20", L"150,200"}));
  TfGridInfo grid;
  ASSERT_EQ(vexo::TfLoadGrid(grid), 1);
  // The parcel's box, 100 to 200 by 200 to 260, grows by one spacing on every side to 80 to 220 by
  // 180 to 280. That puts the upper-left corner at (80, 280) and gives 140 / 20 = 7 columns and
  // 100 / 20 = 5 rows.
  EXPECT_EQ(grid.origin, AcGePoint3d(80, 280, 0));
  EXPECT_EQ(grid.columns, 7);
  EXPECT_EQ(grid.rows, 5);
  Opened<AcDbPolyline> redLine(id, AcDb::kForRead);
  ASSERT_TRUE(redLine);
  EXPECT_EQ(redLine->layerName(), M_GetLayerText(L"HX-YDJ", 0).GetString());
  EXPECT_TRUE(redLine->isClosed());
  EXPECT_DOUBLE_EQ(redLine->linetypeScale(), 0.1);
  double width = 0;
  EXPECT_EQ(redLine->getConstantWidth(width), Acad::eOk);
  EXPECT_EQ(width, 1);
  redLine.close();
  // The lambda gives the layer table its own scope, so the table is closed again before the layer
  // record is opened.
  Opened<AcDbLayerTableRecord> layer(
      [&] {
        AcDbObjectId layerId;
        Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForRead);
        table->getAt(M_GetLayerText(L"HX-YDJ", 0).GetString(), layerId);
        return layerId;
      }(),
      AcDb::kForRead);
  ASSERT_TRUE(layer);
  Opened<AcDbLinetypeTableRecord> linetype(layer->linetypeObjectId(), AcDb::kForRead);
  ASSERT_TRUE(linetype);
  EXPECT_EQ(M_GetTableName(linetype.get()), L"DIVIDE");
}

TEST_F(Earthwork, ACancelOrABadSpacingEndsTfgridWithNothingDrawn) {
  // The lists stop the command one step later each time: at the spacing, by a cancel, a zero or a
  // negative value, then at the red line, the first corner and the second corner.
  for (std::initializer_list<std::wstring> answers :
       {std::initializer_list<std::wstring>{L"*cancel*"}, {L"0"}, {L"-3"}, {L"", L"*cancel*"},
        {L"", L"", L"*cancel*"}, {L"", L"", L"0,0", L"*cancel*"}}) {
    run(L"tfgrid", answers);
    EXPECT_TRUE(entities().empty());
    EXPECT_TRUE(recordCodes(drawing.db).empty());
  }
}

// Moves the UCS origin along x.
void setUcsOrigin(double x) {
  // The buffer is zeroed, so y and z of the new origin are 0.
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = x;
  // UCSORG is read-only to ordinary setting of system variables, hence the internal call. A failed
  // ASSERT here leaves this helper but not the test that called it.
  ASSERT_EQ(pxaSetSysVarInternal(L"UCSORG", &rb), RTNORM);
}

TEST_F(Earthwork, UnderAUserCoordinateSystemTfgridAsksFirst) {
  setUcsOrigin(100);
  run(L"tfgrid", {L"N"});
  EXPECT_TRUE(printed(L"\n当前为用户坐标系，应转换为世界坐标系,才能正常计算，继续吗[是(Y)/否(N)]?"));
  EXPECT_FALSE(printed(L"网格间距"));
  out.clear();
  ASSERT_TRUE(run(L"tfgrid", {L"Y", L"10", L"", L"0,0", L"10,10"}));
  EXPECT_TRUE(printed(L"网格间距"));
  TfGridInfo grid;
  ASSERT_EQ(vexo::TfLoadGrid(grid), 1);
  // With the UCS origin at x 100 the typed corners (0, 0) and (10, 10) become (100, 0) and (110,
  // 10) in the world, whose upper-left corner is (100, 10).
  EXPECT_EQ(grid.origin, AcGePoint3d(100, 10, 0));  // the corners taken into the world
  setUcsOrigin(0);
  // The question asked earlier is still in the captured output and would make the check below
  // fail.
  out.clear();
  ASSERT_TRUE(run(L"tfgrid", {L"10", L"", L"0,0", L"10,10"}));
  EXPECT_FALSE(printed(L"当前为用户坐标系"));
}

TEST_F(Earthwork, EarthworkTextsAreCentredWithTheirAreaAndWithoutAStyleTheDrawingLacks) {
  // The style name does not exist in the drawing: the text is made all the same, with a null style
  // id. The fourth argument is not displayed but kept as extended data under "TuFang".
  ASSERT_EQ(vexo::TfMakeText(L"TF-TF", L"NOSUCHSTYLE", L"+12.50", L"-3.250", 10, 20, 2, 1), 1);
  const std::vector<AcDbObjectId> made = entities<AcDbText>();
  ASSERT_EQ(made.size(), 1u);
  Opened<AcDbText> text(made[0], AcDb::kForRead);
  EXPECT_EQ(text->textStringCopy(), L"+12.50");
  EXPECT_EQ(text->position(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(text->horizontalMode(), AcDb::kTextCenter);
  EXPECT_DOUBLE_EQ(text->widthFactor(), 0.7);
  EXPECT_DOUBLE_EQ(text->height(), 2);
  EXPECT_EQ(text->layerName(), L"TF-TF");
  EXPECT_TRUE(text->textStyle().isNull());
  CString area;
  ASSERT_EQ(M_GetXdata(text.get(), L"TuFang", area), 1);
  EXPECT_EQ(area, L"-3.250");
  // The text has to be closed first, since TfSetTextString changes it through its entity name and
  // an object open for reading cannot be opened for writing.
  text.close();
  ads_name name;
  acdbGetAdsName(name, made[0]);
  CString string, kept = L"kept";
  ASSERT_EQ(vexo::TfReadText(name, string, kept), 1);
  EXPECT_EQ(kept, L"-3.250");
  vexo::TfSetTextString(name, L"9.99");
  ASSERT_EQ(vexo::TfReadText(name, string, kept), 1);
  EXPECT_EQ(string, L"9.99");

  ASSERT_EQ(vexo::TfMakeText(L"TF-GC", L"STANDARD", L"1.00", L"", 0, 0, 1, 0), 1);
  // entities() lists in drawing order, so the last id is the text just made. Its area was given as
  // an empty string, and no extended data is attached for that.
  Opened<AcDbText> plain(entities<AcDbText>().back(), AcDb::kForRead);
  EXPECT_FALSE(plain->textStyle().isNull());
  CString none = L"none";
  EXPECT_EQ(M_GetXdata(plain.get(), L"TuFang", none), 0);
}

TEST_F(Earthwork, TheGridViewAndTheNodeMarkers) {
  vexo::TfZoomGrid(AcGePoint3d(0, 100, 0), AcGePoint3d(200, 0, 0));
  EXPECT_NEAR(pxaCurrentView().centreX(), 100, 1e-9);
  EXPECT_NEAR(pxaCurrentView().centreY(), 50, 1e-9);
  // 200 by 100 fits a 4:3 view 150 high; at 0.8 of that magnification 187.5.
  EXPECT_NEAR(pxaCurrentView().height(), 187.5, 1e-9);

  const ads_point node = {20, 40, 0};
  // A size of 10 reaches 5 to each side of the node (20, 40), so the square runs from 15 to 25 and
  // from 35 to 45. The four vectors go counter-clockwise from the upper-right corner, and the last
  // one ends where the first began.
  vexo::TfMarkSquare(node, 10, 1);
  const auto& vectors = pxaTemporaryVectors();
  ASSERT_EQ(vectors.size(), 4u);
  EXPECT_EQ(vectors[0].from, AcGePoint3d(25, 45, 0));
  EXPECT_EQ(vectors[0].to, AcGePoint3d(15, 45, 0));
  EXPECT_EQ(vectors[2].to, AcGePoint3d(25, 35, 0));
  EXPECT_EQ(vectors[3].to, AcGePoint3d(25, 45, 0));
  EXPECT_EQ(vectors[0].color, 1);
  EXPECT_FALSE(vectors[0].highlighted);
  // Colour 0 with the same node and size takes the marker away instead of drawing another four
  // vectors.
  vexo::TfMarkSquare(node, 10, 0);
  EXPECT_TRUE(pxaTemporaryVectors().empty());
}

}  // namespace
