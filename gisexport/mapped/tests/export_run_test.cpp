// The export button over the ticked mappings: the features written into a GeoPackage and a
// shapefile folder and read back by ogr2ogr, the messages of each row, the summary, Esc, a
// vanished mapping, an empty layer, an image row where no catalog can be, and the shipped
// mappings of polylines.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>

#include "gisexport/common/tests/image_entities.h"
#include "gisexport/common/tests/test_entities.h"
#include "gisexport/mapped/dialogs/data_out_gis_dlg.h"
#include "gisexport/mapped/tests/feature_class_fixture.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/rasterimage.h"
#include "host/db/text.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;

// Exports a small drawing through the dialog's button and reads the written files back, so the
// mapping table, the selection, the conversion and the commit are tested together. The fixture
// builds one drawing and a table of five mappings; exportRows scripts one opening of the dialog
// and gathers its messages, summary, transcript and kept ids. Tests name rows by their position in
// the list, which starts at 0, while mapping ids start at 1.
FieldMappingRow fieldRow(long layer, const wchar_t* cadname, const wchar_t* gisname,
                         const wchar_t* type, long size, long sortnum) {
  FieldMappingRow row;
  row.layerId = layer;
  row.cadname = cadname;
  row.gisname = gisname;
  row.gistype = type;
  row.fieldsize = size;
  row.sortnum = sortnum;
  return row;
}

// The order of the members matters: the runner refers to actions and sink, and installed refers to
// the runner, so each must be constructed after what it uses and destroyed before it.
class ExportRun : public ::testing::Test {
 protected:
  TestDrawing drawing;
  MappingInstallation installation;
  GeoPackageFixture gpkg;
  TemporaryFolder shapes{L"gisexport-shapes"};
  InspectingActions actions;
  SilentOutput sink;
  DialogRunner runner{actions, sink, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};

