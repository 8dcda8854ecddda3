// The GIS layer of a mapping made in a GeoPackage file and a shapefile folder: its schema from
// the field rows, the field check's lines, and the kinds that get no feature class.
#include "gisexport/common/layer_classes.h"

#include <gtest/gtest.h>

#include "gisexport/common/tests/field_rows.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/rx/print.h"

namespace {

using namespace gisexport;

// Feeds the layer class functions a mapping file written for the test. The recordsets are declared
// after the database they are opened on, so they are destroyed before it.
class LayerClasses : public ::testing::Test {
 protected:
  MappingInstallation installation;
  TemporaryFolder output{L"gisexport-out"};
  CDatabase database;
  CLayerListSet layers;
  CFieldListSet fields;

  // The mapping's field rows, opened as the export leaves them: filtered and sorted.
  void mapFields(std::vector<FieldMappingRow> rows) {
    // The file has to be written before the recordsets are opened, since they read their rows from
    // it. The single layer has id 1, the one that mappedFieldRow gives its rows.
    MappingTable table;
    table.layers = {layerRow(1, 1)};
    table.fields = std::move(rows);
    installation.write(table);
    ASSERT_TRUE(OpenMappingRecordsets(L"Microsoft Access Driver (*.mdb)",
                                      installation.mappingPath(), database, layers, fields));
    fields.m_strFilter = L"layerId=1";
    fields.m_strSort = L"sortnum asc";
    // The filter and sort were set on an open recordset and take effect only with this query.
    ASSERT_TRUE(fields.Requery());
  }
  // Makes plan.gpkg in the output folder and opens it. The pointer may come back null, so callers
  // assert it before use.
  std::unique_ptr<GisWorkspace> geoPackage() {
    CString error;
    EXPECT_TRUE(GisWorkspace::CreateGeoPackage(output.path(), L"plan.gpkg", error))
        << wideToUtf8(error.str());
    return GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                      joinPath(output.path(), L"plan.gpkg"), error);
  }
};

// Sorted by number the rows run PRICE, NAME, AREA, RATIO. PRICE has a type word that is not known
// and drops out, and the other three follow OBJECTID and Shape in that order.
TEST_F(LayerClasses, ATextOfTwentyGivesObjectIdShapeAndTheFieldAndAnUnknownWordIsLeftOut) {
  mapFields({mappedFieldRow(L"NAME", L"文本", 20, 2), mappedFieldRow(L"PRICE", L"货币", 0, 1),
             mappedFieldRow(L"AREA", L"双精度型", 0, 3),
             mappedFieldRow(L"RATIO", L"单精度型", 0, 4)});
  auto workspace = geoPackage();
  ASSERT_TRUE(workspace);
  CString error;
  std::unique_ptr<GisFeatureClass> created;
  CapturedOutput printed;
  ASSERT_EQ(CreateLayerFeatureClass(*workspace, fields, L"ROAD", L"线", created, error), 1);
  // The row left out is passed over silently: no line is printed and the call still gives 1.
  EXPECT_EQ(printed.text(), L"");
  // The class is opened again by name, so the checks below see what the workspace holds and not
  // just the object handed back.
  auto reopened = workspace->OpenFeatureClass(L"ROAD");
  ASSERT_TRUE(reopened);
  const GisFields& held = reopened->Fields();
  std::vector<CString> names;
  for (const GisField& field : held) names.push_back(field.name);
  EXPECT_EQ(names, (std::vector<CString>{L"OBJECTID", L"Shape", L"NAME", L"AREA", L"RATIO"}));
  const int name = findGisField(held, L"NAME");
  ASSERT_GE(name, 0);
  EXPECT_EQ(held[name].type, esriFieldTypeString);
  EXPECT_EQ(held[name].length, 20);
  const int shape = findGisField(held, L"Shape");
  ASSERT_TRUE(held[shape].geometryDef);
  EXPECT_EQ(held[shape].geometryDef->geometryType, esriGeometryPolyline);
  EXPECT_TRUE(held[shape].geometryDef->hasZ);
  EXPECT_EQ(held[findGisField(held, L"AREA")].type, esriFieldTypeDouble);
}

