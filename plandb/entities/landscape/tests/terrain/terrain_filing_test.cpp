// The drawing-file records of the four terrain entities item by item, their older and newer
// versions, damaged records, round trips, and DXF.
#include "host/db/filer/bufferfiler.h"
#include "plandb/entities/landscape/tests/terrain/terrain_fixture.h"

namespace {

using namespace terrain_test;
using drafting_test::recordItems;
using drafting_test::repeat;
using drafting_test::startRecord;
using drafting_test::T;
using TerrainFiling = TerrainTest;

// Four corners without a closing copy, all sides straight; the elevation and the angles keep their
// initial values.
std::unique_ptr<AcdbPxaxgForm> squareForm() {
  auto form = std::make_unique<AcdbPxaxgForm>();
  AcGeDoubleArray bulges;
  for (int k = 0; k < 4; ++k) bulges.append(0);
  form->setPline(points2d({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), bulges);
  form->setHeight(3);
  return form;
}

// The lists pin the order and type of each item, which readers depend on because a record has no
// field names. A count stands before each run of points, indices or vectors, and it must match the
// number of entries after it.
TEST_F(TerrainFiling, RecordsFileTheirItemsInOrder) {
  auto cell = squareCell(10, {1, 2, 3, 2});
  std::vector<T> cellItems = {T::kUInt16,  T::kUInt16,  T::kDouble, T::kPoint3d,
                              T::kBoolean, T::kBoolean, T::kUInt32};
  repeat(cellItems, {T::kPoint2d, T::kDouble, T::kDouble}, 4);
  cellItems.push_back(T::kUInt32);
  repeat(cellItems, {T::kPoint2d}, 4);
  EXPECT_EQ(recordItems(*cell), cellItems);

  auto mesh = meshOf(points3d({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}}));
  AcGePoint3dArray coords = points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  mesh->setCoords(coords);
  std::vector<T> meshItems = {T::kUInt16, T::kInt32};
  repeat(meshItems, {T::kPoint3d}, 4);
  meshItems.push_back(T::kInt32);
  // Four points make two triangles, each filed as the count 3 and three indices, so the list holds
  // 2 × 4 = 8 integers.
  repeat(meshItems, {T::kInt32}, 8);
  meshItems.push_back(T::kInt32);
  repeat(meshItems, {T::kVector3d}, 4);
  meshItems.push_back(T::kInt32);
  repeat(meshItems, {T::kPoint3d}, 4);
  repeat(meshItems, {T::kBoolean, T::kBoolean, T::kDouble, T::kHardPointerId}, 1);
  EXPECT_EQ(recordItems(*mesh), meshItems);

  AcdbPxaxgFace face;
  face.setVertexs(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 5}}));
  std::vector<T> faceItems = {T::kUInt16, T::kUInt32};
  // The closing copy is filed with the ring, so three given points make four.
  repeat(faceItems, {T::kPoint3d}, 4);
  faceItems.push_back(T::kHardPointerId);
  EXPECT_EQ(recordItems(face), faceItems);

  std::vector<T> formItems = {T::kUInt16, T::kUInt32};
  // Unlike the face, the form files its four corners without a closing copy, each point followed
  // by its bulge.
  repeat(formItems, {T::kPoint2d, T::kDouble}, 4);
  repeat(formItems, {T::kDouble}, 5);
  formItems.push_back(T::kHardPointerId);
  EXPECT_EQ(recordItems(*squareForm()), formItems);
}

// Each entity read back from its record files the same bytes again.
TEST_F(TerrainFiling, RoundTripsKeepEveryValue) {
  auto cell = squareCell(10, {-1, 2, 3, 2});
  cell->SetPtAt(2, -4.5, 1);
  cell->setPt1(AcGePoint3d(1, 2, 0)), cell->setNumber(12), cell->setBgflg(0);
  auto mesh = meshOf(points3d({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}, {5, 5, 9}}));
  mesh->setScale(2.5), mesh->setViewcolorflg(0);
  mesh->M_CalCoords(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
  AcdbPxaxgFace face;
  face.setVertexs(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 5}}));
  auto form = squareForm();
  form->setElev(2), form->setAngx(0.3), form->setAngy(-0.2);
  // The element type is spelled out because the pointers have different types, from which a braced
  // list could not deduce one.
  for (AcDbEntity* e :
       std::initializer_list<AcDbEntity*>{cell.get(), mesh.get(), &face, form.get()}) {
    RecordingDwgFiler f;
    ASSERT_EQ(e->dwgOutFields(&f), Acad::eOk);
    // The runtime class creates the empty entity, so one loop serves all four classes.
    std::unique_ptr<AcDbObject> back(static_cast<AcDbObject*>(e->isA()->create()));
    AcDbBufferFiler reader = f.reader();
    ASSERT_EQ(back->dwgInFields(&reader), Acad::eOk) << e->isA()->name();
    RecordingDwgFiler again;
    back->dwgOutFields(&again);
    // Comparing bytes covers every filed item without a getter for each. Class names in the
    // messages tell which entity differs.
    EXPECT_EQ(again.bytes(), f.bytes()) << e->isA()->name();
  }
}