  // Rows in list order: roads (lines), names (texts), buildings (block references), an empty
  // layer, images.
  ExportRun() {
    MappingTable table;
    // With sort numbers equal to the ids, list row n holds mapping n + 1: row 3 is the empty layer
    // KONG and row 4 the images.
    table.layers = {layerRow(1, 1, L"DL-ZX", L"ALLLINE", L"线"),
                    layerRow(2, 2, L"TX-DM", L"ALLTEXT", L"注记"),
                    layerRow(3, 3, L"JZ", L"INSERT", L"注记"),
                    layerRow(4, 4, L"KONG", L"ALLLINE", L"线"),
                    layerRow(5, 5, L"YX", L"IMAGE", L"图像")};
    table.fields = {fieldRow(1, L"基本.图层", L"LAYER", L"文本", 20, 1),
                    fieldRow(1, L"基本.颜色", L"COLOR", L"长整型", 0, 2),
                    fieldRow(2, L"文字.内容", L"NAME", L"文本", 20, 1),
                    fieldRow(2, L"文字.高度", L"HEIGHT", L"双精度型", 0, 2),
                    fieldRow(3, L"文字.内容", L"NAME", L"文本", 20, 1),
                    fieldRow(4, L"基本.图层", L"LAYER", L"文本", 20, 1)};
    installation.write(table);
    // Colour 1 is red, which the COLOR field gives as 255.
    for (const wchar_t* layer : {L"DL-ZX", L"TX-DM", L"JZ", L"KONG", L"YX"}) colouredLayer(drawing.db, layer, 1);
    for (int i = 0; i < 3; ++i) add(new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0)), L"DL-ZX");
    add(new AcDbText(AcGePoint3d(5, 5, 0), L"人民路", AcDbObjectId::kNull, 2.5, 0), L"TX-DM");
    addBuilding();
    // No picture file stands behind this image, so exporting the image row fails until a test adds
    // a readable one.
    add(new AcDbRasterImage, L"YX");
  }
  // The space is passed on as it is given; addBuilding hands in its block's id to put entities
  // into the definition instead of the drawing.
  AcDbObjectId add(AcDbEntity* entity, const wchar_t* layer, AcDbObjectId space = {}) {
    entity->setDatabaseDefaults(&drawing.db);
    return appendOnLayer(drawing.db, entity, layer, space);
  }
  // A block of a line, a visible definition NAME and an invisible one CODE, referenced with
  // both attributes.
  void addBuilding() {
    AcDbObjectId block;
    {
      // The braces close the block table before entities are added to the new record, which is
      // itself closed for the same reason.
      Opened<AcDbBlockTable> blocks(drawing.db.blockTableId(), AcDb::kForWrite);
      auto* record = new AcDbBlockTableRecord;
      record->setName(L"楼");
      ASSERT_EQ(blocks->add(block, record), Acad::eOk);
      record->close();
    }
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0)), L"0", block);
    add(new AcDbAttributeDefinition(AcGePoint3d(1, 1, 0), L"", L"NAME", L"名称", AcDbObjectId::kNull), L"0", block);
    auto* hidden = new AcDbAttributeDefinition(AcGePoint3d(1, 2, 0), L"", L"CODE", L"编码", AcDbObjectId::kNull);
    hidden->setInvisible(true);
    add(hidden, L"0", block);
    auto* reference = new AcDbBlockReference(AcGePoint3d(100, 0, 0), block);
    const AcDbObjectId id = add(reference, L"JZ");
    // The reference is placed in the drawing first and then reopened by its id to take the
    // attributes. The attribute point (101, 1) is the definition's (1, 1) moved by the insertion
    // point (100, 0).
    Opened<AcDbBlockReference> open(id, AcDb::kForWrite);
    for (auto [tag, text] : {std::pair{L"NAME", L"一号楼"}, {L"CODE", L"A1"}}) {
      auto* attribute = new AcDbAttribute(AcGePoint3d(101, 1, 0), text, tag, AcDbObjectId::kNull);
      attribute->setDatabaseDefaults(&drawing.db);
      attribute->setLayer(L"JZ");
      EXPECT_EQ(open->appendAttribute(attribute), Acad::eOk);
      attribute->close();
    }
  }

  struct Outcome {
    CString messages;
    std::wstring printed;
    std::string transcript;
    std::vector<int> exportedIds;  // what the command keeps for the next opening
  };
  // Opens the dialog with the rows ticked, exports into the workspace the answer names, closes.
  Outcome exportRows(const wchar_t* type, std::vector<int> rows, const CString& answer,
                     std::function<void(CDataOutGisDlg&)> beforeExport = {}) {
    std::vector<CString> lines{CString(L"set 200 ") + type};
    for (int row : rows) {
      CString tick;
      tick.Format(L"rowcheck 244 #%d 1", row);
      lines.push_back(tick);
    }
    lines.push_back(L"click 213");
    // Absolute index of the button's line, counting what earlier runs left in actions. With n
    // lines there and one row ticked, the type is n, the tick n + 1 and the button n + 2; an
    // answer and "close" then make last n + 4.
    const size_t exportStep = actions.lines.size() + lines.size() - 1;
    if (!answer.IsEmpty()) lines.push_back(answer);
    lines.push_back(L"close");
    const size_t last = actions.lines.size() + lines.size() - 1;
    actions.lines.insert(actions.lines.end(), lines.begin(), lines.end());
    CDataOutGisDlg dialog;
    Outcome outcome;
    actions.beforeAnswer = [&](size_t next) {
      if (next == exportStep && beforeExport) beforeExport(dialog);
      // The message box is read before "close" is played, while the dialog is still open.
      if (next == last) outcome.messages = dialog.m_messageBox.GetWindowText();
    };
    CapturedOutput printed;
    dialog.DoModal();
    // The hook refers to locals of this function, so it must not stay installed after the return.
    actions.beforeAnswer = nullptr;
    // The summary; the progress meters print before it.
    const std::wstring& all = printed.text();
    // The last match is taken, and without a summary the whole output is returned, so an expected
    // empty string also proves that nothing else was printed.
    const std::size_t summary = all.rfind(L"\n输出完成");
    outcome.printed = summary == std::wstring::npos ? all : all.substr(summary);
    outcome.exportedIds = dialog.m_exportedLayerIds;
    for (const CString& line : runner.transcript()) outcome.transcript += wideToUtf8(line.str()) + "\n";
    return outcome;
  }
  CString gpkgAnswer() const { return L"file " + gpkg.path(); }
  // The shipped mappings installed, their layer rows in the list's order.
  std::vector<LayerMappingRow> installShipped() {
    MappingTable shipped;
    std::wstring error;
    EXPECT_TRUE(readMappingTable(PXA_SOURCE_DIR L"/gisexport/data/mappings.txt", shipped, error))
        << wideToUtf8(error);
    installation.write(shipped);
    // The table is installed unsorted and only the returned copy is sorted, so that a position in
    // it can serve as the row number in the list. Rows with equal sort numbers keep their table
    // order.
    std::stable_sort(shipped.layers.begin(), shipped.layers.end(),
                     [](const LayerMappingRow& a, const LayerMappingRow& b) {
                       return a.sortnum < b.sortnum;
                     });
    return shipped.layers;
  }
};

