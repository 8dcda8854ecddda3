// Layouts, viewports and clipped references through DXF: read from files with damage the
// reader mends or refuses, written so that other readers count the same entities.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/spatialfilter.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/viewport.h"
#include "ogr_counts.h"

namespace {

// DXF text from records written one group a line pair: "code value" separated by '|'.
std::string dxf(std::initializer_list<const char*> records) {
  std::ostringstream out;
  for (const char* record : records) {
    std::string text = record;
    std::size_t at = 0;
    while (at < text.size()) {
      std::size_t bar = text.find('|', at);
      std::string group = text.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
      // Only the first space parts code from value, so "3 Sheet A" gives code 3 and the value
      // "Sheet A".
      std::size_t space = group.find(' ');
      out << group.substr(0, space) << "\n"
          << (space == std::string::npos ? "" : group.substr(space + 1)) << "\n";
      // Without a further bar the position jumps to the end and stops the loop. A trailing bar
      // adds no empty group, but text joined to another piece needs one between them.
      at = bar == std::string::npos ? text.size() : bar + 1;
    }
  }
  return out.str();
}

// Two identity transforms of twelve numbers each, three rows of four: 1 0 0 0, 0 1 0 0, 0 0 1 0.
// With them the clip points are taken without any shift, turn or scale.
const char* kMatrices =
    "40 1|40 0|40 0|40 0|40 0|40 1|40 0|40 0|40 0|40 0|40 1|40 0|"
    "40 1|40 0|40 0|40 0|40 0|40 1|40 0|40 0|40 0|40 0|40 1|40 0";

// A drawing whose records refer to each other by handle, so changing a 5 group means changing the
// 330, 350 or 360 groups that name it. Sheet A owns space 1B and Sheet B space 20; Ghost names 99,
// which no record has, and space 21 has no layout. Viewport 73 lies in the ordinary block PLAN.
std::string damagedSheets() {
  // Two points, (0,0) and (5,5), stand for a rectangle given by opposite corners. This is the clip
  // that must be accepted.
  const std::string goodFilter = std::string(
                                     "0 SPATIAL_FILTER|5 42|100 AcDbFilter|100 "
                                     "AcDbSpatialFilter|70 2|10 0|20 0|10 5|20 5|210 0|220 0|230 1|"
                                     "11 0|21 0|31 0|71 1|72 0|73 0|") +
                                 kMatrices;
  // Four points in the order (0,0), (10,10), (10,0), (0,10). The first edge and the third cross at
  // (5,5), so the outline is not a simple polygon.
  const std::string bowTie = std::string(
                                 "0 SPATIAL_FILTER|5 52|100 AcDbFilter|100 AcDbSpatialFilter|70 "
                                 "4|10 0|20 0|10 10|20 10|10 10|20 0|10 0|20 10|"
                                 "210 0|220 0|230 1|11 0|21 0|31 0|71 1|72 0|73 0|") +
                             kMatrices;
  // Each INSERT reaches its clip through a chain of dictionaries: 30 to 40 to 41 to 42 for the
  // good one, 31 to 50 to 51 to 52 for the crossing one. A break at any step would leave the
  // reference unclipped and the tests would no longer exercise the filter.
  return dxf({
      "0 SECTION|2 TABLES|0 TABLE|2 BLOCK_RECORD",
      "0 BLOCK_RECORD|5 1F|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 *Model_Space",
      "0 BLOCK_RECORD|5 1B|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 *Paper_Space",
      "0 BLOCK_RECORD|5 20|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 *Paper_Space0",
      "0 BLOCK_RECORD|5 21|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 *Paper_Space1",
      "0 BLOCK_RECORD|5 22|100 AcDbSymbolTableRecord|100 AcDbBlockTableRecord|2 PLAN",
      "0 ENDTAB|0 ENDSEC",
      "0 SECTION|2 BLOCKS",
      "0 BLOCK|2 *Paper_Space0|70 0|10 0|20 0|30 0",
      "0 VIEWPORT|5 70|8 0|10 50|20 50|30 0|40 80|41 60|68 1|69 2|12 5|22 5|45 120|90 16384",
      "0 ENDBLK",
      "0 BLOCK|2 *Paper_Space1|70 0|10 0|20 0|30 0",
      "0 VIEWPORT|5 71|8 0|10 50|20 50|30 0|40 80|41 60|68 1|69 2|12 5|22 5|45 60",
      "0 ENDBLK",
      "0 BLOCK|2 PLAN|70 0|10 0|20 0|30 0",
      "0 LINE|5 72|8 0|10 0|20 0|30 0|11 10|21 10|31 0",
      "0 VIEWPORT|5 73|8 0|10 50|20 50|30 0|40 80|41 60|68 1|69 2|45 60",
      "0 ENDBLK",
      "0 ENDSEC",
      "0 SECTION|2 ENTITIES",
      "0 INSERT|5 30|102 {ACAD_XDICTIONARY|360 40|102 }|8 0|2 PLAN|10 0|20 0|30 0",
      "0 INSERT|5 31|102 {ACAD_XDICTIONARY|360 50|102 }|8 0|2 PLAN|10 100|20 0|30 0",
      "0 ENDSEC",
      "0 SECTION|2 OBJECTS",
      "0 DICTIONARY|5 C|3 ACAD_LAYOUT|350 1A",
      "0 DICTIONARY|5 1A|3 Model|350 60|3 Sheet A|350 61|3 Sheet B|350 62|3 Ghost|350 63",
      "0 LAYOUT|5 60|100 AcDbPlotSettings|70 1024|100 AcDbLayout|1 Model|71 0|330 1F",
      "0 LAYOUT|5 61|100 AcDbPlotSettings|4 ISO_A1_(841.00_x_594.00_MM)|44 841|45 594|100 "
      "AcDbLayout|1 Sheet A|"
      "71 1|330 1B",
      "0 LAYOUT|5 62|100 AcDbPlotSettings|100 AcDbLayout|1 Sheet B|71 2|330 20",
      "0 LAYOUT|5 63|100 AcDbPlotSettings|100 AcDbLayout|1 Ghost|71 3|330 99",
      "0 DICTIONARY|5 40|3 ACAD_FILTER|360 41",
      "0 DICTIONARY|5 41|3 SPATIAL|360 42",
      goodFilter.c_str(),
      "0 DICTIONARY|5 50|3 ACAD_FILTER|360 51",
      "0 DICTIONARY|5 51|3 SPATIAL|360 52",
      bowTie.c_str(),
      "0 ENDSEC|0 EOF",
  });
}

// Counts by casting each entity of the block; the cast gives null for anything that is not a
// viewport. The block must exist, as the opened pointer is used unchecked.
int viewportsOf(AcDbObjectId blockId) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  int count = 0;
  for (AcDbObjectId id : block->entityIds()) count += AcDbViewport::cast(acdbObjectOf(id)) ? 1 : 0;
  return count;
}

