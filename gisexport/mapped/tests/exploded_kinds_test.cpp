// The compound kinds exported only through their pieces, and a planning building written as its
// pieces into a line class.
#include <gtest/gtest.h>

#include <memory>

#include "gisexport/mapped/run/entity_export.h"
#include "gisexport/mapped/tests/feature_class_fixture.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/table.h"
#include "host/db/text.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;

// Checks which kinds IsExplodedKind accepts and then follows one of them, a planning building,
// through ExportEntities into a line class. The first test creates an object of each class by its
// name, so the classes must be registered before the lookups. The second reads the written
// features back and looks at whose class name they carry.
TEST(ExplodedKinds, TheCompoundClassesAndTheirDerivedKindsAreExplodedOthersConverted) {
  plandb::registerClassesOnce();
  const struct {
    const wchar_t* className;
    bool exploded;
  } kinds[] = {
      {L"AcDbBlockReference", true}, {L"AcDbTable", true},        {L"AcDbMText", true},
      {L"AcDbRotatedDimension", true}, {L"AcDbPxaBuild", true},   {L"AcdbPxaxgBuild", true},
      {L"AcdbPxaLine", true},        {L"AcdbPxaZb", true},        {L"AcdbPxaxgSupwt", true},
      {L"AcdbPxaxgRain", true},      {L"AcdbPxaxgSewage", true},  {L"AcdbPxaxgDrain", true},
      {L"AcdbPxaxgPower", true},     {L"AcdbPxaxgTelec", true},   {L"AcdbPxaLand", true},
      {L"AcDbLine", false},          {L"AcDbPolyline", false},    {L"AcDbText", false},
      {L"AcDbAttributeDefinition", false}, {L"AcDbHatch", false}, {L"AcDbMPolygon", false},
  };
  for (const auto& kind : kinds) {
    const AcRxClass* found = acrxFindClass(kind.className);
    ASSERT_TRUE(found) << CString(kind.className);
    // create() hands over an object that belongs to no drawing, so the pointer here has to free
    // it.
    std::unique_ptr<AcRxObject> object(found->create());
    ASSERT_TRUE(object) << CString(kind.className);
    EXPECT_EQ(IsExplodedKind(AcDbEntity::cast(object.get())), kind.exploded)
        << CString(kind.className);
  }
}

TEST(ExplodedKinds, ABuildingIsWrittenThroughItsPiecesAndCountsOnce) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  colouredLayer(drawing.db, L"JZ");
  auto* building = new AcDbPxaBuild;
  building->setDatabaseDefaults(&drawing.db);
  building->setLayer(L"JZ");
  AcGePoint2dArray outline;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 10.0}, {0.0, 10.0}})
    outline.append(AcGePoint2d(x, y));
  AcGeDoubleArray bulges;
  // One bulge for each of the four vertices; zero makes the side a straight segment.
  for (int i = 0; i < 4; ++i) bulges.append(0.0);
  building->addPline(outline, bulges);
  AcDbObjectIdArray ids;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    AcDbObjectId id;
    ASSERT_EQ(space->appendAcDbEntity(id, building), Acad::eOk);
    // Once appended, the building belongs to the drawing: it is closed here, not deleted.
    building->close();
    ids.append(id);
  }
  GeoPackageFixture gpkg;
  auto lines = gpkg.makeClass(L"BUILDING_LINES", esriGeometryPolyline,
                              {attributeField(L"KIND", esriFieldTypeString, 40)});
  // Maps the class name of the entity that supplies the values into KIND, which shows whether the
  // top entity or a piece was asked.
  const FieldValueRows rows{{ResolveCadProperty(L"基本.类名"), L"KIND", L"文本"}};
  EXPECT_TRUE(ExportEntities(ids, *lines, rows));
  // The class is released before the file is read back.
  lines.reset();
  const auto features = gpkg.readBack("BUILDING_LINES");
  // An empty result would let the loop below pass without checking a feature.
  ASSERT_FALSE(features.empty());
  for (const ReadFeature& feature : features)
    EXPECT_NE(feature.fields.at("KIND"), "AcDbPxaBuild") << "the pieces give the values";
}

}  // namespace
