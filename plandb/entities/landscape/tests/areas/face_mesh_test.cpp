// The 3D face mesh: its listing, plan and 3D drawings, moves and placing, its outline polylines,
// its record (every version, with the older axes converted) and its explodes.
#include "plandb/entities/landscape/face_mesh.h"

#include "host/db/circularcurve.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/line.h"
#include "host/db/polyfacemesh.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using FaceMesh = AreasTest;

// Two triangles over the unit square at z 1.
std::unique_ptr<AcdbPxaxgMesh> twoTriangles() {
  // The two triangles share the diagonal from vertex 0 to vertex 2. Lying at z 1 lets the tests
  // tell a flattened drawing from one at the mesh's own height.
  auto mesh = std::make_unique<AcdbPxaxgMesh>();
  mesh->setData(points3d({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}),
                points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                ints({3, 0, 1, 2, 3, 0, 2, 3}));
  return mesh;
}

// The one shell drawn (an empty one when there is none).
AcGiShellPrimitive onlyShell(const AcGiDisplayList& list) {
  const auto shells = all<AcGiShellPrimitive>(list);
  // This check does not stop the test, so the return below must cope with an empty list rather
  // than read its first element.
  EXPECT_EQ(shells.size(), 1u);
  return shells.empty() ? AcGiShellPrimitive{} : acgiShapeAs<AcGiShellPrimitive>(shells[0]->shape);
}

TEST_F(FaceMesh, ListingCountsVerticesAndFaceListEntries) {
  AcdbPxaxgMesh fresh;
  drafting_test::expectListingEndsWith(fresh, row(L"名称", L"\"\"", L"材质", L"\"\"") +
                                                  row(L"顶点数量", L"0", L"面数量", L"0") +
                                                  row(L"备注", L"\"\"") + L"\n");
  // A mesh without data must draw nothing in either view, not an empty shell.
  EXPECT_TRUE(drawn(fresh).primitives.empty());
  EXPECT_TRUE(drawn(fresh, kAcGiHideOrShadeCommand).primitives.empty());
  auto mesh = twoTriangles();
  mesh->setNametxt(L"假山");
  // The second figure is the length of the face list, not the number of faces: two triangles of
  // one count and three indices each make 8.
  drafting_test::expectListingEndsWith(*mesh, row(L"名称", L"\"假山\"", L"材质", L"\"\"") +
                                                  row(L"顶点数量", L"4", L"面数量", L"8") +
                                                  row(L"备注", L"\"\"") + L"\n");
  const AcGiDisplayList plan = drawn(*mesh);
  const auto lines = all<AcGiPolylinePrimitive>(plan);
  // One polyline for each triangle. The vertices are at z 1, so the zeros checked below show that
  // the plan is flattened.
  ASSERT_EQ(lines.size(), 2u);
  for (const AcGiPrimitive* p : lines)
    for (const AcGePoint3d& v : acgiShapeAs<AcGiPolylinePrimitive>(p->shape).points)
      EXPECT_EQ(v.z, 0);
}

TEST_F(FaceMesh, QuadrilateralIsWholeIn3DAndATriangleInPlan) {
  AcdbPxaxgMesh mesh;
  mesh.setData(points3d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}),
               points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}),  // one short
               ints({4, 0, 1, 2, 3}));
  AcGiShellPrimitive shell = onlyShell(drawn(mesh, kAcGiHideOrShadeCommand));
  EXPECT_EQ(shell.faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
  EXPECT_TRUE(shell.mappingCoords.empty());  // drawn without texture
  const AcGiDisplayList plan = drawn(mesh);
  const auto lines = all<AcGiPolylinePrimitive>(plan);
  ASSERT_EQ(lines.size(), 1u);
  const auto& pts = acgiShapeAs<AcGiPolylinePrimitive>(lines[0]->shape).points;
  // The plan uses only the first three indices of the face and then returns to the first, so the
  // corner (0, 2) does not appear.
  const std::vector<AcGePoint3d> want = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 0, 0}};
  ASSERT_EQ(pts.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_TRUE(pts[i] == want[i]) << i << ": " << pts[i].x << "," << pts[i].y << "," << pts[i].z;

  // A face naming a vertex outside the list is left out of the shell and the plan alike.
  mesh.setData(points3d({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}), points3d({}),
               ints({3, 0, 1, 2, 3, 0, 2, 5}));
  shell = onlyShell(drawn(mesh, kAcGiHideOrShadeCommand));
  EXPECT_EQ(shell.faceList, (std::vector<std::int32_t>{3, 0, 1, 2}));
  EXPECT_EQ(all<AcGiPolylinePrimitive>(drawn(mesh)).size(), 1u);
}

