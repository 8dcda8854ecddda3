// Pieces written as features: the geometry each kind becomes, read back from a GeoPackage by
// OGR, and the pieces a class of another geometry refuses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

#include "gisexport/common/tests/test_entities.h"
#include "gisexport/mapped/geometry/feature_writer.h"
#include "gisexport/mapped/tests/feature_class_fixture.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline3d.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;

// Writes single CAD pieces through MappedFeatureWriter into new GeoPackage classes and compares
// the WKT that ogr2ogr reads back, so the checks cover what lands in the file as well as what the
// writer returns. Small builders make point lists, hatches and multi-polygons. The fixture's write
// method carries a piece from writer to file and back, and wktOf folds the outcome into one text,
// so that refusals and geometries fit the same table. Tests about boundaries or a 3D polyline
// first append entities to model space, close them and hand them on by id.
AcGePoint2dArray points2d(std::initializer_list<std::pair<double, double>> xy) {
  AcGePoint2dArray points;
  for (auto [x, y] : xy) points.append(AcGePoint2d(x, y));
  return points;
}

class FeatureWriter : public ::testing::Test {
 public:
  TestDrawing drawing;
  GeoPackageFixture gpkg;
  // Numbers the classes made in one GeoPackage, so that repeated writes within a test get
  // different names: PIECES1, PIECES2 and so on.
  int classes = 0;
  // The one attribute row given to each writer. Its target name must match the LAYER field that
  // write adds to the class.
  FieldValueRows rows{{ResolveCadProperty(L"基本.图层"), L"LAYER", L"文本"}};

  // What writing the piece into a new class of the type gives: whether it was written, then
  // the features read back.
  std::vector<ReadFeature> write(GisGeometryType type,
                                 const std::function<bool(MappedFeatureWriter&)>& piece,
                                 bool& written) {
    const std::string name = "PIECES" + std::to_string(++classes);
    auto featureClass = gpkg.makeClass(CString(name.c_str()), type,
                                       {attributeField(L"LAYER", esriFieldTypeString, 20)});
    {
      // The inner block ends the writer and the cursor before the class they refer to is reset.
      // Release is checked for a refused piece too.
      auto cursor = featureClass->Insert(true);
      MappedFeatureWriter writer(*featureClass, *cursor, rows);
      written = piece(writer);
      EXPECT_TRUE(cursor->Release());
    }
    // readBack runs ogr2ogr as a separate process on the same file, so the cursor and the class
    // are let go first. The workspace itself stays open.
    featureClass.reset();
    return gpkg.readBack(name);
  }
  // Gives "nothing" only when the writer refused and the layer is empty. A refusal that still left
  // a feature, or a success with a count other than one, gives a text that matches no expected
  // geometry; a success without a feature reads "features: 0".
  std::string wktOf(GisGeometryType type, const std::function<bool(MappedFeatureWriter&)>& piece) {
    bool written = false;
    auto features = write(type, piece, written);
    if (!written) return features.empty() ? "nothing" : "not written, yet a feature";
    return features.size() == 1 ? features[0].wkt : "features: " + std::to_string(features.size());
  }
  int modelSpaceEntities() { return gisexport::modelSpaceEntitiesOf(drawing.db); }
};

// One row of the table: piece makes its entity, calls the writer method under test and returns its
// result. The expected wkt is a geometry or the word "nothing" for a refusal.
struct GeometryCase {
  const char* what;
  GisGeometryType type;
  std::function<bool(MappedFeatureWriter&)> piece;
  const char* wkt;
};

// The caller owns the hatch until it is appended to a database. The square and the island repeat
// their first point and so are closed; the empty bulge arrays keep the edges straight.
AcDbHatch* squareHatch(bool withIsland, bool openSecondLoop) {
  auto* hatch = new AcDbHatch;
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline,
                    points2d({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}), AcGeDoubleArray());
  if (withIsland)
    hatch->appendLoop(AcDbHatch::kPolyline, points2d({{3, 3}, {6, 3}, {6, 6}, {3, 3}}),
                      AcGeDoubleArray());
  // Three different points without a return to the first, so this loop is open. It lies at x 20 to
  // 30, outside the square, and would show up in the WKT if it became a ring.
  if (openSecondLoop)
    hatch->appendLoop(AcDbHatch::kPolyline, points2d({{20, 0}, {30, 0}, {30, 10}}),
                      AcGeDoubleArray());
  return hatch;
}

