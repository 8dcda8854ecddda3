// Hatches into parcels: xdata hatches, old hatches on code layers, and the conversion's defaults.
#include "rgix/common/hatch_to_land.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "host/base/codepage.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ge/circarc2d.h"
#include "host/rx/print.h"
#include "plandb/entities/land/tests/index_block_fixture.h"
#include "plandb/helpers/tests/run_as_command.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/module_state.h"
#include "rgix/parcels/parcel_tools/parcel_tools_commands.h"

namespace {

using parceltest::hatchOf;
using Loop = parceltest::Loop;

// A code table of R2 (pattern scale `scale`) and B11, in `columns` columns (15 to 19).
plandb::LandCodeTable codeTable(double scale, int columns = 19) {
  // Cells are texts, as in a land-code file, and their place gives the meaning: 3 is the pattern
  // name, 4 its scale, 13 the persons per household and 16 the water index. R2 leaves cell 4 empty
  // so that each test can set its scale, while B11 keeps its own 20.
  const std::vector<std::vector<CString>> rows = {
      {L"R2", L"二类居住用地", L"", L"ANSI31", CString(), L"45.000", L"1.800", L"30.000", L"35.000",
       L"24.900", L"2.000", L"0.500", L"100.000", L"3.200", L"", L"0", L"1.500", L"30.000",
       L"60.000"},
      {L"B11", L"零售商业用地", L"", L"ANSI37", L"20.000", L"0.000", L"2.500", L"40.000", L"20.000",
       L"50.000", L"3.000", L"1.000", L"0.000", L"0.000", L"", L"0", L"2.000", L"60.000",
       L"50.000"},
  };
  plandb::LandCodeTable table;
  // The table is one flat list cut into rows by columnCount, so this count must equal the number
  // of cells added per row below. With 16 columns, list item 16 is already the "B11" that opens
  // the second row.
  table.columnCount = columns;
  // Each row is taken by copy because its scale cell may be filled in while the source rows are
  // const.
  for (std::vector<CString> row : rows) {
    if (row[plandb::kPatternScaleColumn].IsEmpty())
      row[plandb::kPatternScaleColumn].Format(L"%.3f", scale);
    for (int c = 0; c < columns; ++c) table.list.Add(row[c]);
  }
  return table;
}

// A flat list of triples: old code, old name, new code. C2 becomes B1 and C21 becomes B11; the
// middle text is only a name. C2 being a prefix of C21 makes the map tell a match of the whole
// code from a match of its beginning.
CStringArray oldCodeMap() {
  CStringArray map;
  for (const wchar_t* text : {L"C2", L"商业金融业用地", L"B1", L"C21", L"商业用地", L"B11"})
    map.Add(text);
  return map;
}

// What a made parcel holds.
struct Made {
  // Plain values copied out of the parcel, so a test can compare them after the parcel has been
  // closed again.
  CString number, code, name, pattern;
  double patternScale, plotRatio, waterIndex, persons;
  int heightLimit;
  int entrances[4];  // east, north, south, west
  // The length of the parcel's innums array, not the number of holes: one square hole gives 5.
  int holes;
  // In the order of the flags in LandView.dat, which the display test relies on when it compares
  // by index; 1 is the fill, 3 the outline, 7 the code and 8 the circle.
  int flags[10];
};

// A drawing with two land-use layers, and helpers that put a hatch on a layer, convert it and read
// back the parcel. Tests call hatchOn and then convertLast, which takes the hatch added last, so
// several conversions can share one drawing.
class HatchToLand : public ::testing::Test {
 protected:
  void SetUp() override {
    landtest::registerLand();
    // The conversion is handed five index-block ids; null ones are enough here, as these tests
    // read the parcel's values and not its index blocks.
    for (int i = 0; i < 5; ++i) blocks.append(AcDbObjectId::kNull);
    for (const wchar_t* name : {L"YD-R2", L"YD-C21"}) addLayer(name);
  }

