// The GIS layer of a mapping made in PostGIS: the schema from the field rows as the server keeps
// it, the field check's lines, and the kinds that get no feature class.
#include <gtest/gtest.h>

#include <unistd.h>

#include "gisexport/common/layer_classes.h"
#include "gisexport/common/tests/field_rows.h"
#include "gisexport/mapped/tests/mapping_fixture.h"
#include "host/gis/tests/gis_fixture.h"
#include "host/rx/print.h"

namespace {

using namespace gisexport;

// Members are destroyed in reverse order: the workspace first, then the recordsets before the
// database they were opened on, and the installation that supplies the mapping file last. Keep
// this order when adding a member.
class PostgisLayerClasses : public ::testing::Test {
 protected:
  MappingInstallation installation;
  CDatabase database;
  CLayerListSet layers;
  CFieldListSet fields;
  std::unique_ptr<GisWorkspace> workspace;

  void SetUp() override {
    ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
    CString error;
    workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
    ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  }

  // The mapping's field rows, opened as the export leaves them: filtered and sorted.
  void mapFields(std::vector<FieldMappingRow> rows) {
    // Closed first so that a database left open by an earlier call does not hold the mapping file
    // while it is written again.
    database.Close();
    MappingTable table;
    table.layers = {layerRow(1, 1)};
    table.fields = std::move(rows);
    installation.write(table);
    ASSERT_TRUE(OpenMappingRecordsets(L"Microsoft Access Driver (*.mdb)",
                                      installation.mappingPath(), database, layers, fields));
    // The recordset is already open, so the filter and the sort reach its rows only through the
    // Requery below.
    fields.m_strFilter = L"layerId=1";
    fields.m_strSort = L"sortnum asc";
    ASSERT_TRUE(fields.Requery());
  }

  // A table of this run's own on the shared server.
  static CString table(const wchar_t* name) {
    // The process number is appended, so runs sharing the server do not meet each other's tables.
    CString unique;
    unique.Format(L"%s_%d", name, int(::getpid()));
    return unique;
  }

  // Asks ogrinfo for a read-only summary: the text holds the layer's geometry type and field
  // definitions but no features, so the searches in it cannot match stored data.
  std::string listing(const CString& name) {
    return gis_test::ogrinfo("-ro -so " + gis_test::ogrSource(*workspace) + " " +
                             wideToUtf8(name.GetString()));
  }
};

// A field whose type word is unknown is skipped without failing the layer: the result is still 1,
// nothing is printed, and PRICE is missing from both the reopened class and the server's listing.
TEST_F(PostgisLayerClasses, ATextOfTwentyAndRealsWithTheirPrecisionAndAnUnknownWordLeftOut) {
  mapFields({mappedFieldRow(L"NAME", L"文本", 20, 2), mappedFieldRow(L"PRICE", L"货币", 0, 1),
             mappedFieldRow(L"AREA", L"双精度型", 0, 3),
             mappedFieldRow(L"RATIO", L"单精度型", 0, 4)});
  const CString road = table(L"classes_road");
  CString error;
  std::unique_ptr<GisFeatureClass> created;
  CapturedOutput printed;
  ASSERT_EQ(CreateLayerFeatureClass(*workspace, fields, road, L"线", created, error), 1);
  EXPECT_EQ(printed.text(), L"");
  // The created class is released first, so the fields checked below come from opening the table
  // again and not from the object that made it.
  created.reset();
  auto reopened = workspace->OpenFeatureClass(road);
  ASSERT_TRUE(reopened);
  std::vector<CString> names;
  for (const GisField& field : reopened->Fields()) names.push_back(field.name);
  // OBJECTID and Shape are in none of the mapping rows. They are added by the creation and stand
  // before the mapped fields.
  EXPECT_EQ(names, (std::vector<CString>{L"OBJECTID", L"Shape", L"NAME", L"AREA", L"RATIO"}));
  const std::string schema = listing(road);
  EXPECT_NE(schema.find("Geometry: 3D Multi Line String"), std::string::npos) << schema;
  EXPECT_NE(schema.find("NAME: String (20.0)"), std::string::npos) << schema;
  // The mapping rows of the two real fields give no length, so the 15.3 comes from the creation.
  // The text field's 20 is the one taken from its row.
  EXPECT_NE(schema.find("AREA: Real (15.3)"), std::string::npos) << schema;
  EXPECT_NE(schema.find("RATIO: Real (15.3)"), std::string::npos) << schema;
  EXPECT_EQ(schema.find("PRICE"), std::string::npos) << schema;
}

TEST_F(PostgisLayerClasses, TheKindDecidesTheGeometryAndTheImageKindGetsNoFeatureClass) {
  mapFields({mappedFieldRow(L"TXT", L"文本", 50, 1)});
  // The result serves twice: as the expected return value and, when it is 1, as the sign that a
  // table of that name must exist afterwards.
  struct Case {
    const wchar_t* layer;
    const wchar_t* kind;
    int result;
    const char* geometry;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"classes_note", L"注记", 1, "Geometry: 3D Point"},
           {L"classes_parcel", L"面", 1, "Geometry: 3D Multi Polygon"},
           {L"classes_photo", L"图像", 0, nullptr},
       }) {
    const CString name = table(c.layer);
    CString error;
    std::unique_ptr<GisFeatureClass> created;
    EXPECT_EQ(CreateLayerFeatureClass(*workspace, fields, name, c.kind, created, error), c.result)
        << wideToUtf8(c.layer);
    created.reset();
    EXPECT_EQ(bool(workspace->OpenFeatureClass(name)), c.result == 1) << wideToUtf8(c.layer);
    // The image kind has no geometry to look for, because no table was made that could be listed.
    if (!c.geometry) continue;
    const std::string schema = listing(name);
    EXPECT_NE(schema.find(c.geometry), std::string::npos) << schema;
  }
}

// An equal GIS name twice: one line naming the table and the field, and no table.
TEST_F(PostgisLayerClasses, AnEqualGisNameIsPrintedAndNothingIsCreated) {
  // Both rows are valid by themselves. Only the repeated name makes the check fail, and it stops
  // the whole layer, not just the second field.
  mapFields({mappedFieldRow(L"CODE", L"文本", 10, 1), mappedFieldRow(L"CODE", L"文本", 10, 2)});
  const CString name = table(L"classes_twice");
  CString error;
  std::unique_ptr<GisFeatureClass> created;
  CapturedOutput printed;
  EXPECT_EQ(CreateLayerFeatureClass(*workspace, fields, name, L"线", created, error), 0);
  const std::wstring text = printed.text();
  // rfind with position 0 tests only whether the text starts with the prefix, so 0 means it does.
  // The field name after the arrow is left open here, and the message itself is searched for
  // separately.
  EXPECT_EQ(text.rfind(L"\n[\"" + std::wstring(name.GetString()) + L"\"->\"", 0), 0u)
      << wideToUtf8(text);
  EXPECT_NE(text.find(L"\"]:字段名重复!"), std::wstring::npos) << wideToUtf8(text);
  // A failed check must leave no table behind on the server.
  EXPECT_FALSE(workspace->OpenFeatureClass(name));
}

}  // namespace