// Layouts merge by their space; a layout whose space is gone, a viewport outside a paper
// layout and a clip that crosses itself are refused and counted; a paper space without a
// layout is given one.
TEST(LayoutDxf, DamagedSheetsAreMendedOrRefusedWithCounts) {
  AcDbDatabase db;
  // The layout manager calls below take no database, so they depend on the working one. It is set
  // before reading and cleared at the end, because db is a local that dies with the test.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  DxfReadReport report;
  // The wide message is narrowed character by character for the failure output, which keeps plain
  // ASCII text readable.
  ASSERT_EQ(acdbReadDxf(&db, damagedSheets(), report), Acad::eOk)
      << std::string(report.message.begin(), report.message.end());
  AcDbLayoutManager& manager = *acdbLayoutManager();
  // Ghost is gone, and Layout3 is the layout made for *Paper_Space1. It comes after the three
  // layouts read from the text.
  EXPECT_EQ(manager.layoutNames(),
            (std::vector<std::wstring>{L"Model", L"Sheet A", L"Sheet B", L"Layout3"}));
  // Each refusal traces to one record: layout 63 with its space 99, viewport 73 inside PLAN, and
  // filter 52 with the crossing outline. Adding another damaged record to the fixture changes
  // these counts.
  EXPECT_EQ(report.refused[L"LAYOUT without its space"], 1);
  EXPECT_EQ(report.refused[L"VIEWPORT outside a paper layout"], 1);
  EXPECT_EQ(report.refused[L"SPATIAL_FILTER"], 1);
  EXPECT_EQ(report.repaired[L"paper spaces given a layout"], 1);
  EXPECT_NE(report.message.find(L"repaired: 1 paper spaces given a layout"), std::wstring::npos);

  Opened<AcDbLayout> sheetA(manager.findLayoutNamed(L"Sheet A"), AcDb::kForRead);
  double width = 0, height = 0;
  sheetA->getPlotPaperSize(width, height);
  // The media name and the width come from groups 4 and 44 of layout 61, so the plot settings were
  // merged into the layout that already had that space.
  EXPECT_EQ(sheetA->canonicalMediaName(), L"ISO_A1_(841.00_x_594.00_MM)");
  EXPECT_EQ(width, 841);
  sheetA.close();
  Opened<AcDbLayout> sheetB(manager.findLayoutNamed(L"Sheet B"), AcDb::kForRead);
  // The one viewport is 70, which the text puts in *Paper_Space0. Finding it through Sheet B shows
  // that the layout was tied to the right space.
  EXPECT_EQ(viewportsOf(sheetB->getBlockTableRecordId()), 1);
  sheetB.close();

  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForRead);
  // Both references stay in model space: refusing a clip must not cost the INSERT that carried it.
  // They keep the order of the text, so index 0 is the one with the good clip.
  ASSERT_EQ(model->entityIds().size(), 2u);
  Opened<AcDbBlockReference> clipped(model->entityIds()[0], AcDb::kForRead);
  Opened<AcDbBlockReference> unclipped(model->entityIds()[1], AcDb::kForRead);
  // The deleter closes the filter instead of deleting it, since the object belongs to the
  // database. Being declared last, it is closed before the references and the block, even if a
  // later assertion leaves the test early.
  std::unique_ptr<AcDbSpatialFilter, void (*)(AcDbSpatialFilter*)> filter(
      acdbOpenSpatialFilter(clipped.get()), [](AcDbSpatialFilter* f) { f->close(); });
  ASSERT_TRUE(filter);
  EXPECT_EQ(acdbOpenSpatialFilter(unclipped.get()), nullptr);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