  void addLayer(const wchar_t* name) {
    Opened<AcDbLayerTable> layers(drawing.db.layerTableId(), AcDb::kForWrite);
    auto* layer = new AcDbLayerTableRecord;
    layer->setName(name);
    layers->add(layer);
    // Adding the record leaves it open, so it is closed here; the table itself closes when
    // `layers` goes out of scope.
    layer->close();
  }

  // Converts the hatch; the new parcel when one was made.
  std::optional<Made> convert(AcDbHatch* hatch, const plandb::LandCodeTable& codes,
                              int position = 0, int keepOldCodes = 0) {
    // The count before the call lets a refused hatch be checked for side effects: returning 0 must
    // also leave nothing new in model space.
    const int before = static_cast<int>(spaceIds().size());
    if (!rgix::M_HatchToLand(hatch, AcDbObjectId::kNull, 3.5, blocks, codes, oldCodeMap(), position,
                             keepOldCodes)) {
      EXPECT_EQ(static_cast<int>(spaceIds().size()), before);
      return std::nullopt;
    }
    // A new entity goes to the end of model space, so the last id is the parcel just made. This
    // holds only while nothing else is appended between the conversion and this line.
    Opened<AcdbPxaLand> land(spaceIds().back(), AcDb::kForRead);
    Made m{};
    land->landIndex(m.number);
    land->landCode(m.code);
    land->landName(m.name);
    land->htchPatnm(m.pattern);
    land->patScale(m.patternScale);
    land->caseRate(m.plotRatio);
    land->waterParm(m.waterIndex);
    land->perPeop(m.persons);
    // The getter fills a 16-bit unsigned number, which cannot bind to the int field directly,
    // hence the detour through a local.
    Adesk::UInt16 height = 0;
    land->maxHeight(height);
    m.heightLimit = height;
    land->mainWayE(m.entrances[0]);
    land->mainWayN(m.entrances[1]);
    land->mainWayS(m.entrances[2]);
    land->mainWayW(m.entrances[3]);
    AcGeIntArray holes;
    land->innums(holes);
    m.holes = holes.length();
    // The first argument, where there is one, selects the display theme; theme 0 is read here. The
    // flags without that argument are kept once for the parcel.
    land->viewnamtxtflg(0, m.flags[0]);
    land->viewsolidflg(0, m.flags[1]);
    land->viewpatflg(m.flags[2]);
    land->viewoutlineflg(0, m.flags[3]);
    land->viewshareflg(0, m.flags[4]);
    land->viewrgixflg(0, m.flags[5]);
    land->viewlinklnflg(m.flags[6]);
    land->viewcodflg(0, m.flags[7]);
    land->viewcirflg(m.flags[8]);
    land->viewholeflg(m.flags[9]);
    return m;
  }

  std::vector<AcDbObjectId> spaceIds() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
  }

  // A hatch over a square with a hole, in the drawing on `layer`, with xdata of (name, text).
  void hatchOn(const wchar_t* layer,
               std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata = {}) {
    // A square of side 100 with a square hole of side 20 in its middle. The second loop has type
    // 0, so it is not marked as external.
    auto hatch = hatchOf({{AcDbHatch::kExternal, 0, 0, 100, 100}, {0, 40, 40, 60, 60}});
    hatch->setLayer(layer);
    // The drawing takes over the hatch, hence the release; from here on it is reached through its
    // id.
    hatches.push_back(parceltest::append(hatch.release()));
    Opened<AcDbHatch> open(hatches.back(), AcDb::kForWrite);
    for (const auto& [name, text] : xdata) M_AddXdata(open.get(), name, text);
  }

  // Converts the hatch added last and checks that a parcel was made or refused as expected. A
  // refusal gives a Made of zeros and empty texts, so callers that expect one must not compare its
  // fields.
  Made convertLast(const plandb::LandCodeTable& codes, int position = 0, int keepOld = 0,
                   bool expectMade = true) {
    Opened<AcDbHatch> hatch(hatches.back(), AcDb::kForWrite);
    std::optional<Made> made = convert(hatch.get(), codes, position, keepOld);
    EXPECT_EQ(made.has_value(), expectMade);
    return made.value_or(Made{});
  }