TEST_F(ExportRun, TheTickedRowsGoIntoAGeoPackageWithTheirValues) {
  const Outcome outcome = exportRows(L"Microsoft Access", {0, 1, 2}, gpkgAnswer());
  EXPECT_STREQ(outcome.messages,
               L"图层\"DL-ZX\"输出成功!\r\n图层\"TX-DM\"输出成功!\r\n图层\"JZ\"输出成功!")
      << outcome.transcript;
  EXPECT_EQ(outcome.printed, L"\n输出完成，共计3(3)个图层输出成功!\n");
  EXPECT_EQ(outcome.exportedIds, (std::vector<int>{1, 2, 3}));
  const auto roads = gpkg.readBack("GIS1");
  ASSERT_EQ(roads.size(), 3u);
  EXPECT_EQ(roads[0].wkt, "MULTILINESTRING Z ((0 0 0,10 0 0))");
  EXPECT_EQ(roads[0].fields.at("LAYER"), "DL-ZX");
  // Red as a colour value with the red part in the lowest byte: 255 + 0 * 256 + 0 * 65536.
  EXPECT_EQ(roads[0].fields.at("COLOR"), "255");
  const auto names = gpkg.readBack("GIS2");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].wkt, "POINT Z (5 5 0)");
  EXPECT_EQ(names[0].fields.at("NAME"), "人民路");
  EXPECT_EQ(names[0].fields.at("HEIGHT"), "2.5");
  // The block's line is refused by the point class; its visible definition carries the
  // reference's text; the invisible one gives nothing.
  const auto buildings = gpkg.readBack("GIS3");
  ASSERT_EQ(buildings.size(), 1u) << buildings[1].wkt << " " << buildings[1].fields.at("NAME");
  EXPECT_EQ(buildings[0].wkt, "POINT Z (101 1 0)");
  EXPECT_EQ(buildings[0].fields.at("NAME"), "一号楼");
}

TEST_F(ExportRun, ASecondExportAddsTheFeaturesAgain) {
  exportRows(L"Microsoft Access", {0}, gpkgAnswer());
  exportRows(L"Microsoft Access", {0}, gpkgAnswer());
  // The second run finds the class of the first and appends: 3 + 3 lines.
  EXPECT_EQ(gpkg.readBack("GIS1").size(), 6u);
}

