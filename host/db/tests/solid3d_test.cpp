// AcDb3dSolid: a region extruded, its faces, drawing, filing and DXF polyface mesh; and saving a
// drawing with a version named.
#include "host/db/solid3d.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/db/tests/roundtrip.h"
#include "host/gi/capture.h"

namespace {

// The region of a square of the side at (x, y), less the squares of the holes.
std::unique_ptr<AcDbRegion> squareRegion(double x, double y, double side,
                                         std::initializer_list<double> holeSides = {}) {
  auto square = [](double x0, double y0, double s) {
    auto pline = std::make_unique<AcDbPolyline>();
    const AcGePoint2d corners[] = {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
    for (unsigned i = 0; i < 4; ++i) pline->addVertexAt(i, corners[i]);
    pline->setClosed(true);
    return pline;
  };
  // Returns only the first region made, so the outline must be a single closed loop. The outline
  // stays with the caller, which frees it after the region is built.
  auto region = [](AcDbPolyline* outline) {
    AcDbVoidPtrArray curves, made;
    curves.append(outline);
    AcDbRegion::createFromCurves(curves, made);
    return std::unique_ptr<AcDbRegion>(static_cast<AcDbRegion*>(made[0]));
  };
  auto outer = square(x, y, side);
  std::unique_ptr<AcDbRegion> result = region(outer.get());
  for (double hole : holeSides) {
    // Centres the hole: for a side of 10 and a hole of 4 the offset is 3, so the hole spans 3 to 7
    // in each direction.
    auto inner = square(x + (side - hole) / 2, y + (side - hole) / 2, hole);
    std::unique_ptr<AcDbRegion> cut = region(inner.get());
    result->booleanOper(AcDb::kBoolSubtract, cut.get());
  }
  return result;
}

// The height may be negative, as the shell test uses it. A failed extrusion is reported but the
// solid is still returned, so the calling test goes on with whatever it holds.
std::unique_ptr<AcDb3dSolid> extruded(const AcDbRegion& region, double height) {
  auto solid = std::make_unique<AcDb3dSolid>();
  EXPECT_EQ(solid->extrude(&region, height), Acad::eOk);
  return solid;
}

TEST(Solid3d, ASquareWithAHoleGivesSidesCapsAndItsVolume) {
  const auto region = squareRegion(0, 0, 10, {4});
  const auto solid = extruded(*region, 3);
  double volume = 0;
  ASSERT_EQ(solid->getVolume(volume), Acad::eOk);
  // The ring's area is 100 - 16 = 84, and a height of 3 makes 252.
  EXPECT_NEAR(volume, (100 - 16) * 3, 1e-9);
  const SolidMesh mesh = solid->mesh();
  EXPECT_EQ(mesh.vertices.size(), 16u);  // 8 corners, bottom and top
  int sides = 0, capTriangles = 0;
  // Faces are told apart by their corner count alone: four corners count as a side, anything else
  // as a cap triangle. The conditional picks which counter goes up.
  for (const SolidMesh::Face& face : mesh.faces) (face.corners.size() == 4 ? sides : capTriangles)++;
  EXPECT_EQ(sides, 8);
  // Outline and hole have 8 corners together, and triangulating a polygon with one hole takes 8 +
  // 2 - 2 = 8 triangles for each cap.
  EXPECT_EQ(capTriangles, 2 * 8);  // a square ring takes 8 triangles
  // The comparison is exact because the caps must lie on the two planes themselves, not merely
  // near them.
  for (const AcGePoint3d& p : mesh.vertices) EXPECT_TRUE(p.z == 0 || p.z == 3) << p.z;
}

TEST(Solid3d, ExtrusionRefusesATaperAnEmptyRegionAndNoHeight) {
  const auto region = squareRegion(0, 0, 10);
  AcDbRegion empty;
  struct Case {
    const AcDbRegion* region;
    double height, taper;
    Acad::ErrorStatus want;
  };
  // Each case breaks one condition and keeps the others valid, so the status expected can only
  // come from that one. The solid must also stay null after a refusal.
  for (const Case& c : {Case{region.get(), 5, 0.1, Acad::eNotImplemented},
                        Case{&empty, 5, 0, Acad::eInvalidInput},
                        Case{region.get(), 0, 0, Acad::eInvalidInput},
                        Case{nullptr, 5, 0, Acad::eNullEntityPointer}}) {
    AcDb3dSolid solid;
    EXPECT_EQ(solid.extrude(c.region, c.height, c.taper), c.want);
    EXPECT_TRUE(solid.isNull());
  }
}

TEST(Solid3d, DrawsOneShellWithTheCapsInnerEdgesHidden) {
  const auto region = squareRegion(0, 0, 10);
  // A negative height extrudes to the other side of the region's plane, and the shell must come
  // out just as complete.
  const auto solid = extruded(*region, -2);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(solid.get());
  ASSERT_EQ(list.primitives.size(), 1u);
  const auto* shell = acgiShapeIf<AcGiShellPrimitive>(list.primitives[0].shape);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(shell->vertices.size(), 8u);
  int hidden = 0;
  for (std::uint8_t shown : shell->edgeVisibility) hidden += shown ? 0 : 1;
  EXPECT_EQ(hidden, 4);  // the diagonal of each cap, seen from both of its triangles
}

TEST(Solid3d, FiledInTheDrawingAndWrittenToDxfAsAPolyfaceMesh) {
  AcDbDatabase db;
  const auto region = squareRegion(5, 5, 10, {4});
  // release() is needed because appendToModelSpace takes the solid over and closes or deletes it.
  appendToModelSpace(db, extruded(*region, 3).release());

  // The drawing reader fills an empty database, so this one is built without the default contents;
  // the DXF reader below gets a new drawing with them.
  AcDbDatabase loaded(false, true);
  ASSERT_EQ(drawingRoundTrip(db, loaded), Acad::eOk);
  AcDbDatabase fromDxf;
  ASSERT_EQ(dxfDrawingRoundTrip(db, fromDxf), Acad::eOk);

  Opened<AcDbBlockTableRecord> space(loaded.modelSpaceId(), AcDb::kForRead);
  ASSERT_EQ(space->entityIds().size(), 1u);
  Opened<AcDb3dSolid> solid(space->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(solid);
  double volume = 0;
  solid->getVolume(volume);
  EXPECT_NEAR(volume, 84 * 3, 1e-9);

  Opened<AcDbBlockTableRecord> dxfSpace(fromDxf.modelSpaceId(), AcDb::kForRead);
  ASSERT_EQ(dxfSpace->entityIds().size(), 1u);
  // The DXF path does not bring the solid back as a solid, so the entity is opened as a mesh here.
  Opened<AcDbPolyFaceMesh> mesh(dxfSpace->entityIds()[0], AcDb::kForRead);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->numVertices(), 16);
  // The 8 sides and the 8 triangles of each of the two caps become one mesh face apiece.
  EXPECT_EQ(mesh->numFaces(), 8 + 16);
}

TEST(DatabaseSaveAs, AVersionNamedWritesTheOneDrawingFormat) {
  AcDbDatabase db;
  const auto region = squareRegion(0, 0, 10);
  appendToModelSpace(db, extruded(*region, 1).release());
  // The process id keeps test processes running at the same time from writing each other's file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pxa_solid_" + std::to_string(::getpid()) + ".dwg");
  ASSERT_EQ(db.saveAs(file.wstring().c_str(), false, AcDb::kDHL_1015), Acad::eOk);
  AcDbDatabase back(false, true);
  ASSERT_EQ(back.readDwgFile(file.wstring().c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(back.modelSpaceId(), AcDb::kForRead);
  ASSERT_EQ(space->entityIds().size(), 1u);
  // The entity must open as a solid, which shows that naming a version did not turn it into
  // something else.
  EXPECT_TRUE(Opened<AcDb3dSolid>(space->entityIds()[0], AcDb::kForRead));
  std::filesystem::remove(file);
}

}  // namespace