  TestDist dist;
  TestDrawing drawing;
  AcDbObjectIdArray blocks;
  std::vector<AcDbObjectId> hatches;
};

TEST_F(HatchToLand, OldHatchesTakeTheirCodeRowAndANumberByPosition) {
  const plandb::LandCodeTable codes = codeTable(10);
  // Each round adds a fresh hatch and converts only that one. The position counts from 0 and the
  // number from 1, so position 0 gives A-01 and position 1 gives A-02.
  for (int position : {0, 1}) {
    hatchOn(L"YD-R2");
    const Made m = convertLast(codes, position);
    EXPECT_EQ(m.number, position == 0 ? L"A-01" : L"A-02");
    EXPECT_EQ(m.code, L"R2");
    EXPECT_EQ(m.name, L"二类居住用地");
    EXPECT_EQ(m.pattern, L"ANSI31");
    EXPECT_EQ(m.plotRatio, 1.8);
    EXPECT_EQ(m.heightLimit, 24);  // the real cut to a whole number
    EXPECT_EQ(m.waterIndex, 1.5);
    EXPECT_EQ(m.persons, 3.2);
    EXPECT_EQ(m.holes, 5);  // the hatch's square hole: a count and 4 vertices
  }
}

// A hatch of a 100 x 80 rectangle with islands: it fills what the parcel's outline less its
// holes covers, whatever flags its loops carry and in whatever order they come.
TEST_F(HatchToLand, AParcelKeepsTheIslandsOfItsHatch) {
  // About 314.16, so the 100 x 80 rectangle less one circle leaves 7685.84.
  const double circle = M_PI * 10 * 10;
  // A rectangle, or a circle of radius 10 about (x0, y0): one circular edge (a circle picked), or
  // two half arcs (a circle traced).
  enum Shape { kRectangle, kCircle, kHalfArcs };
  struct Island {
    Adesk::Int32 type;
    Shape shape;
    double x0, y0, x1, y1;
  };
  struct Case {
    const char* name;
    std::vector<Island> loops;
    int holes;
    double area;
  };
  const Island rectangle{AcDbHatch::kExternal, kRectangle, 0, 0, 100, 80};
  const Island circleIsland{AcDbHatch::kDefault, kHalfArcs, 30, 40, 0, 0};
  const Island circleByObject{AcDbHatch::kExternal, kCircle, 30, 40, 0, 0};
  const Island square{AcDbHatch::kDefault, kRectangle, 60, 20, 80, 40};
  // This square of side 10 lies inside the hole of side 20. The expected area of 7600 is 8000 -
  // 400: the inner 100 is neither taken off a second time nor given back as filled ground, and it
  // does not count as a hole.
  const Island inSquare{AcDbHatch::kDefault, kRectangle, 65, 25, 75, 35};
  for (const Case& c : std::initializer_list<Case>{
           {"a traced island", {rectangle, circleIsland}, 1, 8000 - circle},
           {"both picked as objects", {rectangle, circleByObject}, 1, 8000 - circle},
           {"the island first", {circleByObject, rectangle}, 1, 8000 - circle},
           {"an island in an island stays with it", {rectangle, square, inSquare}, 1, 7600},
           {"two islands", {rectangle, circleIsland, square}, 2, 8000 - circle - 400},
       }) {
    SCOPED_TRACE(c.name);
    auto hatch = std::make_unique<AcDbHatch>();
    for (const Island& loop : c.loops) {
      if (loop.shape == kRectangle) {
        hatch->appendLoop(loop.type, landtest::rectangle(loop.x0, loop.y0, loop.x1, loop.y1),
                          landtest::zeros(4));
        continue;
      }
      if (loop.shape == kHalfArcs) {
        // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. Two
        // vertices at (20, 40) and (40, 40) with bulge 1 each run round the circle of radius 10
        // about (30, 40).
        AcGePoint2dArray ends;
        ends.append(AcGePoint2d(loop.x0 - 10, loop.y0));
        ends.append(AcGePoint2d(loop.x0 + 10, loop.y0));
        AcGeDoubleArray bulges;
        bulges.append(1);
        bulges.append(1);
        hatch->appendLoop(loop.type | AcDbHatch::kPolyline, ends, bulges);
        continue;
      }
      // The same circle as a single edge without vertices, which the conversion has to turn into
      // an outline by another path than a polyline loop.
      AcGeCircArc2d edge(AcGePoint2d(loop.x0, loop.y0), 10);
      AcGeVoidPointerArray edges;
      AcGeIntArray types;
      edges.append(&edge);
      types.append(AcDbHatch::kCirArc);
      hatch->appendLoop(loop.type, edges, types);
    }
    hatch->setLayer(L"YD-R2");
    hatches.push_back(parceltest::append(hatch.release()));
    convertLast(codeTable(10));
    Opened<AcdbPxaLand> land(spaceIds().back(), AcDb::kForRead);
    AcDbVoidPtrArray holes;
    land->M_GetInnerPlines(holes);
    EXPECT_EQ(holes.length(), c.holes);
    // The polylines handed back belong to the caller. They come as void pointers and must be cast
    // before the delete, or their destructor would not run.
    for (void* hole : holes) delete static_cast<AcDbPolyline*>(hole);
    double area = 0;
    land->landArea(area);
    // The area is checked twice: here as the parcel computes it from outline and holes, and below
    // as the drawn fill covers it. A hole lost on only one of the two paths still shows.
    EXPECT_NEAR(area, c.area, 0.01);
    AcDbVoidPtrArray pieces;
    land->M_DrawLandSolid(2, nullptr, pieces);  // the fill of a theme that always fills
    ASSERT_EQ(pieces.length(), 1);
    // The drawn piece is not in a drawing, so the test owns it. The assertion above guards the
    // index, and when it fails it ends the whole test, not just this case.
    std::unique_ptr<AcDbHatch> fill(static_cast<AcDbHatch*>(pieces[0]));
    double filled = 0;
    fill->getArea(filled);
    EXPECT_NEAR(filled, c.area, 0.5);  // circles filled through their sampled outlines
  }
}

