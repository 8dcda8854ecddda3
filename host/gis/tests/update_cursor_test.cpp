// Search and updating cursors over a where clause on the three targets: the bracket form on a
// GeoPackage, the double-quoted form elsewhere, a quoted apostrophe, deleting while fetching, and
// the flushes of an insert cursor.
#include "host/gis/feature_class.h"
#include "host/gis/tests/gis_fixture.h"

namespace {

using gis_test::TargetWorkspace;

// Every test starts from one PLANS class with five lines: three carry KG001, one KG002 and one
// O'KG. The tests count on these numbers.
class MatchingCursors : public TargetWorkspace {
 protected:
  std::unique_ptr<GisFeatureClass> plans;

  void SetUp() override {
    TargetWorkspace::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so without this check the code
    // below would go on with a workspace that may not exist.
    if (HasFatalFailure()) return;
    GisField code;
    code.name = L"GHCODE";
    code.length = 20;
    GisField shape;
    shape.name = L"SHAPE";
    shape.type = esriFieldTypeGeometry;
    GisGeometryDef line;
    line.geometryType = esriGeometryPolyline;
    line.hasZ = true;
    shape.geometryDef = line;
    GisField oid;
    oid.name = L"OBJECTID";
    oid.type = esriFieldTypeOID;
    CString error;
    plans = workspace->CreateFeatureClass(table(L"PLANS"), {oid, shape, code}, L"SHAPE", error);
    ASSERT_TRUE(plans) << wideToUtf8(error.GetString());
    auto cursor = plans->Insert(true);
    ASSERT_TRUE(cursor);
    for (const wchar_t* number : {L"KG001", L"KG002", L"KG001", L"O'KG", L"KG001"}) {
      GisFeatureBuffer feature = plans->CreateFeatureBuffer();
      feature.shape.parts = {{{0, 0, 0}, {1, 1, 0}}};
      feature.values[plans->FindField(L"GHCODE")] = CString(number);
      ASSERT_TRUE(cursor->InsertFeature(feature));
    }
    // The rows went through a buffered cursor, so it is released here, before a test's own cursors
    // read the class.
    ASSERT_TRUE(cursor->Release());
  }

  // The clause of the target for the number, the number's apostrophes doubled.
  CString clause(const wchar_t* number) const {
    CString literal = number;
    // SQL reads a doubled apostrophe inside a literal as one: O'KG goes into the clause as
    // 'O''KG'.
    literal.Replace(L"'", L"''");
    if (GetParam().kind == GisWorkspaceKind::kGeoPackage) return L"[GHCODE]='" + literal + L"'";
    return L"\"GHCODE\"='" + literal + L"'";
  }
  // Takes the cursor over, so it is closed by the time the count is compared. A null cursor counts
  // 0 just like a clause without matches, which is why the broken clause is tested on the pointer
  // itself.
  int count(std::unique_ptr<GisUpdateCursor> cursor) const {
    int n = 0;
    while (cursor && cursor->NextFeature()) ++n;
    return n;
  }
};

TEST_P(MatchingCursors, TheClauseOfTheTargetFindsExactlyItsNumber) {
  EXPECT_EQ(count(plans->Search(clause(L"KG001"))), 3);
  EXPECT_EQ(count(plans->Search(clause(L"O'KG"))), 1);
  EXPECT_EQ(count(plans->Search(clause(L"KG003"))), 0);
  EXPECT_FALSE(plans->Search(L"\"GHCODE\"='unclosed")) << "a broken clause is refused";
}

TEST_P(MatchingCursors, AnUpdatingCursorDeletesWhatItFetches) {
  auto search = plans->Search(clause(L"KG001"));
  ASSERT_TRUE(search && search->NextFeature());
  EXPECT_FALSE(search->DeleteFeature()) << "a search cursor only reads";
  auto update = plans->Update(clause(L"KG001"));
  ASSERT_TRUE(update);
  EXPECT_FALSE(update->DeleteFeature()) << "nothing fetched yet";
  // Each successful deletion adds 1, so the sum shows both that three rows were fetched and that
  // none of their deletions failed.
  int deleted = 0;
  while (update->NextFeature()) deleted += update->DeleteFeature();
  EXPECT_EQ(deleted, 3);
  // The cursor ends before the rows are counted again: 5 less the 3 deleted leaves 2.
  update.reset();
  EXPECT_EQ(plans->FeatureCount(), 2);
  EXPECT_EQ(count(plans->Search(clause(L"KG002"))), 1);
}

// No feature is inserted, so the count follows the calls of Flush and not the rows written.
TEST_P(MatchingCursors, FlushesAreCounted) {
  auto cursor = plans->Insert(true);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->FlushCount(), 0);
  ASSERT_TRUE(cursor->Flush());
  ASSERT_TRUE(cursor->Flush());
  EXPECT_EQ(cursor->FlushCount(), 2);
  EXPECT_TRUE(cursor->Release());
  EXPECT_EQ(cursor->FlushCount(), 2) << "the release is no flush";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, MatchingCursors,
    ::testing::Values(gis_test::Target{"GeoPackage", GisWorkspaceKind::kGeoPackage},
                      gis_test::Target{"Shapefiles", GisWorkspaceKind::kShapefileFolder},
                      gis_test::Target{"PostGIS", GisWorkspaceKind::kPostgis}),
    gis_test::targetName);

}  // namespace
