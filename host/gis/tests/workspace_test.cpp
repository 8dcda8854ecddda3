// GIS workspaces on the three targets: the schema of a new feature class read back by ogrinfo,
// aliases where the target holds them, the buffered insert cursor, classes that exist, names that
// would leave the workspace, raster catalogs, and workspaces that do not open.
#include "host/gis/workspace.h"

#include <sqlite3.h>

#include "host/gis/aliases.h"
#include "host/gis/field_checker.h"
#include "host/gis/feature_class.h"
#include "host/gis/tests/gis_fixture.h"

namespace {

using gis_test::ogrinfo;
using gis_test::ogrSource;
using gis_test::TargetWorkspace;

// Floating-point fields get 15 digits with 3 decimals, which the schema test looks for as "Real
// (15.3)". The length matters to the text fields and stays 0 where it is not given.
GisField fieldOf(const wchar_t* name, const wchar_t* alias, GisFieldType type, int length = 0) {
  GisField field;
  field.name = name;
  field.aliasName = alias;
  field.type = type;
  field.length = length;
  if (type == esriFieldTypeSingle || type == esriFieldTypeDouble) field.precision = 15, field.scale = 3;
  return field;
}

// The shape carries no coordinate system, only origins, units and a grid size. Callers choose the
// geometry type and whether it has Z, and may rename the field afterwards, as the raster catalog
// test does.
GisField shapeOf(GisGeometryType type, bool hasZ) {
  GisField shape = fieldOf(L"Shape", L"图形数据", esriFieldTypeGeometry);
  GisGeometryDef def;
  def.geometryType = type;
  def.hasZ = hasZ;
  def.spatialReference.SetZFalseOriginAndUnits(0, 10000);
  def.spatialReference.SetFalseOriginAndUnits(0, 0, 100000);
  def.gridSizes = {1000};
  shape.geometryDef = def;
  return shape;
}

// A road class as a mapping makes it: the id, a Z polyline shape and fields of every kind.
GisFields roadFields() {
  // Tests rely on this order and count: eight fields, with OBJECTID at 0 and YDDM at 2.
  return {fieldOf(L"OBJECTID", L"标识码", esriFieldTypeOID),
          shapeOf(esriGeometryPolyline, true),
          fieldOf(L"YDDM", L"用地代码", esriFieldTypeString, 20),
          fieldOf(L"MJ", L"面积", esriFieldTypeDouble),
          fieldOf(L"RJL", L"容积率", esriFieldTypeSingle),
          fieldOf(L"CS", L"层数", esriFieldTypeSmallInteger),
          fieldOf(L"BH", L"编号", esriFieldTypeInteger),
          fieldOf(L"RQ", L"", esriFieldTypeDate)};
}

// Positions of the texts in the listing, in order; -1 for one missing or out of order.
bool inOrder(const std::string& listing, std::initializer_list<const char*> texts) {
  // The search for a text starts at the place where the one before it was found. Pairs such as a
  // column's name and its alias therefore have to follow each other in the listing, though other
  // lines may stand between them.
  std::size_t at = 0;
  for (const char* text : texts) {
    at = listing.find(text, at);
    if (at == std::string::npos) return false;
  }
  return true;
}

// The class is checked twice: through the object that made it, then through ogrinfo, which sees
// only what reached the file or the database.
TEST_P(TargetWorkspace, TheSchemaReadsBackWithItsTypesInOrder) {
  CString error;
  const CString name = table(L"道路");
  auto roads = workspace->CreateFeatureClass(name, roadFields(), L"Shape", error);
  ASSERT_TRUE(roads) << wideToUtf8(error.GetString());
  EXPECT_EQ(roads->ShapeType(), esriGeometryPolyline);
  EXPECT_TRUE(roads->HasZ());
  EXPECT_EQ(roads->Fields().size(), 8u);
  EXPECT_EQ(roads->Fields()[0].name, L"OBJECTID");
  EXPECT_EQ(roads->Fields()[2].name, L"YDDM");
  // The workspace is released, as a table creation releases it, before another program looks.
  roads.reset();
  // The source and the path are taken while the workspace still lives, because the reset below
  // leaves a null pointer.
  const std::string source = ogrSource(*workspace);
  const CString path = workspace->PathName();
  workspace.reset();
  // SQLite removes the write-ahead log when the last connection closes properly, so a "-wal" file
  // left here would mean that something still holds the GeoPackage open.
  EXPECT_FALSE(fileExists(path + L"-wal")) << "the log goes back into the file at the close";
  const std::string listing = ogrinfo("-ro -so " + source + " '" +
                                      wideToUtf8(name.GetString()) + "'");
  // Shapefiles of lines with Z are read back as lines with Z and measures.
  EXPECT_TRUE(listing.find("Geometry: 3D Multi Line String") != std::string::npos ||
              listing.find("Geometry: 3D Measured Line String") != std::string::npos)
      << listing;
  EXPECT_NE(listing.find("Feature Count: 0"), std::string::npos) << listing;
  // A shapefile has no named id column, so OBJECTID appears there as an ordinary integer field of
  // width 9. The other two targets report it as the FID column and leave it out of the field list.
  if (GetParam().kind == GisWorkspaceKind::kShapefileFolder) {
    EXPECT_TRUE(inOrder(listing, {"OBJECTID: Integer (9.0)", "YDDM: String (20.0)",
                                  "MJ: Real (15.3)", "RJL: Real (15.3)",
                                  "CS: Integer", "BH: Integer", "RQ: Date"}))
        << listing;
  } else {
    EXPECT_NE(listing.find("FID Column = OBJECTID"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Geometry Column = Shape"), std::string::npos) << listing;
    EXPECT_TRUE(inOrder(listing, {"YDDM: String (20.0)", "MJ: Real", "RJL: Real",
                                  "CS: Integer(Int16)", "BH: Integer", "RQ: DateTime"}))
        << listing;
  }
  // Only here are width and decimals expected besides the shapefile's: the PostGIS table is
  // created with PRECISION=YES, while for the GeoPackage the test asks for no more than Real.
  if (GetParam().kind == GisWorkspaceKind::kPostgis) {
    EXPECT_TRUE(inOrder(listing, {"MJ: Real (15.3)", "RJL: Real (15.3)"})) << listing;
  }
  // The plan's metres on no coordinate system: a GeoPackage's undefined Cartesian system, never
  // its undefined geographic one, which readers would take for degrees.
  if (GetParam().kind == GisWorkspaceKind::kGeoPackage) {
    EXPECT_NE(listing.find("Undefined Cartesian SRS"), std::string::npos) << listing;
    EXPECT_EQ(listing.find("GEOGCRS"), std::string::npos) << listing;
  }
}

TEST_P(TargetWorkspace, AliasesGoWhereTheTargetHoldsThem) {
  CString error;
  const CString name = table(L"地块");
  ASSERT_TRUE(workspace->CreateFeatureClass(name, roadFields(), L"Shape", error))
      << wideToUtf8(error.GetString());
  std::string aliases;
  const std::string quotedName = "'" + wideToUtf8(name.GetString()) + "'";
  // Each database is asked in its own way, without the code under test: a GeoPackage keeps aliases
  // in the table gpkg_data_columns, PostGIS as comments on the columns. A shapefile folder holds
  // none, so that case ends the test early.
  switch (GetParam().kind) {
    case GisWorkspaceKind::kGeoPackage:
      aliases = ogrinfo("-ro -q " + ogrSource(*workspace) +
                        " -sql \"SELECT column_name, name FROM gpkg_data_columns WHERE "
                        "table_name = " + quotedName + "\"");
      break;
    case GisWorkspaceKind::kPostgis:
      // The condition attnum > 0 leaves out PostgreSQL's system columns. The table name stands in
      // double quotes inside the regclass literal, since an unquoted name would be folded to lower
      // case; the backslashes carry those quotes through the shell.
      aliases = ogrinfo("-ro -q " + ogrSource(*workspace) +
                        " -sql \"SELECT attname AS column_name, col_description(attrelid, attnum) "
                        "AS name FROM pg_attribute WHERE attrelid = '\\\"" +
                        wideToUtf8(name.GetString()) +
                        "\\\"'::regclass AND attnum > 0 ORDER BY attnum\"");
      break;
    default:
      EXPECT_TRUE(readGisAliases(*workspace, name).empty());
      return;
  }
  EXPECT_TRUE(inOrder(aliases, {"column_name (String) = OBJECTID", "name (String) = 标识码"}))
      << aliases;
  EXPECT_TRUE(inOrder(aliases, {"column_name (String) = YDDM", "name (String) = 用地代码"}))
      << aliases;
  EXPECT_TRUE(inOrder(aliases, {"column_name (String) = MJ", "name (String) = 面积"})) << aliases;
  // The same aliases are now read by the program's own reader, which has to give pairs of column
  // name and alias.
  const auto read = readGisAliases(*workspace, name);
  EXPECT_NE(std::find(read.begin(), read.end(), std::make_pair(CString(L"RJL"), CString(L"容积率"))),
            read.end());
  // A second class takes the same aliases for its id and shape.
  ASSERT_TRUE(workspace->CreateFeatureClass(table(L"水系"), roadFields(), L"Shape", error))
      << wideToUtf8(error.GetString());
  // Equal sizes show that the second table got as many aliases as the first, though the texts are
  // the same in both.
  EXPECT_EQ(readGisAliases(*workspace, table(L"水系")).size(), read.size());
}

// Three features go in, with a flush after the second. The first two are committed by the flush
// and the third by the release, so finding all three afterwards proves both ways.
TEST_P(TargetWorkspace, TheBufferedCursorCommitsAtFlushAndAtRelease) {
  CString error;
  const CString name = table(L"道路");
  auto roads = workspace->CreateFeatureClass(name, roadFields(), L"Shape", error);
  ASSERT_TRUE(roads) << wideToUtf8(error.GetString());
  {
    auto cursor = roads->Insert(true);
    ASSERT_TRUE(cursor);
    for (int i = 1; i <= 3; ++i) {
      GisFeatureBuffer feature = roads->CreateFeatureBuffer();
      // Two parts make one feature of two lines. The Z of the first point is the loop's number, so
      // feature 1 begins with "0 0 1" in the listing checked below.
      feature.shape.parts = {{{0, 0, double(i)}, {100, 50, 2.5}}, {{5, 5, 0}, {6, 7, 0}}};
      feature.values[roads->FindField(L"YDDM")] = CString(L"R2-" + CString(std::to_wstring(i)));
      // For the first feature the value is 1234.5678. With three decimals it reads 1234.568,
      // unrounded 1234.5678; the check below looks for "1234.56", which both begin with.
      feature.values[roads->FindField(L"MJ")] = 1234.5678 * i;
      feature.values[roads->FindField(L"CS")] = std::int64_t(i);
      feature.values[roads->FindField(L"RQ")] = CString(L"2026-12-17 10:30:00");
      long long oid = 0;
      ASSERT_TRUE(cursor->InsertFeature(feature, &oid));
      // Ids count from 1 on every target, and the cursor gives them at the insertion, before the
      // rows are committed.
      EXPECT_EQ(oid, i);
      if (i == 2) {
        ASSERT_TRUE(cursor->Flush());
      }
    }
    // The refused polygon comes after good rows on purpose: the cursor has to turn it away and
    // still release successfully, with the count staying at 3.
    GisFeatureBuffer wrong = roads->CreateFeatureBuffer();
    wrong.shape.type = esriGeometryPolygon;
    wrong.shape.parts = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}};
    EXPECT_FALSE(cursor->InsertFeature(wrong)) << "a polygon in a line class";
    EXPECT_TRUE(cursor->Release());
  }
  EXPECT_EQ(roads->FeatureCount(), 3);
  const std::string features =
      ogrinfo("-ro " + ogrSource(*workspace) + " '" + wideToUtf8(name.GetString()) + "'");
  // "CS (Integer" is left without its closing bracket because some targets add a subtype, as in
  // "Integer(Int16)".
  EXPECT_TRUE(inOrder(features, {"YDDM (String) = R2-1", "MJ (Real) = 1234.56", "CS (Integer",
                                 "MULTILINESTRING Z ((0 0 1,100 50 2.5),(5 5 0,6 7 0))"}))
      << features;
  // The third feature was inserted after the flush, so only the release can have brought it here.
  EXPECT_NE(features.find("R2-3"), std::string::npos) << features;
}

// Creating a class under a taken name has to fail and leave the first one as it was. The second
// attempt offers only three fields, so eight fields on reopening show that nothing was replaced.
TEST_P(TargetWorkspace, ExistingClassesStayAndUnsafeNamesAreRefused) {
  CString error;
  const CString name = table(L"道路");
  ASSERT_TRUE(workspace->CreateFeatureClass(name, roadFields(), L"Shape", error));
  GisFields other = roadFields();
  other.resize(3);
  EXPECT_FALSE(workspace->CreateFeatureClass(name, other, L"Shape", error));
  EXPECT_EQ(workspace->OpenFeatureClass(name)->Fields().size(), 8u);
  // The names hold a path separator or "..", which in a shapefile folder would lead to another
  // place. They are refused alike on all three targets, for creating and for opening.
  for (const wchar_t* unsafe : {L"../outside", L"a/b", L"a\\b", L".."}) {
    EXPECT_FALSE(workspace->CreateFeatureClass(unsafe, roadFields(), L"Shape", error))
        << wideToUtf8(unsafe);
    EXPECT_FALSE(workspace->OpenFeatureClass(unsafe)) << wideToUtf8(unsafe);
  }
  // "../outside" would have landed in the parent of the test's folder, so that is where the test
  // looks.
  EXPECT_FALSE(fileExists(joinPath(folderOf(folder.path()), L"outside.shp")));
  EXPECT_FALSE(workspace->OpenFeatureClass(L"nosuch"));
}

// The fields are given as id, name, raster, shape but read back as id, shape, name, raster,
// because the id and the shape are columns made with the table itself. Hence the raster's index is
// 3 and not 2.
TEST_P(TargetWorkspace, RasterCatalogsHoldFourFields) {
  GisSpatialReference reference;
  reference.SetZFalseOriginAndUnits(0, 10000);
  reference.SetFalseOriginAndUnits(0, 0, 100000);
  GisField raster = fieldOf(L"RASTER", L"图像", esriFieldTypeRaster);
  raster.rasterDef = GisRasterDef{true, reference};
  GisField shape = shapeOf(esriGeometryPolygon, false);
  // The field is SHAPE while the call below passes L"Shape": the column takes its name from the
  // field in the collection, as the list of names confirms.
  shape.name = L"SHAPE";
  shape.geometryDef->avgNumPoints = 4;
  const GisFields fields{fieldOf(L"OBJECTID", L"标识码", esriFieldTypeOID),
                         fieldOf(L"NAME", L"名称", esriFieldTypeString), raster, shape};
  CString error;
  const CString name = table(L"影像");
  auto catalog = workspace->CreateRasterCatalog(name, fields, L"Shape", L"RASTER", error);
  // A folder refuses the catalog before any table is made, so nothing may be left in it.
  if (GetParam().kind == GisWorkspaceKind::kShapefileFolder) {
    EXPECT_FALSE(catalog);
    EXPECT_TRUE(workspace->TableNames().empty());
    return;
  }
  ASSERT_TRUE(catalog) << wideToUtf8(error.GetString());
  EXPECT_EQ(catalog->RasterFieldIndex(), 3);
  std::vector<CString> names;
  for (const GisField& f : catalog->Fields()) names.push_back(f.name);
  EXPECT_EQ(names, (std::vector<CString>{L"OBJECTID", L"SHAPE", L"NAME", L"RASTER"}));
  // The raster comes back as a blob, since its column is a plain binary one.
  EXPECT_EQ(catalog->Fields()[3].type, esriFieldTypeBlob);
  EXPECT_EQ(catalog->ShapeType(), esriGeometryPolygon);
  EXPECT_TRUE(workspace->OpenRasterCatalog(name));
  const std::string listing = ogrinfo("-ro -so " + ogrSource(*workspace) + " '" +
                                      wideToUtf8(name.GetString()) + "'");
  EXPECT_NE(listing.find("Geometry: Multi Polygon"), std::string::npos) << listing;
  EXPECT_TRUE(inOrder(listing, {"NAME: String", "RASTER: Binary"})) << listing;
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetWorkspace,
                         ::testing::Values(gis_test::Target{"GeoPackage", GisWorkspaceKind::kGeoPackage},
                                           gis_test::Target{"Shapefiles", GisWorkspaceKind::kShapefileFolder},
                                           gis_test::Target{"PostGIS", GisWorkspaceKind::kPostgis}),
                         gis_test::targetName);

TEST(GisWorkspaces, WhatDoesNotOpen) {
  TemporaryFolder folder{L"pxa-gis"};
  const CString text = joinPath(folder.path(), L"note.gpkg");
  // The stream is a temporary and closes at the end of the statement, so the text is on the disk
  // before the file is opened below.
  std::ofstream(nativePath(text)) << "not a geopackage";
  const CString plainSqlite = joinPath(folder.path(), L"plain.gpkg");
  sqlite3* db = nullptr;
  sqlite3_open(nativePath(plainSqlite).c_str(), &db);
  // This makes a valid SQLite database without the tables that a GeoPackage needs, so it has to be
  // refused for its content and not as an unreadable file.
  sqlite3_exec(db, "CREATE TABLE t (a)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  struct Case {
    GisWorkspaceKind kind;
    CString path;
  };
  // In turn: a text file, a plain database, a missing file, a missing folder, and a folder that
  // exists but is asked for as a coverage. Each has to give null together with a reason.
  for (const Case& c : std::vector<Case>{
           {GisWorkspaceKind::kGeoPackage, text},
           {GisWorkspaceKind::kGeoPackage, plainSqlite},
           {GisWorkspaceKind::kGeoPackage, joinPath(folder.path(), L"missing.gpkg")},
           {GisWorkspaceKind::kShapefileFolder, joinPath(folder.path(), L"missing")},
           {GisWorkspaceKind::kCoverageFolder, folder.path()},
       }) {
    CString error;
    EXPECT_FALSE(GisWorkspace::OpenFromFile(c.kind, c.path, error)) << wideToUtf8(c.path.GetString());
    EXPECT_FALSE(error.IsEmpty());
  }
  CString error;
  // note.gpkg already exists from above and must not be overwritten; the next call names a folder
  // that does not exist.
  EXPECT_FALSE(GisWorkspace::CreateGeoPackage(folder.path(), L"note.gpkg", error));
  EXPECT_FALSE(GisWorkspace::CreateGeoPackage(joinPath(folder.path(), L"gone"), L"x.gpkg", error));
}

TEST(GisWorkspaces, APostgisLoginThatFailsKeepsThePasswordOutOfTheReason) {
  GisConnectionProperties properties = gis_test::postgisProperties();
  // The apostrophe and the space try the quoting: put unquoted into a connection text, the rest of
  // the value would read as a setting of its own.
  properties.password = L"wrong' host=elsewhere";
  CString error;
  EXPECT_FALSE(GisWorkspace::OpenFromProperties(properties, error));
  EXPECT_EQ(error.Find(L"wrong'"), -1) << wideToUtf8(error.GetString());
  // The reason still has to say that the password was the trouble; only its value is left out.
  EXPECT_NE(error.Find(L"password"), -1) << wideToUtf8(error.GetString());
}

TEST(GisWorkspaces, ADottedOwnerNamesThePostgisSchemaAndNamesKeepTheirCase) {
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  // The schema may exist already, from an earlier run or from this call. Creating the class then
  // has to cope with that.
  ogrinfo(ogrSource(*workspace) + " -sql 'CREATE SCHEMA IF NOT EXISTS planning'");
  GisFields fields{fieldOf(L"OBJECTID", L"标识码", esriFieldTypeOID),
                   shapeOf(esriGeometryPoint, true), fieldOf(L"GhCode", L"规划编号", esriFieldTypeString, 30)};
  // The part before the dot is the schema and the rest the table. The mixed case of ZbPoint and
  // GhCode has to survive, although PostgreSQL folds unquoted names to lower case.
  ASSERT_TRUE(workspace->CreateFeatureClass(L"planning.ZbPoint", fields, L"Shape", error))
      << wideToUtf8(error.GetString());
  const std::string listing = ogrinfo("-ro -so " + ogrSource(*workspace) + " planning.ZbPoint");
  EXPECT_NE(listing.find("Geometry: 3D Point"), std::string::npos) << listing;
  EXPECT_NE(listing.find("GhCode: String (30.0)"), std::string::npos) << listing;
  EXPECT_EQ(readGisAliases(*workspace, L"planning.ZbPoint").size(), 3u);
}

// Reading stops at the first character that is no digit, so "5151/esri_sde" gives 5151. Without
// leading digits, with 0 or with a number above 65535, such as 99999, the port is PostgreSQL's
// usual 5432.
TEST(GisWorkspaces, PortsComeFromTheInstancesLeadingDigits) {
  struct Case {
    const wchar_t* instance;
    int port;
  };
  for (const Case& c : std::initializer_list<Case>{{L"5151/esri_sde", 5151},
                                                   {L"", 5432},
                                                   {L"sde:postgresql", 5432},
                                                   {L"5433", 5433},
                                                   {L"99999", 5432},
                                                   {L"0", 5432}})
    EXPECT_EQ(gisPortOfInstance(c.instance), c.port) << wideToUtf8(c.instance);
}

// The insertion itself succeeds and the refusal comes only at the commit. The cursor has to report
// that from Flush, refuse further rows, fail its release too and leave the table empty.
TEST(GisWorkspaces, AFailedCommitIsAFailure) {
  CString error;
  auto workspace = GisWorkspace::OpenFromProperties(gis_test::postgisProperties(), error);
  ASSERT_TRUE(workspace) << wideToUtf8(error.GetString());
  auto roads = workspace->CreateFeatureClass(L"RefusedAtCommit", roadFields(), L"Shape", error);
  ASSERT_TRUE(roads) << wideToUtf8(error.GetString());
  // A check the server makes only when the transaction commits.
  const std::string source = ogrSource(*workspace);
  // Apostrophes are doubled because the body of the function is itself a quoted literal.
  ogrinfo(source + " -sql \"CREATE FUNCTION refuse_at_commit() RETURNS trigger LANGUAGE plpgsql "
                   "AS 'BEGIN RAISE EXCEPTION ''refused''; END'\"");
  // INITIALLY DEFERRED moves the trigger from the INSERT to the end of the transaction; otherwise
  // InsertFeature would fail and not Flush.
  ogrinfo(source + " -sql \"CREATE CONSTRAINT TRIGGER refused AFTER INSERT ON \\\"RefusedAtCommit\\\" "
                   "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION refuse_at_commit()\"");
  auto cursor = roads->Insert(true);
  ASSERT_TRUE(cursor);
  GisFeatureBuffer feature = roads->CreateFeatureBuffer();
  feature.shape.parts = {{{0, 0, 0}, {1, 1, 0}}};
  ASSERT_TRUE(cursor->InsertFeature(feature));
  EXPECT_FALSE(cursor->Flush());
  EXPECT_FALSE(cursor->InsertFeature(feature)) << "a cursor whose commit failed takes nothing more";
  EXPECT_FALSE(cursor->Release());
  EXPECT_EQ(roads->FeatureCount(), 0);
}

}  // namespace