// The pattern scale has a floor of 5 text heights, 5 x 3.5 = 17.5 here. A row scale of 10 is
// raised to 17.5, while 50 and B11's own 20 stay. A code without a row, such as C21 kept as it is,
// gets the pattern NET at the floor.
TEST_F(HatchToLand, EdgeCases) {
  struct Case {
    const char* name;
    const wchar_t* layer;
    std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata;
    double rowScale;
    int keepOld;
    bool made;
    const wchar_t* code;
    const wchar_t* pattern;
    double patternScale;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"old code translated", L"YD-C21", {}, 10, 0, true, L"B11", L"ANSI37", 20},
           {"old code kept", L"YD-C21", {}, 10, 1, true, L"C21", L"NET", 17.5},
           {"layer 0 without xdata", L"0", {}, 10, 0, false, L"", L"", 0},
           {"row scale 10 below 5 text heights", L"YD-R2", {}, 10, 0, true, L"R2", L"ANSI31", 17.5},
           {"row scale 50", L"YD-R2", {}, 50, 0, true, L"R2", L"ANSI31", 50},
           {"xdata on layer 0", L"0", {{L"用地主代码", L"r2"}}, 50, 0, true, L"R2", L"NET", 17.5},
       }) {
    SCOPED_TRACE(c.name);
    hatchOn(c.layer, c.xdata);
    const Made m = convertLast(codeTable(c.rowScale), 0, c.keepOld, c.made);
    // A refused hatch gives an empty Made; that nothing was added to the drawing has already been
    // checked in convert.
    if (!c.made) continue;
    EXPECT_EQ(m.code, c.code);
    EXPECT_EQ(m.pattern, c.pattern);
    EXPECT_EQ(m.patternScale, c.patternScale);
  }
}

