// A row whose writes the workspace refuses at the final commit is not counted as exported.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "gisexport/mapped/run/entity_export.h"
#include "gisexport/mapped/tests/feature_class_fixture.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

using namespace gisexport;

// The second feature inserted into ROADS rolls the whole transaction back, the first with it:
// the insert of the second fails, and the commit at the end finds no transaction.
void refuseAtCommit(const CString& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(nativePath(path).c_str(), &db), SQLITE_OK);
  const char* sql =
      "CREATE TRIGGER lose_all AFTER INSERT ON ROADS WHEN (SELECT COUNT(*) FROM ROADS) >= 2 "
      "BEGIN SELECT RAISE(ROLLBACK, 'lost'); END;";
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The first line was written, yet nothing of it stays: the row is not exported.
TEST(ExportCommit, AFailedFinalCommitMakesTheRowFail) {
  TestDrawing drawing;
  AcDbObjectIdArray ids;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < 2; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0));
      line->setDatabaseDefaults(&drawing.db);
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, line), Acad::eOk);
      line->close();
      ids.append(id);
    }
  }
  GeoPackageFixture gpkg;
  gpkg.makeClass(L"ROADS", esriGeometryPolyline).reset();
  gpkg.workspace.reset();
  refuseAtCommit(gpkg.path());
  CString error;
  gpkg.workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage, gpkg.path(), error);
  auto roads = gpkg.workspace->OpenFeatureClass(L"ROADS");
  ASSERT_TRUE(roads);
  EXPECT_FALSE(ExportEntities(ids, *roads, {}));
  roads.reset();
  EXPECT_TRUE(gpkg.readBack("ROADS").empty()) << "nothing of the row stays";
}

}  // namespace