namespace {

// The three names try the limits of each target. Twelve characters are too long only for a
// shapefile's 10 bytes, 64 also for PostGIS's 63, and a GeoPackage sets no limit; "order" is a
// reserved word on all of them.
TEST_P(TargetWorkspace, TheCheckerTakesTheTargetsRules) {
  GisFieldChecker checker;
  checker.putValidateWorkspace(*workspace);
  GisFields fields(3);
  fields[0].name = L"ABCDEFGHIJKL";  // 12 characters
  fields[1].name = L"order";
  fields[2].name = CString(L'x', 64);
  GisFields fixed;
  // Pairs of the field's index and the error's number: 1 comes for the reserved word and 4 for a
  // name that is too long.
  std::vector<std::pair<int, int>> problems;
  for (const GisFieldError& e : checker.Validate(fields, fixed))
    problems.emplace_back(e.FieldIndex, int(e.FieldError));
  using Problems = std::vector<std::pair<int, int>>;
  switch (GetParam().kind) {
    case GisWorkspaceKind::kShapefileFolder:
      EXPECT_EQ(problems, (Problems{{0, 4}, {1, 1}, {2, 4}}));
      break;
    case GisWorkspaceKind::kPostgis: EXPECT_EQ(problems, (Problems{{1, 1}, {2, 4}})); break;
    default: EXPECT_EQ(problems, (Problems{{1, 1}})); break;
  }
}

}  // namespace