TEST_F(HatchToLand, XdataGivesTheValuesAndOnlyTheEntrancesItNames) {
  // Layer "0" names no land use, so the code can only come from the xdata. R2 does have a row with
  // a name and a plot ratio of 1.8, which shows below that the row is left alone.
  hatchOn(L"0", {{L"用地主代码", L"R2"},
                 {L"主出入口", L"ES"},
                 {L"地块编号", L"07-2"},
                 {L"容积率", L"2.5"},
                 {L"建筑限高", L"24.9"},
                 {L"户均人数", L"2.8"}});
  const Made m = convertLast(codeTable(10));
  EXPECT_EQ(m.number, L"07-2");
  EXPECT_EQ(m.name, L"");  // the code row is not read for an xdata hatch
  EXPECT_EQ(m.plotRatio, 2.5);
  EXPECT_EQ(m.heightLimit, 24);
  EXPECT_EQ(m.persons, 2.8);
  EXPECT_EQ(m.entrances[0], 1);  // east
  EXPECT_EQ(m.entrances[1], 0);  // north
  EXPECT_EQ(m.entrances[2], 1);  // south
  EXPECT_EQ(m.entrances[3], 0);  // west
}

TEST_F(HatchToLand, AnUnknownCodeGivesTheDefaultsAndAnEmptyTableNoParcel) {
  // The code is the layer's name after "YD-". X9 has no row in the table, and the hatch still
  // becomes a parcel with default values.
  addLayer(L"YD-X9");
  hatchOn(L"YD-X9");
  const Made m = convertLast(codeTable(10));
  EXPECT_EQ(m.code, L"X9");
  EXPECT_EQ(m.name, L"");
  EXPECT_EQ(m.pattern, L"NET");
  EXPECT_EQ(m.persons, 3.5);
  EXPECT_EQ(m.plotRatio, 0);

  // R2 on its layer is a valid code, so the refusal here comes from the empty table alone; an
  // unknown code in a filled table is no reason to refuse.
  hatchOn(L"YD-R2");
  convertLast(plandb::LandCodeTable{}, 0, 0, false);
}

TEST_F(HatchToLand, ColumnsBeyondAShortTableReadAsZero) {
  hatchOn(L"YD-R2");
  const Made m = convertLast(codeTable(10, 16));
  EXPECT_EQ(m.name, L"二类居住用地");
  EXPECT_EQ(m.waterIndex, 0);  // column 16 lies beyond the table, not in the next row
}

TEST_F(HatchToLand, DisplayFlagsComeFromLandViewAndTheCodeAlwaysShows) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> file;
    int flags[10];
  };
  std::vector<std::uint8_t> zero(rgix::kLandViewBytes, 0);
  std::vector<std::uint8_t> some = zero;
  // Each flag takes four bytes, so flags 1, 3 and 8 sit at bytes 4, 12 and 32. Setting the lowest
  // byte makes the value 1 in little-endian order.
  for (int flag : {1, 3, 8}) some[4 * flag] = 1;
  for (const Case& c : std::initializer_list<Case>{
           {"all zero", zero, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
           {"fill, outline and circle", some, {0, 1, 0, 1, 0, 0, 0, 0, 1, 0}},
       }) {
    SCOPED_TRACE(c.name);
    // The file is rewritten between the cases, so the second passes only if the conversion reads
    // it afresh.
    dist.write(parceltest::dataFile(L"LandView.dat"), c.file);
    hatchOn(L"YD-R2");
    const Made m = convertLast(codeTable(10));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.flags[i], c.flags[i]) << "flag " << i;
  }
}

