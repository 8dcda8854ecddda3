// The building's roofs in 3D: the flat roof with courtyard holes, the parapet strips with their
// mitred caps, raised roof parts, the sloped roof and the stored faces; the face builders and the
// sloped faces written as 3D polylines.
#include <functional>

#include "host/db/blocktable.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline3d.h"
#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/render_materials.h"

namespace {

using namespace buildingtest;

// The helpers draw the building anew on each call, so a test can change it and ask again. They
// hand out text or copies, and nothing they return depends on a display list that is gone.
class BuildingRoofs : public BuildingTest {
 protected:
  // The pieces of the 3D model below marker 1000 (roofs, faces, balconies, pillars), one a line:
  // "marker: shell N from z0 to z1".
  std::string roofPieces(const plandb::BuildingEntity& b) {
    const AcGiDisplayList list = drawn3d(b);
    std::string out;
    for (const AcGiPrimitive& p : list.primitives) {
      // Walls and windows have markers from 1000 and are left out here.
      if (p.traits->marker >= 1000) continue;
      out +=
          std::to_string(p.traits->marker) + ": " + acgiVisit(ShapeText{list, p}, p.shape) + "\n";
    }
    return out;
  }
  // The shell drawn with the marker (the nth of them).
  AcGiShellPrimitive shellWith(const plandb::BuildingEntity& b, std::intptr_t marker, int nth = 0) {
    const AcGiDisplayList list = drawn3d(b);
    // The count goes down only for shells with this marker. If there are too few, the test is
    // marked failed but goes on with an empty shell, so check its size before indexing into it.
    for (const AcGiPrimitive& p : list.primitives)
      if (p.traits->marker == marker && nth-- == 0) return acgiShapeAs<AcGiShellPrimitive>(p.shape);
    ADD_FAILURE() << "no shell " << marker;
    return {};
  }
  std::vector<AcDbObjectId> modelSpace() {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds();
  }
};

AcGePoint3dArray points3d(std::initializer_list<AcGePoint3d> list) {
  AcGePoint3dArray out;
  for (const AcGePoint3d& p : list) out.append(p);
  return out;
}

// Each vertex is opened by hand and must be closed again. One that won't open is skipped, which
// shows up as a wrong count in the caller's length check.
AcGePoint3dArray verticesOf(const AcDb3dPolyline& pline) {
  AcGePoint3dArray out;
  std::unique_ptr<AcDbObjectIterator> it(pline.vertexIterator());
  for (; !it->done(); it->step()) {
    AcDb3dPolylineVertex* vertex = nullptr;
    if (pline.openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    out.append(vertex->position());
    vertex->close();
  }
  return out;
}

AcGeIntArray ints(std::initializer_list<int> list) {
  AcGeIntArray out;
  for (int v : list) out.append(v);
  return out;
}

TEST_F(BuildingRoofs, RoofPiecesStandAtTheirLevels) {
  struct Case {
    const char* what;
    std::function<void(AcDbPxaBuild&)> setUp;
    std::string pieces;
  };
  // Every case starts from two floors of 3, so the roof lies at 6 and the cap at 6 + 0.75 + 0.01 =
  // 6.76. Elevation and stilt are added below that: 10 + 2.2 + 6 = 18.2.
  const Case cases[] = {
      {"a flat roof and its parapet, the cap 0.01 above it", [](AcDbPxaBuild&) {},
       "21: shell 5 from 6 to 6\n20: shell 32 from 6 to 6.76\n"},
      {"no parapet height: the cap still floats 0.01 above the roof",
       [](AcDbPxaBuild& b) { b.setTopwallhgt(0); },
       "21: shell 5 from 6 to 6\n20: shell 32 from 6 to 6.01\n"},
      {"on a stilt floor (its pillars left out)",
       [](AcDbPxaBuild& b) { b.setElev(10), b.setParkhgt(2.2), b.setShowPillarFlg(0); },
       "21: shell 5 from 18.2 to 18.2\n20: shell 32 from 18.2 to 18.96\n"},
      {"sloped lists of unequal length: neither roof",
       [](AcDbPxaBuild& b) {
         // Three vertices but only two texture points: the sloped roof can't be drawn, yet its
         // presence still keeps the flat roof away.
         b.addSlopeFaces(points3d({{0, 0, 0}, {10, 0, 0}, {5, 4, 2}}),
                         AcGePoint2dArray{{0, 0}, {1, 0}}, ints({3, 0, 1, 2}));
       },
       ""},
      {"a sloped roof: its faces from the top floor up, no flat roof",
       [](AcDbPxaBuild& b) {
         // Heights count from the top of the floors, so 0 to 2 becomes 6 to 8.
         b.addSlopeFaces(points3d({{0, 0, 0}, {10, 0, 0}, {5, 4, 2}}),
                         AcGePoint2dArray{{0, 0}, {1, 0}, {0.5, 1}}, ints({3, 0, 1, 2}));
       },
       "22: shell 3 from 6 to 8\n"},
      {"ordinary components at the elevation, below the stilt floor",
       [](AcDbPxaBuild& b) {
         // The roof is at 5 + 2 + 6 = 13, but the component starts at 5, as neither stilt nor
         // floors lift it.
         b.setElev(5), b.setParkhgt(2), b.setShowPillarFlg(0);
         b.addStructFaces(points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}), ints({3, 0, 1, 2}));
       },
       "21: shell 5 from 13 to 13\n20: shell 32 from 13 to 13.76\n22: shell 3 from 5 to 6\n"},
      {"roof components and roof walls on the top floor",
       [](AcDbPxaBuild& b) {
         // The pieces expected below come in drawing order, not in the order they were added: the
         // wall reaching 9 is listed before the component reaching 7.
         b.addRoofFaces(points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}), ints({3, 0, 1, 2}));
         b.addRoofWallFaces(points3d({{0, 0, 0}, {1, 0, 0}, {1, 0, 3}}), ints({3, 0, 1, 2}));
       },
       "21: shell 5 from 6 to 6\n20: shell 32 from 6 to 6.76\n22: shell 3 from 6 to 9\n"
       "22: shell 3 from 6 to 7\n"},
  };
  for (const Case& c : cases) {
    AcDbPxaBuild b;
    shape(b, 10, 8, 2);
    // Runs after shape, so a case can override what shape has set.
    c.setUp(b);
    EXPECT_EQ(roofPieces(b), c.pieces) << c.what;
  }
}