TEST_F(FaceMesh, ElevationPlacingGripsAndSnaps) {
  auto mesh = twoTriangles();
  // The base starts at z 0.5 and the elevation is then set to 2, so the vertices rise by the
  // difference of 1.5, from 1 to 2.5.
  mesh->setBasept({5, 5, 0.5});
  mesh->setElev(2);
  AcGePoint3dArray v, c;
  AcGeIntArray f;
  mesh->getData(v, c, f);
  EXPECT_DOUBLE_EQ(v[0].z, 2.5);
  AcGePoint3d base;
  mesh->basept(base);
  EXPECT_EQ(base, AcGePoint3d(5, 5, 2));

  // The vertices shift by (10, 20), not by the (5, 15) between the old base and the new one. Their
  // heights stay at 2.5 although the base takes the z of 0 it was given.
  ASSERT_EQ(mesh->M_SetPlace({10, 20, 0}), 1);
  mesh->getData(v, c, f);
  EXPECT_EQ(v[1], AcGePoint3d(11, 20, 2.5));
  mesh->basept(base);
  EXPECT_EQ(base, AcGePoint3d(10, 20, 0));
  // Two vertices are too few to place: the call returns 0 and moves nothing.
  AcdbPxaxgMesh small;
  small.setData(points3d({{1, 1, 1}, {2, 2, 2}}), points3d({}), ints({}));
  EXPECT_EQ(small.M_SetPlace({10, 20, 0}), 0);
  small.getData(v, c, f);
  EXPECT_EQ(v[0], AcGePoint3d(1, 1, 1));

  AcGePoint3dArray snaps;
  AcDbIntArray geomIds;
  for (AcDb::OsnapMode mode : {AcDb::kOsModeEnd, AcDb::kOsModeCen, AcDb::kOsModeNear}) {
    // Cleared on each round so that the count of 1 is judged for each mode by itself.
    snaps.setLogicalLength(0);
    mesh->getOsnapPoints(mode, 0, {}, {}, AcGeMatrix3d(), snaps, geomIds);
    EXPECT_EQ(snaps.length(), 1);
    EXPECT_EQ(snaps[0], base);
  }
  AcDbIntArray two;
  two.append(0), two.append(0);
  mesh->moveGripPointsAt(two, {1, 0, 0});  // more than one index: nothing
  mesh->basept(base);
  EXPECT_EQ(base, AcGePoint3d(10, 20, 0));
  AcDbIntArray one;
  one.append(0);
  // A single index moves base and vertices together, both by 1 in x.
  mesh->moveGripPointsAt(one, {1, 0, 0});
  mesh->basept(base);
  EXPECT_EQ(base, AcGePoint3d(11, 20, 0));
  mesh->getData(v, c, f);
  EXPECT_EQ(v[1], AcGePoint3d(12, 20, 2.5));
}