TEST_F(HatchToLand, FacilityNamesBecomeSymbolBlocksFromTheLibrary) {
  {
    // The library database lives in its own block so that it is gone before the saved file is
    // opened for the lookup.
    AcDbDatabase library;
    landtest::makeSymbolBlock(library, L"学校");
    landtest::makeSymbolBlock(library, L"医院");
    const CString path = joinPath(dist.path(), parceltest::dataFile(L"公建符号库.dwg"));
    makeFolders(folderOf(path));
    ASSERT_EQ(library.saveAs(path.GetString()), Acad::eOk);
  }
  AcDbObjectIdArray ids;
  // A leftover entry: the expected length of 2 shows that the list is emptied before it is filled.
  ids.append(AcDbObjectId::kNull);
  // The empty name between the two semicolons and the name the library lacks are passed over, so
  // two of the four parts give ids. The result is 1 when at least one block was found, and 0 with
  // an empty list when none was.
  EXPECT_EQ(rgix::M_GetShareBlockIds(L"学校;;公园;医院", ids), 1);
  ASSERT_EQ(ids.length(), 2);
  EXPECT_TRUE(parceltest::hasBlock(drawing.db, L"学校"));
  EXPECT_TRUE(parceltest::hasBlock(drawing.db, L"医院"));
  EXPECT_EQ(rgix::M_GetShareBlockIds(L"公园", ids), 0);
  EXPECT_TRUE(ids.isEmpty());
}

// The command over the drawing's hatches, with a code table of R2 in the data folders.
class HatchToLandCommand : public HatchToLand {
 protected:
  void SetUp() override {
    HatchToLand::SetUp();
    // The last answers live as long as the process, not the fixture. Resetting before and after
    // each test makes the first default offered 1 and keeps answers from leaking into other tests.
    rgix::resetModuleState();
  }
  void TearDown() override { rgix::resetModuleState(); }

  void writeCodes() {
    std::vector<plandb::LandCodeNode> rows(2);
    rows[0].columns = {L"R2", L"二类居住用地"};
    rows[1].columns = {L"B11", L"零售商业用地"};
    // The rows name only code and title; the remaining cells are filled with empty texts so that
    // each row has the full width the file is written with.
    for (plandb::LandCodeNode& row : rows) row.columns.resize(plandb::kLandCodeColumns);
    // The table goes into both folders, so that the command finds one under the default standard
    // as well as after CodeType is set.
    for (const wchar_t* folder : {L"data/Code2011/", L"data/Code1990/"}) {
      const CString path = joinPath(dist.path(), CString(folder) + L"LandCode.dat");
      makeFolders(folderOf(path));
      CString why;
      ASSERT_TRUE(plandb::writeLandCodes(path, rows, plandb::kLandCodeColumns, why));
    }
  }
  // The codes of the drawing's parcels in drawing order.
  std::vector<CString> parcelCodes() {
    std::vector<CString> codes;
    for (AcDbObjectId id : spaceIds()) {
      Opened<AcdbPxaLand> land(id, AcDb::kForRead);
      // Hatches and erased entities do not open as a parcel and are left out.
      if (!land) continue;
      CString code;
      land->landCode(code);
      codes.push_back(code);
    }
    return codes;
  }
  int count(const wchar_t* dxfName) {
    int n = 0;
    for (AcDbObjectId id : spaceIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);  // erased ones do not open
      n += entity && CString(entity->isA()->dxfName()) == dxfName;
    }
    return n;
  }
};