// Every shipped mapping of polylines gives its GIS layer the drawing's closed outlines: a polygon
// class would refuse them all.
TEST_F(ExportRun, TheShippedPolylineMappingsWriteTheOutlines) {
  const std::vector<LayerMappingRow> shipped = installShipped();
  std::vector<int> rows;
  for (size_t at = 0; at < shipped.size(); ++at) {
    const LayerMappingRow& row = shipped[at];
    if (row.cadouttype != L"LWPOLYLINE") continue;
    // The position in the sorted table is the row to tick.
    rows.push_back(int(at));
    colouredLayer(drawing.db, row.cadlayernm, 4);
    auto* outline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{0, 0}, {30, 0}, {30, 20}, {0, 20}};
    for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
    // The polyline holds four vertices; closing it makes the written line repeat the first corner
    // as a fifth point.
    outline->setClosed(true);
    add(outline, row.cadlayernm);
  }
  ASSERT_EQ(rows.size(), 2u);  // the parcel boundaries and the current buildings
  const Outcome outcome = exportRows(L"Microsoft Access", rows, gpkgAnswer());
  EXPECT_EQ(outcome.printed, L"\n输出完成，共计2(2)个图层输出成功!\n")
      << outcome.transcript;
  for (int at : rows) {
    const LayerMappingRow& row = shipped[size_t(at)];
    SCOPED_TRACE(wideToUtf8(row.gislayernm.str()));
    const auto outlines = gpkg.readBack(wideToUtf8(row.gislayernm.str()));
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].wkt, "MULTILINESTRING Z ((0 0 0,30 0 0,30 20 0,0 20 0,0 0 0))");
    EXPECT_EQ(outlines[0].fields.at("LAYERNAME"), wideToUtf8(row.cadlayernm.str()));
    // Cyan has no red and full green and blue: 255 * 256 + 255 * 65536 = 16776960.
    EXPECT_EQ(outlines[0].fields.at("COLOR"), "16776960");  // the layer's cyan
  }
}

// The shipped parcel mapping takes every parcel of the land-use layers whole: one polygon with
// its hole, the number, code, area and indexes of its record; the parcel's drawing (fill,
// outline, index block) gives nothing more.
TEST_F(ExportRun, TheShippedParcelMappingWritesOnePolygonPerParcel) {
  landtest::registerLand();
  const std::vector<LayerMappingRow> shipped = installShipped();
  int row = -1;
  for (size_t at = 0; at < shipped.size(); ++at)
    if (shipped[at].cadouttype == L"PXA_LAND") row = int(at);
  // Stops the test if the shipped table holds no parcel mapping; -1 would otherwise be scripted as
  // a row number.
  ASSERT_GE(row, 0);
  const struct {
    const wchar_t* number;
    const wchar_t* code;
    double x;
    bool hole;
  } parcels[] = {{L"A-01", L"R2", 0, true}, {L"A-02", L"B1", 200, false}};
  for (const auto& p : parcels) {
    auto* land = new AcdbPxaLand;
    // Each outline is 100 by 80, and x = 200 sets the second parcel clear of the first. Only the
    // first gets the hole, 20 by 20.
    land->setOutpts(landtest::rectangle(p.x, 0, p.x + 100, 80), landtest::zeros(4));
    if (p.hole) land->addInpts(landtest::rectangle(40, 30, 60, 50), landtest::zeros(4));
    land->setLandIndex(CString(p.number));
    land->setLandCode(CString(p.code));
    land->setCaseRate(1.8);
    land->setBuldRate(30);
    land->setMainWayE(1);
    const CString layer = CString(L"YD-") + p.code;
    // The layer is named after the land code, so the two parcels lie on YD-R2 and YD-B1 and the
    // single mapping has to select from both.
    colouredLayer(drawing.db, layer, 2);
    add(land, layer);
  }
  const Outcome outcome = exportRows(L"Microsoft Access", {row}, gpkgAnswer());
  EXPECT_EQ(outcome.printed, L"\n输出完成，共计1(1)个图层输出成功!\n") << outcome.transcript;
  const auto features = gpkg.readBack("LAND_PARCEL");
  // Two parcels give two features; pieces of their fill or index block written as well would raise
  // the count.
  ASSERT_EQ(features.size(), 2u);
  EXPECT_EQ(features[0].wkt,
            "MULTIPOLYGON Z (((0 0 0,100 0 0,100 80 0,0 80 0,0 0 0),(40 30 0,60 30 0,60 50 0,40 50 "
            "0,40 30 0)))");
  EXPECT_EQ(features[0].fields.at("RPPLOTID"), "A-01");
  EXPECT_EQ(features[0].fields.at("LANDCODE"), "R2");
  // The hole is taken off: 100 * 80 - 20 * 20 = 7600. The second parcel has none and keeps 8000.
  EXPECT_EQ(features[0].fields.at("NULANDARA"), "7600");
  EXPECT_EQ(features[0].fields.at("CAPABLE"), "1.8");
  EXPECT_EQ(features[0].fields.at("BUDDENST"), "30");
  EXPECT_EQ(features[0].fields.at("MAINPASS"), "E");
  EXPECT_EQ(features[1].fields.at("RPPLOTID"), "A-02");
  EXPECT_EQ(features[1].fields.at("NULANDARA"), "8000");
}