// Newer versions answer 301; older ones that end at their version read nothing and keep the
// entity's values.
TEST_F(TerrainFiling, OtherVersions) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<AcDbEntity>()> make;
    Adesk::UInt16 version;
    Acad::ErrorStatus status;
  };
  auto cell = [] { return std::unique_ptr<AcDbEntity>(squareCell(10, {1, 1, 1, 1})); };
  auto mesh = [] {
    return std::unique_ptr<AcDbEntity>(meshOf(points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})));
  };
  auto face = [] { return std::unique_ptr<AcDbEntity>(std::make_unique<AcdbPxaxgFace>()); };
  auto form = [] { return std::unique_ptr<AcDbEntity>(squareForm()); };
  // Each refused version is one above the version that the other tests file for that class: 4 for
  // the cell, 2 for the mesh, 1 for the face and the form.
  const Case cases[] = {{"cell 5", cell, 5, Acad::eMakeMeProxy}, {"cell 3", cell, 3, Acad::eOk},
                        {"mesh 3", mesh, 3, Acad::eMakeMeProxy}, {"mesh 0", mesh, 0, Acad::eOk},
                        {"face 2", face, 2, Acad::eMakeMeProxy}, {"face 0", face, 0, Acad::eOk},
                        {"form 2", form, 2, Acad::eMakeMeProxy}, {"form 0", form, 0, Acad::eOk}};
  for (const Case& c : cases) {
    std::unique_ptr<AcDbEntity> entity = c.make();
    RecordingDwgFiler before;
    entity->dwgOutFields(&before);
    RecordingDwgFiler f;
    // The qualified call files only the base entity's part, which has to come before the version.
    // The record then stops, so a reader that went on for more items would find none.
    entity->AcDbEntity::dwgOutFields(&f);
    f.writeUInt16(c.version);
    AcDbBufferFiler reader = f.reader();
    EXPECT_EQ(entity->dwgInFields(&reader), c.status) << c.what;
    if (c.status != Acad::eOk) continue;
    RecordingDwgFiler after;
    entity->dwgOutFields(&after);
    // Equal bytes before and after show that the short record changed none of the filed values.
    EXPECT_EQ(after.bytes(), before.bytes()) << c.what;
  }
}

TEST(TerrainFilingProxies, NewerRecordsStayProxiesByteForByte) {
  using drafting_test::NewerRecord;
  drafting_test::expectProxyKeptByteForByte(new NewerRecord<AcdbPxaTF>);
  drafting_test::expectProxyKeptByteForByte(new NewerRecord<AcdbPxaxgDixin>);
  drafting_test::expectProxyKeptByteForByte(new NewerRecord<AcdbPxaxgFace>);
  drafting_test::expectProxyKeptByteForByte(new NewerRecord<AcdbPxaxgForm>);
}

TEST_F(TerrainFiling, MeshVersionOneHasNoCoordinates) {
  RecordingDwgFiler f;
  startRecord<AcdbPxaxgDixin>(f, 1);
  f.writeInt32(3);
  for (const AcGePoint3d& p : {AcGePoint3d(0, 0, 1), AcGePoint3d(4, 0, 2), AcGePoint3d(0, 4, 3)})
    f.writePoint3d(p);
  f.writeInt32(4);
  for (int v : {3, 0, 1, 2}) f.writeInt32(v);
  // This is the count of the vectors, here none. In version 2 a coordinate count follows it; a
  // reader expecting one here would take the two flags and the scale for part of a list.
  f.writeInt32(0);
  f.writeBoolean(false), f.writeBoolean(true), f.writeDouble(-3);
  f.writeHardPointerId(AcDbHardPointerId());
  Acad::ErrorStatus es;
  auto mesh = drafting_test::readRecord<AcdbPxaxgDixin>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  AcGePoint3dArray points, coords;
  AcArray<int> faces;
  mesh->getData(points, faces);
  mesh->getCoords(coords);
  EXPECT_EQ(points.length(), 3);
  EXPECT_EQ(faces.length(), 4);
  EXPECT_TRUE(coords.isEmpty());
  double scale = 0;
  mesh->scale(scale);
  EXPECT_EQ(scale, -3);  // stored as read
  // Drawing changes the entity: the negative scale passes through reading untouched and becomes 1
  // only when the mesh is drawn.
  drawn(*mesh);          // the plan drawing repairs it
  mesh->scale(scale);
  EXPECT_EQ(scale, 1);
}