// Unlike the hatch loops, these leave out the repeated first point, while the expected rings end
// on it again. Loop 1 is the hole, because it is appended second.
AcDbMPolygon* squareWithHole(bool annotateHole) {
  auto* polygon = new AcDbMPolygon;
  polygon->appendMPolygonLoop(points2d({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), AcGeDoubleArray());
  polygon->appendMPolygonLoop(points2d({{3, 3}, {6, 3}, {6, 6}}), AcGeDoubleArray());
  if (annotateHole) polygon->setLoopDirection(1, AcDb::kAnnotation);
  return polygon;
}

TEST_F(FeatureWriter, EachKindBecomesItsGeometry) {
  // The end gets the negated z, so a single line tests both signs: z 5 runs from 5 to -5 and must
  // read back as 5 and 0. The length decides acceptance: 0.01 is refused, 0.02 is written.
  auto line = [](double length, double z) {
    return [=](MappedFeatureWriter& w) {
      AcDbLine piece(AcGePoint3d(0, 2, z), AcGePoint3d(length, 2, -z));
      return w.WriteCurveFeature(&piece);
    };
  };
  // The fourth corner is (x3, 3). With 0 it falls on the third corner and the ring has three
  // corners; with 4 it is a corner of its own and follows the third in the ring.
  auto solid = [](double x3) {
    return [=](MappedFeatureWriter& w) {
      AcDbSolid piece(AcGePoint3d(0, 0, 0), AcGePoint3d(4, 0, 0), AcGePoint3d(0, 3, 0),
                      AcGePoint3d(x3, 3, 0));
      return w.WriteSolidFeature(&piece);
    };
  };
  const GeometryCase cases[] = {
      {"a line of 0.01", esriGeometryPolyline, line(0.01, 0), "nothing"},
      {"a line of 0.02", esriGeometryPolyline, line(0.02, 0),
       "MULTILINESTRING Z ((0 2 0,0.02 2.0 0))"},
      {"z 5 stays, z -5 is 0", esriGeometryPolyline, line(3, 5), "MULTILINESTRING Z ((0 2 5,3 2 0))"},
      {"a right-justified text at its position", esriGeometryPoint,
       [](MappedFeatureWriter& w) {
         AcDbText piece(AcGePoint3d(7, 8, 9), L"路", AcDbObjectId::kNull, 2, 0);
         piece.setHorizontalMode(AcDb::kTextRight);
         // Position and alignment point differ in x, 7 against 20, so the WKT shows which of the
         // two was taken.
         piece.setAlignmentPoint(AcGePoint3d(20, 8, 9));
         return w.WriteTextFeature(&piece);
       },
       "POINT Z (7 8 9)"},
      {"a triangular solid", esriGeometryPolygon, solid(0),
       "MULTIPOLYGON Z (((0 0 0,4 0 0,0 3 0,0 0 0)))"},
      {"a four-cornered solid in stored order", esriGeometryPolygon, solid(4),
       "MULTIPOLYGON Z (((0 0 0,4 0 0,0 3 0,4 3 0,0 0 0)))"},
      {"a multi-polygon with a hole", esriGeometryPolygon,
       [](MappedFeatureWriter& w) {
         // This polygon never enters a database, so the unique_ptr has to delete it.
         std::unique_ptr<AcDbMPolygon> piece(squareWithHole(false));
         return w.WriteMPolygonFeature(piece.get());
       },
       "MULTIPOLYGON Z (((0 0 0,10 0 0,10 10 0,0 10 0,0 0 0),(3 3 0,6 3 0,6 6 0,3 3 0)))"},
      {"a loop of another direction gives no ring", esriGeometryPolygon,
       [](MappedFeatureWriter& w) {
         std::unique_ptr<AcDbMPolygon> piece(squareWithHole(true));
         return w.WriteMPolygonFeature(piece.get());
       },
       "MULTIPOLYGON Z (((0 0 0,10 0 0,10 10 0,0 10 0,0 0 0)))"},
      {"a hatch offered to a line class", esriGeometryPolyline,
       [](MappedFeatureWriter& w) {
         std::unique_ptr<AcDbHatch> piece(squareHatch(false, false));
         return w.WriteHatchFeature(piece.get());
       },
       "nothing"},
      {"a line offered to a polygon class", esriGeometryPolygon, line(3, 0), "nothing"},
  };
  for (const GeometryCase& c : cases) {
    EXPECT_EQ(wktOf(c.type, c.piece), c.wkt) << c.what;
  }
}

TEST_F(FeatureWriter, A3dPolylineKeepsItsZAboveZero) {
  AcGePoint3dArray vertices;
  // The last vertex lies below zero: its z of -3 must read back as 0, while 1 and 2 stay.
  for (auto [x, y, z] : {std::tuple{0.0, 0.0, 1.0}, {5.0, 0.0, 2.0}, {5.0, 5.0, -3.0}})
    vertices.append(AcGePoint3d(x, y, z));
  auto* polyline = new AcDb3dPolyline(AcDb::k3dSimplePoly, vertices);
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(id, polyline), Acad::eOk);
    // The database owns the polyline once it is appended. It must be closed here, since an object
    // open for write can't be opened for read below.
    polyline->close();
  }
  EXPECT_EQ(wktOf(esriGeometryPolyline,
                  [&](MappedFeatureWriter& w) {
                    Opened<AcDbCurve> piece(id, AcDb::kForRead);
                    return w.WriteCurveFeature(piece.get());
                  }),
            "MULTILINESTRING Z ((0 0 1,5 0 2,5 5 0))");
}

