// The road layers resolved once and kept while they exist; the select-all and the closest point.
#include "object/road/road_layers/road_layers.h"

#include <gtest/gtest.h>

#include "host/db/circularcurve.h"
#include "host/db/symbolrecords.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "object/road/offsetting/offsetting_commands.h"
#include "object/tests/support/road_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace roadtest;

// What the tests compare of a layer: its linetype name and its colour index.
struct LayerLook {
  std::wstring linetype;
  int colour;
};

// The layer's linetype and colour; colour -1 when the drawing has no such layer.
LayerLook lookOf(AcDbDatabase& db, const wchar_t* name) {
  const AcDbObjectId id = acdbSymbolLookup(db.layerTableId(), name);
  // No real colour index is negative, so -1 cannot be mistaken for the colour of an existing
  // layer.
  if (id.isNull()) return {L"", -1};
  Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
  Opened<AcDbSymbolTableRecord> linetype(layer->linetypeObjectId(), AcDb::kForRead);
  return {M_GetTableName(linetype.get()).GetString(), layer->color().colorIndex()};
}

// Counts the layer records, which lets a test see that a command added none.
int layerCount(AcDbDatabase& db) {
  Opened<AcDbLayerTable> table(db.layerTableId(), AcDb::kForRead);
  return static_cast<int>(table->recordIds().size());
}

// A data folder whose layer table names the centre, edge and red lines but not the green lines.
class RoadLayers : public RoadTest {
 protected:
  // Writes the layer table and the linetype file first and resets the loaded table last, so that
  // the next lookup reads these files.
  RoadLayers() {
    ArchiveBytes table;
    // The leading number is the count of rows that follow and has to change with them.
    table.int32(3)
        .row(L"DL-ZX", L"道路中线", L"DASHDOT", 1)
        .row(L"DL-BX", L"道路边线", L"CONTINUOUS", 4)
        .row(L"DL-HX", L"道路红线", L"CONTINUOUS", 1);
    dist.write(L"data/Code2011/layerParm.dat", table.bytes());
    // DASHDOT needs a definition to load from, since the centre line's row names it and a new
    // drawing may lack it.
    const std::string lines = "*DASHDOT,Dash dot __ . __ .\nA,12.7,-6.35,0,-6.35\n";
    dist.write(L"sys64/cad2012/acadiso.lin", std::vector<std::uint8_t>(lines.begin(), lines.end()));
    plandb::resetLayerTable();
  }
  // The reset keeps this table from reaching later tests; it runs while dist still exists, because
  // members are destroyed after the destructor's body.
  ~RoadLayers() override { plandb::resetLayerTable(); }
  // The first road command: rdofst, with nothing picked.
  static void runRoadCommand() {
    ScriptedAnswers answers{L"*cancel*"};
    object::rdofst();
  }
  TestDist dist;
};

// Checks the resolved names first, then the layers made in the drawing. DL-LX has no row, so its
// key serves as the name and the layer gets colour 7 and a continuous line.
TEST_F(RoadLayers, TheFirstRoadCommandMakesTheFourLayersFromTheStandardTable) {
  runRoadCommand();
  EXPECT_EQ(layers().centre, L"道路中线");
  EXPECT_EQ(layers().edge, L"道路边线");
  EXPECT_EQ(layers().red, L"道路红线");
  EXPECT_EQ(layers().green, L"DL-LX") << "a key without a row names its layer";
  struct Case {
    const wchar_t* layer;
    LayerLook look;
  };
  for (const Case& c : std::initializer_list<Case>{{L"道路中线", {L"DASHDOT", 1}},
                                                   {L"道路边线", {L"CONTINUOUS", 4}},
                                                   {L"道路红线", {L"CONTINUOUS", 1}},
                                                   {L"DL-LX", {L"CONTINUOUS", 7}}}) {
    const LayerLook look = lookOf(drawing.db, c.layer);
    EXPECT_EQ(look.colour, c.look.colour) << wideToUtf8(c.layer);
    // Linetype names are compared without case, because the drawing may spell CONTINUOUS
    // differently from the table.
    EXPECT_EQ(CString(look.linetype.c_str()).CompareNoCase(c.look.linetype.c_str()), 0)
        << wideToUtf8(c.layer) << ' ' << wideToUtf8(look.linetype);
  }
}