TEST_F(ExportRun, AShapefileFolderTakesTheLinesAndRefusesTheImageRow) {
  const Outcome outcome =
      exportRows(L"ShapeFiles", {0, 4}, L"folder " + shapes.path());
  // The image row gives two lines, the refusal of the catalog from ExportLayerImages and then the
  // layer's failure from ExportLayer, with no reason after it. It still counts as ticked, hence
  // 1(2) in the summary.
  EXPECT_STREQ(outcome.messages,
               L"图层\"DL-ZX\"输出成功!\r\n创建栅格库失败!\r\n图层\"YX\"输出失败!");
  EXPECT_EQ(outcome.printed, L"\n输出完成，共计1(2)个图层输出成功!\n");
  const auto roads = GeoPackageFixture::readFeatures(shapes.path(), "GIS1");
  ASSERT_EQ(roads.size(), 3u);
  EXPECT_EQ(roads[2].fields.at("LAYER"), "DL-ZX");
  EXPECT_EQ(roads[2].fields.at("COLOR"), "255");
}

TEST_F(ExportRun, NoTickedRowAnEmptyLayerAndAVanishedMapping) {
  // The workspace is connected even though nothing is ticked, so the run reaches its summary with
  // 0(0).
  Outcome none = exportRows(L"Microsoft Access", {}, gpkgAnswer());
  EXPECT_STREQ(none.messages, L"没有选择需要输出的内容!");
  EXPECT_EQ(none.printed, L"\n输出完成，共计0(0)个图层输出成功!\n");
  Outcome empty = exportRows(L"Microsoft Access", {3}, gpkgAnswer());
  EXPECT_STREQ(empty.messages, L"图层\"KONG\"无实体!");
  EXPECT_EQ(empty.printed, L"\n输出完成，共计0(1)个图层输出成功!\n");
  EXPECT_FALSE(gpkg.workspace->OpenFeatureClass(L"GIS4")) << "no class for an empty layer";
  // The first row names a mapping the table no longer holds.
  Outcome vanished = exportRows(L"Microsoft Access", {0, 1}, gpkgAnswer(), [](CDataOutGisDlg& d) {
    // Overwrites the ID cell of the ticked row, so that the id read from the row finds no mapping.
    // ExportLayer then returns false before its first message, yet the row is counted among the
    // ticked.
    d.m_layerList.SetItemText(0, 0, L"99");
  });
  EXPECT_STREQ(vanished.messages, L"图层\"TX-DM\"输出成功!") << "nothing is said of it";
  EXPECT_EQ(vanished.printed, L"\n输出完成，共计1(2)个图层输出成功!\n");
}

TEST_F(ExportRun, EscEndsOneRowAndTheRunGoesOn) {
  // The break is requested before the button is pressed. The first row's walk ends on it with
  // nothing written, and the second row runs as usual, so the request does not carry over.
  const Outcome outcome =
      exportRows(L"Microsoft Access", {0, 1}, gpkgAnswer(), [](CDataOutGisDlg&) { pxaRequestUserBreak(); });
  EXPECT_STREQ(outcome.messages,
               L"图层\"DL-ZX\"输出失败!\r\nGIS1: 没有写入任何实体\r\n图层\"TX-DM\"输出成功!");
  EXPECT_EQ(outcome.printed, L"\n输出完成，共计1(2)个图层输出成功!\n");
  // ExportLayerFeatures returns without Commit when no entity was written, and the class made for
  // the row is gone with it.
  EXPECT_FALSE(gpkg.workspace->OpenFeatureClass(L"GIS1")) << "nothing of the row stays";
}