// The hatch's boundaries are made in the drawing and all erased again.
TEST_F(FeatureWriter, AHatchGivesOneRingPerClosedLoopAndLeavesNoBoundary) {
  colouredLayer(drawing.db, L"YD");
  auto* hatch = squareHatch(true, true);
  hatch->setDatabaseDefaults(&drawing.db);
  // The layer is set after the database defaults, which would otherwise replace it with the
  // drawing's current layer.
  hatch->setLayer(L"YD");
  AcDbObjectId id;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    ASSERT_EQ(space->appendAcDbEntity(id, hatch), Acad::eOk);
    hatch->close();
  }
  // Counted with the hatch already in model space, so an equal count at the end means that the
  // hatch is still there and no boundary remains.
  const int before = modelSpaceEntities();
  bool written = false;
  auto features = write(esriGeometryPolygon, [&](MappedFeatureWriter& w) {
    Opened<AcDbHatch> piece(id, AcDb::kForRead);
    return w.WriteHatchFeature(piece.get());
  }, written);
  EXPECT_TRUE(written);
  ASSERT_EQ(features.size(), 1u);
  // Three loops go in and two rings come out: the open loop at x 20 to 30 is left out and the
  // island becomes an inner ring.
  EXPECT_EQ(features[0].wkt,
            "MULTIPOLYGON Z (((0 0 0,10 0 0,10 10 0,0 10 0,0 0 0),(3 3 0,6 3 0,6 6 0,3 3 0)))");
  EXPECT_EQ(features[0].fields["LAYER"], "YD") << "the hatch gives the values";
  EXPECT_EQ(modelSpaceEntities(), before);
}

// Boundaries are temporary whatever they are: one that is no curve is erased too.
TEST_F(FeatureWriter, EveryBoundaryIsErasedAlsoOneThatIsNoCurve) {
  AcDbObjectIdArray boundaries;
  {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForWrite);
    auto* outline = new AcDbPolyline;
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 0.0}})
      outline->addVertexAt(outline->numVerts(), AcGePoint2d(x, y));
    // The outline closes by repeating (0, 0) and can give a ring. The text can't, but its id goes
    // into the same list.
    AcDbEntity* pieces[] = {outline, new AcDbText(AcGePoint3d(1, 1, 0), L"边", AcDbObjectId::kNull, 1, 0)};
    for (AcDbEntity* piece : pieces) {
      piece->setDatabaseDefaults(&drawing.db);
      AcDbObjectId id;
      ASSERT_EQ(space->appendAcDbEntity(id, piece), Acad::eOk);
      piece->close();
      boundaries.append(id);
    }
  }
  // The owner stands for the piece that the boundaries came from. It has no part in the geometry:
  // the expected ring is the outline's alone.
  AcDbSolid owner;
  EXPECT_EQ(wktOf(esriGeometryPolygon,
                  [&](MappedFeatureWriter& w) { return w.WriteBoundaryFeature(&owner, boundaries); }),
            "MULTIPOLYGON Z (((0 0 0,4 0 0,4 4 0,0 0 0)))");
  // The two boundaries were the only entities appended, so zero means that the text was erased
  // along with the outline.
  EXPECT_EQ(modelSpaceEntities(), 0);
}

}  // namespace
