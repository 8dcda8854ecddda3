// The entity loop into a PostGIS feature class, read back by ogrinfo from the server.
#include <gtest/gtest.h>
#include <unistd.h>

#include "gisexport/mapped/run/entity_export.h"
#include "gisexport/mapped/tests/feature_class_fixture.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gis/feature_class.h"
#include "host/gis/tests/gis_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;

TEST(ExportToPostgis, LinesWithTheirLayerAndColourReadBack) {
  ASSERT_FALSE(gis_test::postgisSettings().empty()) << "no PostGIS test server";
  TestDrawing drawing;
  colouredLayer(drawing.db, L"DL-ZX", 1);
  AcDbObjectIdArray ids;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < 3; ++i) {
      // Each line has its own y, so the three can be told apart, and runs from z 2 down to z -2 to
      // show what becomes of a negative elevation.
      auto* line = new AcDbLine(AcGePoint3d(0, i, 2), AcGePoint3d(10, i, -2));
      line->setDatabaseDefaults(&drawing.db);
      line->setLayer(L"DL-ZX");
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
      line->close();
      ids.append(id);
    }
  }
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  // A table of this run's own on the shared server.
  CString table;
  // CreateFeatureClass needs a name that is free, and the process id keeps runs apart.
  table.Format(L"mapped_export_roads_%d", int(::getpid()));
  const GisFields fields =
      classFields(esriGeometryPolyline, {attributeField(L"LAYERNAME", esriFieldTypeString, 50),
                                         attributeField(L"COLOR", esriFieldTypeInteger)});
  auto roads = workspace->CreateFeatureClass(table, fields, L"Shape", error);
  ASSERT_TRUE(roads) << wideToUtf8(error.GetString());
  // Each row ties a drawing property to a column of the class and to the type its text is
  // converted to. The column names must match the fields created above.
  const FieldValueRows rows{{ResolveCadProperty(L"基本.图层"), L"LAYERNAME", L"文本"},
                            {ResolveCadProperty(L"基本.颜色"), L"COLOR", L"长整型"}};
  EXPECT_TRUE(ExportEntities(ids, *roads, rows));
  const std::string source = gis_test::ogrSource(*workspace);
  // The class is released before the workspace it came from, and both before ogrinfo opens the
  // table on a connection of its own.
  roads.reset();
  workspace.reset();
  const std::string listing = gis_test::ogrinfo("-ro -geom=ISO " + source + " " +
                                                wideToUtf8(table.GetString()));
  EXPECT_NE(listing.find("Feature Count: 3"), std::string::npos) << listing;
  // This is the line with i = 1: its start keeps z 2, while its end, drawn at z -2, reads back as
  // 0.
  EXPECT_NE(listing.find("(0 1 2,10 1 0)"), std::string::npos) << listing;
  EXPECT_NE(listing.find("LAYERNAME (String) = DL-ZX"), std::string::npos) << listing;
  // The lines take their colour from the layer, whose colour 1 is red. GetColorValue puts red in
  // the lowest byte, so 255, 0, 0 becomes 255.
  EXPECT_NE(listing.find("COLOR (Integer) = 255"), std::string::npos) << listing;
}

}  // namespace