// Roof outline with thickness 3 over a building whose floors end at 20, parapet 0.75.
TEST_F(BuildingRoofs, ARaisedRoofPartHasItsTopWallsAndParapet) {
  AcDbPxaBuild b;
  shape(b, 20, 10, 5, 4.0);
  AcDbHardPointerId roof;
  M_AddNonMat(CString(L"平屋顶"), 0x808080, roof);
  b.setRoofMatId(roof);
  b.addRoofPline(rectangle(2, 2, 8, 6), zeros(4), 3);
  b.addRoofPline(rectangle(12, 2, 16, 6), zeros(4), 0);  // no part of its own
  const std::string pieces = roofPieces(b);
  // Five floors of 4 end at 20. The part's top is at 20 + 3 = 23, its walls rise to 23.75 with the
  // parapet, and the cap floats at 23.76.
  EXPECT_NE(pieces.find("30: shell 5 from 23 to 23\n30: shell 16 from 20 to 23.75\n"
                        "30: shell 32 from 23 to 23.76\n"),
            std::string::npos)
      << pieces;
  // Marker 30 belongs to the first roof outline and 31 would be the second's, but a thickness of 0
  // gives no piece at all.
  EXPECT_EQ(pieces.find("31:"), std::string::npos) << pieces;
  // The top has the roof's material.
  const AcGiDisplayList list = drawn3d(b);
  for (const AcGiPrimitive& p : list.primitives)
    if (p.traits->marker == 30) {
      EXPECT_EQ(p.traits->materialId, AcDbObjectId(roof));
      // Only the first piece with marker 30 is the top; the walls and the parapet after it are not
      // held to the roof's material.
      break;
    }
}