// Renaming a layer leaves the remembered name pointing at nothing, which must lead to a new layer
// and not to a failure.
TEST_F(RoadLayers, ALayerRenamedAwayIsMadeAgainAndTheOthersAreKept) {
  runRoadCommand();
  {
    // The inner block closes the record after the rename, before M_CheckRoadLayer opens the layer
    // table.
    Opened<AcDbLayerTableRecord> centre(acdbSymbolLookup(drawing.db.layerTableId(), L"道路中线"),
                                        AcDb::kForWrite);
    centre->setName(L"旧中线");
  }
  // Copies are checked, so the results come from these two calls and the shared names stay
  // untouched.
  CString centre = layers().centre, edge = layers().edge;
  EXPECT_EQ(object::M_CheckRoadLayer(L"DL-ZX", centre), 1);
  EXPECT_EQ(object::M_CheckRoadLayer(L"DL-BX", edge), 0);
  EXPECT_EQ(centre, L"道路中线");
  EXPECT_EQ(lookOf(drawing.db, L"道路中线").colour, 1) << "made again";
  EXPECT_EQ(lookOf(drawing.db, L"旧中线").colour, 1) << "the renamed layer stays";
}

// The remembered names come from the first drawing and must fit a second one that already has such
// layers.
TEST_F(RoadLayers, ASecondDrawingWithTheSameLayersIsUsedAsItIs) {
  runRoadCommand();
  TestDrawing second;
  // Colour 5 differs from the 1, 4 and 7 the layers would get when made, so a layer made over or
  // recoloured would show.
  for (const wchar_t* name : {L"道路中线", L"道路边线", L"道路红线", L"DL-LX"})
    colouredLayer(second.db, name, 5);
  const int before = layerCount(second.db);
  runRoadCommand();
  EXPECT_EQ(layerCount(second.db), before);
  EXPECT_EQ(lookOf(second.db, L"道路中线").colour, 5);
  EXPECT_EQ(layers().centre, L"道路中线");
}

TEST_F(RoadLayers, NoWorkingDrawingKeepsTheName) {
  CString name = L"道路中线";
  // With no working drawing there is no table to check, so the name must stay. The drawing is set
  // back before the name is compared, leaving the host usable for what follows.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  EXPECT_EQ(object::M_CheckRoadLayer(L"DL-ZX", name), 0);
  acdbHostApplicationServices()->setWorkingDatabase(&drawing.db);
  EXPECT_EQ(name, L"道路中线");
}

// Covers a name holding a wildcard character, a name that is only the start of another, and a
// pattern that would match both layers.
TEST_F(RoadLayers, SelectAllByTwoGroupsMatchesLayerNamesLiterally) {
  addLine(L"DL#1", {0, 0, 0}, {1, 0, 0});
  // As a pattern # stands for one digit, so this line would make the first case find two lines
  // instead of one.
  addLine(L"DL51", {0, 1, 0}, {1, 1, 0});
  append(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 3), L"DL#1");
  struct Case {
    const wchar_t* layer;
    const wchar_t* type;
    int found;
  };
  for (const Case& c : std::initializer_list<Case>{{L"DL#1", L"LINE", 1},
                                                   {L"DL#1", L"CIRCLE", 1},
                                                   {L"DL#1", L"ARC", 0},
                                                   {L"DL5", L"LINE", 0},
                                                   {L"DL*", L"LINE", 0}}) {
    ads_name set = {0, 0};
    EXPECT_EQ(object::M_SelectAllByGroups(8, c.layer, 0, c.type, set), c.found ? 1 : 0)
        << wideToUtf8(c.layer) << ' ' << wideToUtf8(c.type);
    // After 0 there is no set to measure or free.
    if (!c.found) continue;
    Adesk::Int32 length = 0;
    acedSSLength(set, &length);
    EXPECT_EQ(length, c.found);
    acedSSFree(set);
  }
}

// The point (4, 3) drops straight onto the line at (4, 0), while x = 15 lies past the end and must
// give the end point (10, 0). A null curve gives 0.
TEST_F(RoadLayers, TheClosestPointStaysOnTheCurve) {
  AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0));
  AcGePoint3d closest;
  EXPECT_EQ(object::M_GetClosestPoint(&line, {4, 3, 0}, closest), 1);
  EXPECT_EQ(closest, AcGePoint3d(4, 0, 0));
  EXPECT_EQ(object::M_GetClosestPoint(&line, {15, 3, 0}, closest), 1);
  EXPECT_EQ(closest, AcGePoint3d(10, 0, 0)) << "not extended";
  EXPECT_EQ(object::M_GetClosestPoint(nullptr, {1, 1, 0}, closest), 0);
}

}  // namespace