// Damage: a count beyond the record, a negative count or a face naming a vertex that is not there
// leaves the record a proxy and the entity as it was.
TEST_F(TerrainFiling, DamagedRecordsStayProxies) {
  struct Case {
    const char* what;
    Adesk::Int32 vertices;
    std::vector<Adesk::Int32> faces;
  };
  // With three vertices the valid indices are 0 to 2, so 3 is out of range. The list 3, 0, 1
  // announces three indices but holds two. The second case claims a million points while three at
  // most are written.
  const Case cases[] = {{"negative vertex count", -1, {}},
                        {"vertex count beyond the record", 1000000, {}},
                        {"index outside the vertices", 3, {3, 0, 1, 3}},
                        {"face running past the list", 3, {3, 0, 1}},
                        {"negative face count", 3, {-3, 0, 1, 2}}};
  for (const Case& c : cases) {
    RecordingDwgFiler f;
    startRecord<AcdbPxaxgDixin>(f, 2);
    f.writeInt32(c.vertices);
    // The inner bound writes no more than three points and the outer one turns -1 into none. The
    // points (0, 0), (1, 1) and (2, 4) are not in line, so the triangle itself gives no cause for
    // refusal.
    for (int k = 0; k < std::max(0, std::min(c.vertices, 3)); ++k)
      f.writePoint3d(AcGePoint3d(k, k * k, 0));
    f.writeInt32(static_cast<Adesk::Int32>(c.faces.size()));
    for (Adesk::Int32 v : c.faces) f.writeInt32(v);
    // Version 2 has two more counts here, for vectors and coordinates, both empty.
    f.writeInt32(0), f.writeInt32(0);
    f.writeBoolean(true), f.writeBoolean(true), f.writeDouble(5);
    f.writeHardPointerId(AcDbHardPointerId());
    // The target has four vertices and two triangles, 8 list entries, unlike any record above, so
    // a read that replaced its data before finding the damage would show in the lengths.
    auto mesh = meshOf(points3d({{0, 0, 0}, {9, 0, 0}, {0, 9, 0}, {9, 9, 0}}));
    AcDbBufferFiler reader = f.reader();
    EXPECT_EQ(mesh->dwgInFields(&reader), Acad::eMakeMeProxy) << c.what;
    AcGePoint3dArray points;
    AcArray<int> faces;
    mesh->getData(points, faces);
    EXPECT_EQ(points.length(), 4) << c.what;
    EXPECT_EQ(faces.length(), 8) << c.what;
  }
  for (bool cellRecord : {true, false}) {
    RecordingDwgFiler f;
    if (cellRecord) {
      startRecord<AcdbPxaTF>(f, 4);
      // The items before the count are well formed, which leaves the count as the cause of the
      // refusal.
      f.writeUInt16(1), f.writeDouble(2), f.writePoint3d(AcGePoint3d()), f.writeBoolean(true),
          f.writeBoolean(true);
    } else {
      startRecord<AcdbPxaxgForm>(f, 1);
    }
    // The largest 32-bit count is followed by a single double, so the record cannot hold what it
    // announces.
    f.writeUInt32(0xFFFFFFFFu);
    f.writeDouble(1);
    Acad::ErrorStatus es;
    if (cellRecord)
      drafting_test::readRecord<AcdbPxaTF>(f, es);
    else
      drafting_test::readRecord<AcdbPxaxgForm>(f, es);
    EXPECT_EQ(es, Acad::eMakeMeProxy) << cellRecord;
  }
}

TEST_F(TerrainFiling, FormKeepsTheSecondElevation) {
  RecordingDwgFiler f;
  startRecord<AcdbPxaxgForm>(f, 1);
  f.writeUInt32(3);
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(5, 0), AcGePoint2d(0, 5)})
    f.writePoint2d(p), f.writeDouble(0);
  // The first and the fourth value are both elevations, 1 and 7, and differ so that the check can
  // tell which one is kept. The fifth is the height.
  for (double v : {1.0, 0.1, 0.2, 7.0, 4.0}) f.writeDouble(v);
  f.writeHardPointerId(AcDbHardPointerId());
  Acad::ErrorStatus es;
  auto form = drafting_test::readRecord<AcdbPxaxgForm>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  double elev = 0, height = 0;
  form->elev(elev), form->height(height);
  EXPECT_EQ(elev, 7);
  EXPECT_EQ(height, 4);
}