// The courtyard is a hole of the roof, running the other way, and its parapet lies on the roof.
TEST_F(BuildingRoofs, ACourtyardIsAHoleAndItsParapetLiesOnTheRoof) {
  AcDbPxaBuild b;
  shape(b, 40, 20, 1);
  b.addPline(rectangle(15, 6, 25, 14), zeros(4));
  const AcGiShellPrimitive roof = shellWith(b, 21);
  // Two loops, each a count followed by five indexes, make 12 entries. A negative count marks its
  // loop as a hole in the face before it.
  ASSERT_EQ(roof.faceList.size(), 12u);
  EXPECT_EQ(roof.faceList[0], 5);
  EXPECT_EQ(roof.faceList[6], -5);
  AcGePoint3dArray outer, hole;
  for (int j = 0; j < 5; ++j) {
    // The outer loop's indexes are entries 1 to 5. Entry 6 is the hole's count, so the hole's own
    // indexes start at 7.
    outer.append(roof.vertices[roof.faceList[1 + j]]);
    hole.append(roof.vertices[roof.faceList[7 + j]]);
  }
  EXPECT_EQ(M_PolyIsClockWise(outer), 0);
  EXPECT_EQ(M_PolyIsClockWise(hole), 1);

  // Each parapet's caps reach 0.5 from its outline into the roof, joined at mitres.
  const AcGiShellPrimitive outerParapet = shellWith(b, 20, 0), yardParapet = shellWith(b, 20, 1);
  auto extent = [](const AcGiShellPrimitive& s) {
    AcDbExtents e;
    for (const AcGePoint3d& p : s.vertices) e.addPoint(p);
    return e;
  };
  // The courtyard begins at x 15 and ends at y 14, so caps reaching 0.5 outwards onto the roof
  // give 14.5 both times. The outer parapet goes inwards instead and never passes x 0.
  EXPECT_EQ(extent(yardParapet).minPoint().x, 14.5);
  EXPECT_EQ(extent(yardParapet).maxPoint().y, 14.5);
  EXPECT_EQ(extent(outerParapet).minPoint().x, 0);
  bool mitred = false;
  for (const AcGePoint3d& p : outerParapet.vertices)
    mitred = mitred || p.isEqualTo(AcGePoint3d(0.5, 0.5, 3.76));
  EXPECT_TRUE(mitred);
}

// M_Reverse3dFace turns the stored face clockwise; the display turns it up again.
TEST_F(BuildingRoofs, AClockwiseSlopedFaceIsDrawnReversedAndStoredAsItIs) {
  AcDbPxaBuild b;
  shape(b, 10, 8, 1);
  b.addSlopeFaces(points3d({{0, 0, 0}, {10, 0, 0}, {10, 8, 2}, {0, 8, 2}}),
                  AcGePoint2dArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ints({4, 0, 1, 2, 3}));
  // The stored list turns from 0 1 2 3 into 3 2 1 0, and the check at the end finds it still that
  // way after drawing.
  b.M_Reverse3dFace();
  const AcGiShellPrimitive face = shellWith(b, 22);
  EXPECT_EQ(face.faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3}));
  // The texture points must stay with their own vertices through both turns, or the material would
  // be mirrored on the face.
  EXPECT_EQ(face.mappingCoords[2], AcGePoint3d(1, 1, 0));
  AcGePoint3dArray stored3d;
  AcGePoint2dArray stored2d;
  AcGeIntArray stored;
  b.getSlopeFaces(stored3d, stored2d, stored);
  EXPECT_EQ(stored, ints({4, 3, 2, 1, 0}));
}