TEST_F(HatchToLandCommand, AsksAboutOldCodesOnlyUnderTheDefaultStandardAndRemembersTheAnswer) {
  writeCodes();
  const std::wstring question = L"\n选择用地代号[旧转新(0)/不变(1)]";
  struct Run {
    const wchar_t* codeType;  // null: none set
    const wchar_t* answer;    // to the question, when it is asked
    std::wstring asked;       // empty: not asked
  };
  // The first run is offered 1, the value after a reset, and answers 0. The second is therefore
  // offered 0 and accepts it with Enter. The third sets CodeType, so the question is dropped and
  // its scripted answer is left over.
  for (const Run& run : std::initializer_list<Run>{
           {nullptr, L"0", question + L"<1>:0"},
           {nullptr, L"", question + L"<0>:"},
           {L"1", L"", L""},
       }) {
    SCOPED_TRACE(run.asked);
    if (run.codeType) dist.registry().set(L"CodeType", run.codeType);
    hatchOn(L"YD-R2");
    hatchOn(L"0");
    CapturedOutput out;
    ScriptedAnswers answers{L"all", L"", run.answer};
    rgix::HatchToLand();
    EXPECT_EQ(answers.remaining(), run.asked.empty() ? 1u : 0u);
    if (!run.asked.empty()) {
      EXPECT_NE(out.text().find(run.asked), std::wstring::npos);
    }
    // Each run adds one hatch on a land-use layer, which is turned into a parcel and erased, and
    // one on layer "0", which stays. After the runs 1, 2 and 3 hatches are left, half of those
    // added.
    EXPECT_EQ(count(L"HATCH"), static_cast<int>(hatches.size()) / 2);  // those on layer "0"
  }
  EXPECT_EQ(count(L"PXA_LAND"), 3);
}

TEST_F(HatchToLandCommand, WithoutACodeTableNoHatchIsConvertedAndTheCommandFailsNamingTheFile) {
  hatchOn(L"YD-R2");
  CapturedOutput out;
  ScriptedAnswers answers{L"all", L"", L"1"};
  EXPECT_FALSE(runAsCommand(&rgix::HatchToLand));
  EXPECT_EQ(count(L"PXA_LAND"), 0);
  EXPECT_EQ(count(L"HATCH"), 1);
  // After the question and its answer, the reason.
  const std::wstring& text = out.text();
  const std::wstring question = L"\n选择用地代号[旧转新(0)/不变(1)]<1>:1";
  ASSERT_NE(text.find(question), std::wstring::npos) << wideToUtf8(text);
  // Comparing the whole rest of the output, not searching in it, also proves that nothing is
  // printed after the reason. The question comes first because the table is read only once the
  // answers are in.
  EXPECT_EQ(text.substr(text.find(question) + question.size()),
            L"\n" + std::wstring(joinPath(dist.path(), L"data/Code2011/LandCode.dat").GetString()) +
                L": 无法读取用地代码表 (No such file or directory)");
}

// The hatches that became parcels do so; the others stay, counted and told why, and the command
// fails.
TEST_F(HatchToLandCommand, AHatchNotOnALandUseLayerStaysAndTheCommandFailsSayingWhy) {
  writeCodes();
  hatchOn(L"YD-R2");
  hatchOn(L"0");
  CapturedOutput out;
  ScriptedAnswers answers{L"all", L"", L"1"};
  EXPECT_FALSE(runAsCommand(&rgix::HatchToLand));
  EXPECT_EQ(count(L"PXA_LAND"), 1);
  EXPECT_EQ(count(L"HATCH"), 1);
  EXPECT_NE(out.text().find(L"2个填充中有1个未能生成地块: 所在图层0不是用地图层"),
            std::wstring::npos)
      << wideToUtf8(out.text());
}

TEST_F(HatchToLandCommand, TranslatesOldCodesThroughTheBuiltInMapWhenAskedTo) {
  writeCodes();
  // The first hatch is erased when it becomes a parcel, so "all" in the second round finds only
  // the new hatch, and one parcel results from each answer.
  for (const wchar_t* answer : {L"0", L"1"}) {
    hatchOn(L"YD-C21");
    ScriptedAnswers answers{L"all", L"", answer};
    rgix::HatchToLand();
  }
  EXPECT_EQ(parcelCodes(), (std::vector<CString>{L"B11", L"C21"}));
}

TEST(OldCodeToNew, FindsTheOldCodeIgnoringCaseOrLeavesTheCode) {
  CStringArray map = oldCodeMap();
  for (const auto& [code, result, expected] :
       std::initializer_list<std::tuple<const wchar_t*, int, const wchar_t*>>{
           {L"c21", 1, L"B11"}, {L"C2", 1, L"B1"}, {L"B11", 0, L"B11"}}) {
    CString text = code;
    EXPECT_EQ(rgix::M_OldCodeToNew(map, text), result);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