// A row that cannot be written says why after its layer's message; nothing is written under a
// name other than the mapping's.
TEST_F(ExportRun, AFailureNamesTheLayerAndTheReason) {
  // The first reason begins with the layer's name and a colon, the form in which ExportLayer shows
  // a reason it was given. The string with the NUL is built with its length of 5, since a plain
  // literal would end at "NU".
  const struct {
    const char* what;
    std::string gislayernm;  // the bytes the mapping database holds
    const wchar_t* reason;
  } cases[] = {
      {"a quote the shapefile driver would change", "TX\"TXT",
       L"TX\"TXT: the target would change the name TX\"TXT to TX_TXT"},
      {"GBK bytes", "\xB5\xD8\xBF\xE9", L"\"不是UTF-8文字，拒绝输出!"},
      {"a NUL", std::string("NU\0LL", 5), L"名称\"NU\u2400LL\"含有空字符，拒绝输出!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(nativePath(installation.mappingPath()).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* update = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE layer SET gislayernm = ? WHERE ID = 1", -1, &update,
                                 nullptr),
              SQLITE_OK);
    // The length is bound explicitly so that the bytes after the NUL reach the database too. ID 1
    // is the mapping in row 0, the one ticked below.
    sqlite3_bind_text(update, 1, c.gislayernm.data(), int(c.gislayernm.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
    sqlite3_finalize(update);
    sqlite3_close(db);
    const Outcome outcome = exportRows(L"ShapeFiles", {0}, L"folder " + shapes.path());
    const std::wstring said = outcome.messages.str();
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // messages begin with the layer's failure.
    EXPECT_EQ(said.rfind(L"图层\"DL-ZX\"输出失败!\r\n", 0), 0u) << wideToUtf8(said);
    EXPECT_NE(said.find(c.reason), std::wstring::npos) << wideToUtf8(said);
    EXPECT_EQ(outcome.printed, L"\n输出完成，共计0(1)个图层输出成功!\n");
    for (const FolderEntry& entry : listFolder(shapes.path()))
      EXPECT_TRUE(entry.isFolder) << "no set written: " << wideToUtf8(entry.name.str());
  }
}

TEST_F(ExportRun, AnUnknownOutputTypeAndACancelledConnectionEndTheRun) {
  // The type is refused before any connection is tried, so no answer for the workspace is
  // scripted.
  EXPECT_STREQ(exportRows(L"GeoJSON", {0}, L"").messages, L"请选择数据库类型!");
  const Outcome cancelled = exportRows(L"Microsoft Access", {0}, L"click cancel");
  EXPECT_STREQ(cancelled.messages, L"数据库连接失败!");
  // A cancelled connection returns before the loop, so not even a summary of 0(0) is printed.
  EXPECT_EQ(cancelled.printed, L"");
}

}  // namespace

TEST_F(ExportRun, TheImageRowLoadsItsReadableImagesIntoACatalog) {
  // The fixture's image is the only one on the layer here, so no image loads and ExportImages
  // reports failure.
  const Outcome bare = exportRows(L"Microsoft Access", {4}, gpkgAnswer());
  EXPECT_STREQ(bare.messages, L"输出栅格失败!\r\n图层\"YX\"输出失败!") << "no file behind it";
  TemporaryFolder pictures{L"gisexport-pictures"};
  appendImageEntity(drawing.db, L"YX",
                    writePictureFile(joinPath(pictures.path(), L"site.png"), 40, 20),
                    AcGePoint3d(10, 20, 0), AcGeVector3d(40, 0, 0), AcGeVector3d(0, 20, 0));
  // The layer now holds two images, one readable. ExportImages fails only when none was loaded, so
  // the row succeeds and the catalog gets one entry.
  const Outcome loaded = exportRows(L"Microsoft Access", {4}, gpkgAnswer());
  EXPECT_STREQ(loaded.messages, L"输出栅格成功!\r\n图层\"YX\"输出成功!");
  EXPECT_EQ(loaded.printed, L"\n输出完成，共计1(1)个图层输出成功!\n");
  const auto rows = gpkg.readBack("GIS5");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].fields.at("NAME"), "site");
  // The footprint follows from the insertion point and the two side vectors: x runs from 10 to 10
  // + 40 = 50 and y from 20 to 20 + 20 = 40.
  EXPECT_EQ(rows[0].wkt, "MULTIPOLYGON (((10 20,10 40,50 40,50 20,10 20)))");
}