TEST_F(BuildingRoofs, FaceBuildersAppendFacesWithVerticesOfTheirOwn) {
  AcDbPxaBuild b;
  // The count says 3 but two indexes follow, so the call is refused with 0. The next one is
  // refused for having only two points.
  EXPECT_EQ(b.addRoofFaces(points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), ints({3, 0, 1})), 0);
  EXPECT_EQ(b.addRoofFaces(points3d({{0, 0, 0}, {1, 0, 0}}), ints({3, 0, 1, 1})), 0);
  AcGePoint3dArray none;
  AcGeIntArray noFaces;
  // A refused call must leave nothing behind, neither vertices nor a part of the face list.
  b.getRoofFaces(none, noFaces);
  EXPECT_TRUE(none.isEmpty() && noFaces.isEmpty());

  ASSERT_EQ(b.addRoofFaces(points3d({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), ints({3, 0, 1, 2})), 1);
  // Two faces sharing an edge get four vertices each; the face naming vertex 9 is dropped.
  ASSERT_EQ(b.addRoofWallFaces(points3d({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
                               ints({3, 0, 1, 2, 3, 0, 2, 3, 3, 0, 1, 9})),
            1);
  AcGePoint3dArray roof, walls;
  // The wall list starts with a stray 7 to show that the getter replaces what is in the array.
  AcGeIntArray roofFaces, wallFaces = ints({7});
  b.getRoofFaces(roof, roofFaces);
  EXPECT_EQ(roof.length(), 3);
  EXPECT_EQ(roofFaces, ints({3, 0, 1, 2}));
  b.getRoofWallFaces(walls, wallFaces);
  // Two triangles with three vertices each make six, though they share an edge. The second face is
  // renumbered from 0 2 3 to 3 4 5, and its first vertex is a copy of vertex 0.
  EXPECT_EQ(walls.length(), 6);
  EXPECT_EQ(wallFaces, ints({3, 0, 1, 2, 3, 3, 4, 5}));
  EXPECT_EQ(walls[3], AcGePoint3d(0, 0, 0));
}

TEST_F(BuildingRoofs, SlopedFacesAreWrittenAsClosed3dPolylinesWholeOrFromTheUsableHeight) {
  struct Case {
    int mode;
    std::vector<double> heights;  // of the triangle (0,0), (10,0), (10,10)
    std::vector<AcGePoint3d> written;
  };
  // Mode 1 keeps only the part at 2.2 and above. The first triangle climbs from 0 to 4 over a
  // length of 10, so the cut falls at 2.2 / 4 * 10 = 5.5. The second peaks at 2 and writes
  // nothing. Mode 0 writes that same triangle whole, with its first vertex repeated at the end.
  const Case cases[] = {
      {1, {0, 4, 4}, {{5.5, 0, 2.2}, {10, 0, 4}, {10, 10, 4}, {5.5, 5.5, 2.2}}},
      {1, {0, 1, 2}, {}},
      {0, {0, 1, 2}, {{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    // All cases write into one drawing, so each counts only what it has added itself.
    const int before = int(modelSpace().size());
    AcDbPxaBuild b;
    b.setColorIndex(4);
    b.addSlopeFaces(points3d({{0, 0, c.heights[0]}, {10, 0, c.heights[1]}, {10, 10, c.heights[2]}}),
                    AcGePoint2dArray{{0, 0}, {1, 0}, {1, 1}}, ints({3, 0, 1, 2}));
    b.M_GetRoofFace(c.mode);
    const std::vector<AcDbObjectId> ids = modelSpace();
    ASSERT_EQ(int(ids.size()) - before, c.written.empty() ? 0 : 1) << c.mode;
    if (c.written.empty()) continue;
    // The new polyline is expected last in model space, where the ids follow the order of adding.
    Opened<AcDb3dPolyline> face(ids.back(), AcDb::kForRead);
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->isClosed());
    EXPECT_EQ(face->colorIndex(), 4);
    const AcGePoint3dArray vertices = verticesOf(*face.get());
    ASSERT_EQ(vertices.length(), int(c.written.size()));
    // The cut points are computed, so they are compared within 1e-9 and not exactly.
    for (int i = 0; i < vertices.length(); ++i)
      EXPECT_TRUE(vertices[i].isEqualTo(c.written[i], AcGeTol(1e-9, 1e-9))) << c.mode << " " << i;
  }
}

}  // namespace