TEST_F(FaceMesh, OutlinePolylinesFromCurves) {
  AcdbPxaxgMesh mesh;
  auto closed = std::make_unique<AcDbPolyline>();
  for (unsigned int i = 0; i < 3; ++i)
    closed->addVertexAt(i, square(0, 0, 4)[static_cast<int>(i)], 0, -1, -1);
  closed->setClosed(true);
  closed->setConstantWidth(0.5);
  AcDbLine line({0, 0, 0}, {5, 0, 0});
  AcDbArc arc({0, 0, 0}, 2, 0, M_PI / 2);
  AcDbVoidPtrArray curves;
  // The array holds plain pointers to objects the test owns, two of them on the stack. The mesh
  // therefore has to build polylines of its own and must not keep or delete these.
  curves.append(closed.get()), curves.append(&line), curves.append(&arc);
  mesh.setXTPlines(curves);
  ASSERT_EQ(mesh.plineCount(), 3);
  EXPECT_FALSE(mesh.pline(0)->isClosed());
  EXPECT_EQ(mesh.pline(0)->numVerts(), 4u);  // the first vertex again at the end
  double width = 0;
  mesh.pline(0)->getConstantWidth(width);
  // The width of a source polyline is carried over; a line has none, so its outline gets 0.
  EXPECT_EQ(width, 0.5);
  mesh.pline(1)->getConstantWidth(width);
  EXPECT_EQ(width, 0);
  // Only a lower bound, because the number of points an arc is cut into is not what this test
  // fixes.
  EXPECT_GE(mesh.pline(2)->numVerts(), 2u);

  // With outlines the plan and the explode are the outlines; without, one polyline per triangle
  // step (a face list of 7 entries holds one).
  EXPECT_EQ(markersOf(drawn(mesh)), std::set<std::intptr_t>({1}));
  EXPECT_EQ(exploded(mesh).size(), 3u);
  // Outlines take precedence over faces in the plan and the explode, so they have to go before the
  // triangle can show.
  mesh.M_RemoveXtPlines();
  mesh.setData(points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), points3d({}),
               ints({3, 0, 1, 2, 3, 0, 2}));
  const auto pieces = exploded(mesh);
  ASSERT_EQ(pieces.size(), 1u);
  const auto* triangle = AcDbPolyline::cast(pieces[0].get());
  ASSERT_TRUE(triangle);
  // Three corners and the first one again, which is why the polyline is left open.
  EXPECT_EQ(triangle->numVerts(), 4u);
  EXPECT_FALSE(triangle->isClosed());
}

// A record of the given version after the entity's own fields.
RecordingDwgFiler& startMeshRecord(RecordingDwgFiler& filer, Adesk::UInt16 version) {
  // The qualified call writes only the base class's fields, without the mesh's own, so the caller
  // can choose the version and everything after it.
  AcdbPxaxgMesh blank;
  blank.AcDbEntity::dwgOutFields(&filer);
  filer.writeUInt16(version);
  return filer;
}

// The closing fields shared by the version 1 and version 5 records here. The first string is the
// name, so a mesh compared with this tail must be named likewise.
void writeMeshTail(RecordingDwgFiler& f) {
  f.writePoint3d(AcGePoint3d::kOrigin);
  f.writeHardPointerId(AcDbHardPointerId());
  f.writeString(L"石");
  f.writeString(L"");
}

// Hands the status back instead of checking it, as some callers expect the reading to fail.
Acad::ErrorStatus readMesh(AcdbPxaxgMesh& mesh, const RecordingDwgFiler& written) {
  AcDbBufferFiler reader = written.reader();
  return mesh.dwgInFields(&reader);
}