// The cell files its own groups; the mesh, face and form their marker and version only. A cell
// group out of order is pushed back with the fields before it kept.
TEST_F(TerrainFiling, Dxf) {
  auto cell = squareCell(10, {1, 1, 1, 1});
  cell->setNumber(31), cell->setHgt(2.5), cell->setPt1(AcGePoint3d(4, 5, 0)), cell->setNumflg(0);
  // The order of adding matters: the ids read back below are taken by position, the cell at 0 and
  // the mesh at 1.
  drawing.add(cell.release());
  drawing.add(meshOf(points3d({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}})).release());
  auto face = std::make_unique<AcdbPxaxgFace>();
  face->setVertexs(points3d({{0, 0, 0}, {10, 0, 0}, {10, 10, 5}}));
  drawing.add(face.release());
  drawing.add(squareForm().release());
  // The classes' own groups, read without the whole records that follow them.
  const std::string whole = drafting_test::dxfOf(drawing.db);
  const std::string dxf = drafting_test::withoutWholeRecords(whole);
  const std::size_t at = dxf.find("100\nAcdbPxaTF\n");
  ASSERT_NE(at, std::string::npos);
  // The offset of 4 steps over the marker's own 100 line, so the codes collected start with the
  // version's 70.
  EXPECT_EQ(drafting_test::groupCodesAfter(dxf, at + 4, 281),
            (std::vector<int>{70, 60, 44, 10, 280, 281}));
  // In each marker the 0 that opens the next entity follows straight after the version, which
  // proves that no further groups were filed.
  for (const char* marker :
       {"100\nAcdbPxaxgDixin\n 70\n2\n  0\n", "100\nAcdbPxaxgFace\n 70\n1\n  0\n",
        "100\nAcdbPxaxgForm\n 70\n1\n  0\n"})
    EXPECT_NE(dxf.find(marker), std::string::npos) << marker;

  drafting_test::Drawing back;
  const std::vector<AcDbObjectId> ids = drafting_test::readDxfInto(back, dxf);
  ASSERT_EQ(ids.size(), 4u);
  Opened<AcdbPxaTF> readCell(ids[0], AcDb::kForRead);
  ASSERT_TRUE(readCell);
  unsigned short number = 0;
  int numflg = 1;
  readCell->number(number), readCell->numflg(numflg);
  EXPECT_EQ(number, 31);
  EXPECT_EQ(numflg, 0);
  Opened<AcdbPxaxgDixin> readMesh(ids[1], AcDb::kForRead);
  ASSERT_TRUE(readMesh);
  AcGePoint3dArray points;
  AcArray<int> faces;
  readMesh->getData(points, faces);
  // Only the version came through, so the mesh has no points and its scale is the 5 of a new mesh.
  EXPECT_TRUE(points.isEmpty());
  double scale = 0;
  readMesh->scale(scale);
  EXPECT_EQ(scale, 5);

  // 60 then 10 where 44 should come: the number kept, the height as it was.
  const std::size_t hgtAt = dxf.find(" 44\n", at);
  std::string shuffled = dxf;
  // 999 is the DXF comment code, so the line and its value 2.5 are passed over and 10 is the next
  // group met. The replacement has the same four characters, which leaves the rest of the text in
  // place.
  shuffled.replace(hgtAt, 4, "999\n");
  drafting_test::Drawing third;
  const std::vector<AcDbObjectId> more = drafting_test::readDxfInto(third, shuffled);
  ASSERT_FALSE(more.empty());
  Opened<AcdbPxaTF> partial(more[0], AcDb::kForRead);
  ASSERT_TRUE(partial);
  double hgt = 0;
  partial->number(number), partial->hgt(hgt);
  EXPECT_EQ(number, 31);
  // 1.8 is the height a new cell starts with, not the 2.5 that was filed.
  EXPECT_EQ(hgt, 1.8);

  // The whole record gives the mesh back.
  drafting_test::Drawing fourth;
  const std::vector<AcDbObjectId> all = drafting_test::readDxfInto(fourth, whole);
  ASSERT_EQ(all.size(), 4u);
  Opened<AcdbPxaxgDixin> wholeMesh(all[1], AcDb::kForRead);
  ASSERT_TRUE(wholeMesh);
  // The array was empty after the read without whole records, so the three points can only come
  // from this one.
  wholeMesh->getData(points, faces);
  EXPECT_EQ(points.length(), 3);
}

}  // namespace