// Written and read again, the layouts, viewports and clip come back, and a drawing read from
// our text writes that text again.
TEST(LayoutDxf, SheetsSurviveAWriteAndReadOfTheirDxf) {
  // Three drawings are used in turn: the damaged text gives db and the text first, first gives
  // again and the text second, second gives third and the last text. The mending happens only in
  // the first read.
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&db, damagedSheets(), report), Acad::eOk);
  std::string first, second;
  DxfWriteReport written;
  ASSERT_EQ(acdbWriteDxf(&db, first, written), Acad::eOk);
  AcDbDatabase again;
  acdbHostApplicationServices()->setWorkingDatabase(&again);
  ASSERT_EQ(acdbReadDxf(&again, first, report), Acad::eOk)
      << std::string(report.message.begin(), report.message.end());
  // The same report held counts from the damaged read, so these pass only if reading starts it
  // afresh. Empty maps also show that the writer put out nothing its own reader has to mend or
  // refuse.
  EXPECT_TRUE(report.refused.empty());
  EXPECT_TRUE(report.repaired.empty());
  EXPECT_EQ(acdbLayoutManager()->layoutNames(),
            (std::vector<std::wstring>{L"Model", L"Sheet A", L"Sheet B", L"Layout3"}));
  Opened<AcDbBlockTableRecord> model(again.modelSpaceId(), AcDb::kForRead);
  Opened<AcDbBlockReference> clipped(model->entityIds()[0], AcDb::kForRead);
  AcDbSpatialFilter* filter = acdbOpenSpatialFilter(clipped.get());
  ASSERT_TRUE(filter);
  // This pointer has no owner to close it, so it is closed by hand. Filter, reference and block
  // are all closed before the drawing is written.
  filter->close();
  clipped.close();
  model.close();
  ASSERT_EQ(acdbWriteDxf(&again, second, written), Acad::eOk);
  // Read once more into a new drawing, the text written is the same to the byte.
  AcDbDatabase third;
  acdbHostApplicationServices()->setWorkingDatabase(&third);
  ASSERT_EQ(acdbReadDxf(&third, second, report), Acad::eOk);
  std::string thirdText;
  ASSERT_EQ(acdbWriteDxf(&third, thirdText, written), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  // The comparison is with second, not first, because first came from a drawing built out of
  // foreign text, while both of these come from drawings read from our own output.
  EXPECT_EQ(thirdText, second);
}

// GDAL counts the entities of model space and the current paper space, and each block with
// entities (other layouts' spaces among them) as one feature.
TEST(LayoutDxf, GdalCountsTheEntitiesOfEveryLayout) {
  // The counts come from an external program, so a machine without it skips the test instead of
  // failing.
  if (!ogrinfoInstalled()) GTEST_SKIP() << "ogrinfo is not installed";
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  appendToBlock(db.modelSpaceId(), new AcDbLine({0, 0, 0}, {100, 100, 0}));
  appendToBlock(db.modelSpaceId(), new AcDbCircle({50, 50, 0}, AcGeVector3d::kZAxis, 10));
  appendToBlock(db.paperSpaceId(), new AcDbLine({0, 0, 0}, {420, 0, 0}));
  auto* viewport = new AcDbViewport;
  viewport->setCenterPoint({210, 150, 0});
  viewport->setWidth(200);
  viewport->setHeight(150);
  // Number 1 is by DXF convention the viewport of the sheet itself, so an ordinary viewport starts
  // at 2.
  viewport->setNumber(2);
  appendToBlock(db.paperSpaceId(), viewport);
  AcDbObjectId layout, block;
  // The new layout brings its own block, which is not the current paper space. The circle put
  // there must therefore show up under blocks and not under entities.
  ASSERT_EQ(acdbLayoutManager()->createLayout(L"Sheet 2", layout, block), Acad::eOk);
  appendToBlock(block, new AcDbCircle({10, 10, 0}, AcGeVector3d::kZAxis, 5));
  // The folder must outlive the ogrinfo call below, which reads the file from disk.
  TempFolder folder;
  const std::filesystem::path file = folder.path / "sheets.dxf";
  DxfWriteReport report;
  ASSERT_EQ(acdbWriteDxfFile(&db, file.wstring(), report), Acad::eOk);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  std::optional<std::map<std::string, int>> counts = ogrFeatureCounts(file.string());
  // An empty result means no counts were obtained, so the test stops here before dereferencing it.
  ASSERT_TRUE(counts.has_value());
  // The viewport on the current sheet is not among the three, so a change in this number can also
  // mean that it has begun to be counted.
  EXPECT_EQ((*counts)["entities"], 3);  // two in model space, one line on the current sheet
  // Indexing the map gives 0 for a missing layer, so an absent blocks layer fails this comparison
  // instead of throwing.
  EXPECT_EQ((*counts)["blocks"], 1);    // the other sheet's space
}

}  // namespace