// All five kinds go into one workspace under different layer names. Notes and points both become
// point classes, faces become polygons, and the last two kinds give 0 and leave no class of that
// name.
TEST_F(LayerClasses, TheKindDecidesTheGeometryAndTheImageKindGetsNoFeatureClass) {
  mapFields({mappedFieldRow(L"TXT", L"文本", 50, 1)});
  auto workspace = geoPackage();
  ASSERT_TRUE(workspace);
  struct Case {
    const wchar_t* layer;
    const wchar_t* kind;
    int result;
    GisGeometryType geometry;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"NOTE", L"注记", 1, esriGeometryPoint},
           {L"WELL", L"点", 1, esriGeometryPoint},
           {L"PARCEL", L"面", 1, esriGeometryPolygon},
           {L"PHOTO", L"图像", 0, esriGeometryNull},
           {L"BODY", L"体", 0, esriGeometryNull},
       }) {
    CString error;
    std::unique_ptr<GisFeatureClass> created;
    EXPECT_EQ(CreateLayerFeatureClass(*workspace, fields, c.layer, c.kind, created, error), c.result)
        << wideToUtf8(c.layer);
    auto reopened = workspace->OpenFeatureClass(c.layer);
    EXPECT_EQ(bool(reopened), c.result == 1) << wideToUtf8(c.layer);
    // A refused kind has no class to look into; its esriGeometryNull only fills the column of the
    // table.
    if (!reopened) continue;
    const GisFields& held = reopened->Fields();
    EXPECT_EQ(held[findGisField(held, L"Shape")].geometryDef->geometryType, c.geometry);
  }
}

// The kind is one that gets a polyline class when there are rows, so the empty mapping alone is
// the reason for the 0 here.
TEST_F(LayerClasses, AMappingWithoutFieldRowsGetsNoFeatureClass) {
  mapFields({});
  auto workspace = geoPackage();
  ASSERT_TRUE(workspace);
  CString error;
  std::unique_ptr<GisFeatureClass> created;
  EXPECT_EQ(CreateLayerFeatureClass(*workspace, fields, L"ROAD", L"线", created, error), 0);
  EXPECT_FALSE(workspace->OpenFeatureClass(L"ROAD"));
}

// The check prints one line per problem with the name the target proposes; nothing is created.
TEST_F(LayerClasses, NamesTheTargetRefusesArePrintedAndNothingIsCreated) {
  // Each target is given a name it cannot hold: a GeoPackage gets CODE twice, and a shapefile gets
  // a name of 12 characters where its table format allows 10.
  struct Case {
    GisWorkspaceKind kind;
    std::vector<FieldMappingRow> rows;
    const wchar_t* message;
  };
  for (const Case& c : std::initializer_list<Case>{
           {GisWorkspaceKind::kGeoPackage,
            {mappedFieldRow(L"CODE", L"文本", 10, 1), mappedFieldRow(L"CODE", L"文本", 10, 2)},
            L"字段名重复!"},
           {GisWorkspaceKind::kShapefileFolder,
            {mappedFieldRow(L"TWELVECHARSX", L"文本", 10, 1)},
            L"字段名太长!"},
       }) {
    LayerClasses::TearDown();
    // From the second case on the database is still open on the mapping of the case before, and
    // mapFields is about to write that file again and open it.
    database.Close();
    mapFields(c.rows);
    CString error;
    std::unique_ptr<GisWorkspace> workspace =
        c.kind == GisWorkspaceKind::kGeoPackage
            ? geoPackage()
            : GisWorkspace::OpenFromFile(GisWorkspaceKind::kShapefileFolder, output.path(), error);
    ASSERT_TRUE(workspace) << wideToUtf8(error.str());
    std::unique_ptr<GisFeatureClass> created;
    CapturedOutput printed;
    EXPECT_EQ(CreateLayerFeatureClass(*workspace, fields, L"ROAD", L"线", created, error), 0);
    const std::wstring text = printed.text();
    // rfind from position 0 is a test of the beginning: the line must start with the layer's name
    // and the arrow. The name proposed after it is not checked, only the message that follows the
    // closing bracket.
    EXPECT_EQ(text.rfind(L"\n[\"ROAD\"->\"", 0), 0u) << wideToUtf8(text);
    EXPECT_NE(text.find(std::wstring(L"\"]:") + c.message), std::wstring::npos) << wideToUtf8(text);
    EXPECT_FALSE(workspace->OpenFeatureClass(L"ROAD"));
  }
}

// The image kind gets no feature class from CreateLayerFeatureClass; its layer is made by this
// separate call as a raster catalog.
TEST_F(LayerClasses, TheImageKindsCatalogHasItsFourFields) {
  auto workspace = geoPackage();
  ASSERT_TRUE(workspace);
  std::unique_ptr<GisRasterCatalog> created;
  ASSERT_EQ(CreateLayerRasterCatalog(*workspace, L"PHOTO", created), 1);
  auto reopened = workspace->OpenRasterCatalog(L"PHOTO");
  ASSERT_TRUE(reopened);
  std::vector<CString> names;
  for (const GisField& field : reopened->Fields()) names.push_back(field.name);
  // A GeoPackage keeps its geometry column beside the id.
  EXPECT_EQ(names, (std::vector<CString>{L"OBJECTID", L"SHAPE", L"NAME", L"RASTER"}));
  const GisFields& held = reopened->Fields();
  // The geometry is a polygon because a row's shape is the footprint of its raster.
  EXPECT_EQ(held[findGisField(held, L"SHAPE")].geometryDef->geometryType, esriGeometryPolygon);
}

}  // namespace