TEST_F(FaceMesh, RecordsOfEveryVersion) {
  // Version 5 item by item, and back unchanged.
  auto mesh = twoTriangles();
  AcGeVector3dArray normals;
  for (int i = 0; i < 4; ++i) normals.append(AcGeVector3d::kZAxis);
  mesh->setNormals(normals);
  mesh->setNametxt(L"石");
  // The record is spelled out by hand. A change made alike to writer and reader would pass the
  // round trip below but not this comparison.
  RecordingDwgFiler expected;
  startMeshRecord(expected, 5);
  expected.writeUInt32(0);
  // Each list carries its own 32-bit count: 4 vertices, 4 texture coordinates, 8 face entries and
  // 4 normals.
  expected.writeInt32(4);
  for (const AcGePoint3d& p : points3d({{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}))
    expected.writePoint3d(p);
  expected.writeInt32(4);
  for (const AcGePoint3d& p : points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}))
    expected.writePoint3d(p);
  expected.writeInt32(8);
  for (int v : {3, 0, 1, 2, 3, 0, 2, 3}) expected.writeInt32(v);
  expected.writeInt32(4);
  for (int i = 0; i < 4; ++i) expected.writeVector3d(AcGeVector3d::kZAxis);
  writeMeshTail(expected);
  RecordingDwgFiler written;
  ASSERT_EQ(mesh->dwgOutFields(&written), Acad::eOk);
  EXPECT_EQ(written.bytes(), expected.bytes());
  AcdbPxaxgMesh back;
  ASSERT_EQ(readMesh(back, written), Acad::eOk);
  // Writing the reread mesh again compares every stored field at once, including those getData
  // does not return.
  RecordingDwgFiler again;
  back.dwgOutFields(&again);
  EXPECT_EQ(again.bytes(), written.bytes());

  // Version 1: 16-bit counts, pairs, discarded pairs; the vertex converted to the world's axes.
  RecordingDwgFiler v1;
  startMeshRecord(v1, 1);
  // One count covers pairs of a vertex and its texture coordinate, where version 5 has two
  // separate lists. The 32-bit number that opens versions 3 and 5 is absent as well.
  v1.writeInt16(1);
  v1.writePoint3d({1, 2, 3}), v1.writePoint3d({0.5, 0.5, 0});
  v1.writeInt16(4);
  for (int v : {3, 0, 0, 0}) v1.writeInt16(static_cast<Adesk::Int16>(v));
  // These pairs are not kept, but they must be read past, or the tail would be taken from the
  // wrong place.
  v1.writeInt16(1);
  v1.writePoint3d({9, 9, 9}), v1.writePoint3d({9, 9, 9});
  writeMeshTail(v1);
  AcdbPxaxgMesh old;
  ASSERT_EQ(readMesh(old, v1), Acad::eOk);
  AcGePoint3dArray v, c;
  AcGeIntArray f;
  old.getData(v, c, f);
  ASSERT_EQ(v.length(), 1);
  // The conversion turns y from 2 to -2 and keeps x and z. It is compared with a tolerance because
  // it is computed, while the texture coordinate passes through unchanged and is compared exactly.
  EXPECT_TRUE(v[0].isEqualTo({1, -2, 3}, AcGeTol(1e-9, 1e-9)));
  EXPECT_EQ(c[0], AcGePoint3d(0.5, 0.5, 0));
  EXPECT_EQ(f, ints({3, 0, 0, 0}));

  // A newer version stays a proxy; a negative or overlong count refuses the record whole.
  struct Case {
    const char* what;
    Adesk::UInt16 version;
    void (*write)(RecordingDwgFiler&);
    Acad::ErrorStatus status;
  };
  const Case cases[] = {
      {"newer", 6, [](RecordingDwgFiler&) {}, Acad::eMakeMeProxy},
      {"negative 16-bit count", 3,
       [](RecordingDwgFiler& r) {
         r.writeUInt32(0);
         r.writeInt16(-2);
       },
       Acad::eEndOfObject},
      {"count past the end", 5,
       [](RecordingDwgFiler& r) {
         // The count announces 100000 vertices and the record ends right after it.
         r.writeUInt32(0);
         r.writeInt32(100000);
       },
       Acad::eEndOfObject},
  };
  for (const Case& k : cases) {
    RecordingDwgFiler record;
    startMeshRecord(record, k.version);
    k.write(record);
    // Starts from a filled mesh, so that the four vertices found afterwards show that a refused
    // record has not replaced the old data.
    auto kept = twoTriangles();
    const Acad::ErrorStatus status = readMesh(*kept, record);
    // The proxy status has to match exactly, as it tells the host to keep the object as a proxy.
    // For the other rows any failure will do.
    if (k.status == Acad::eMakeMeProxy)
      EXPECT_EQ(status, k.status) << k.what;
    else
      EXPECT_NE(status, Acad::eOk) << k.what;
    kept->getData(v, c, f);
    EXPECT_EQ(v.length(), 4) << k.what;
  }
}

TEST_F(FaceMesh, ThreeDExplodeMakesAMeshOnlyWithoutATarget) {
  auto mesh = twoTriangles();
  mesh->setLayer(L"0");
  // Counted beforehand because only the difference matters: a target leaves the number as it is,
  // null adds exactly one.
  const std::size_t before = drawing.entityIds(drawing.db).size();
  int target = 0;
  mesh->M_Explode(&target);
  EXPECT_EQ(drawing.entityIds(drawing.db).size(), before);
  mesh->M_Explode(nullptr);
  const auto ids = drawing.entityIds(drawing.db);
  ASSERT_EQ(ids.size(), before + 1);
  // The new entity is expected last in the drawing's order, so `before + 1` has to hold before
  // back() can be taken as the mesh just made.
  Opened<AcDbPolyFaceMesh> made(ids.back(), AcDb::kForRead);
  EXPECT_TRUE(made);
}

}  // namespace
