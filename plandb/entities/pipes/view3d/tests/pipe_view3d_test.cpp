// The 3D view: shaft and tube shells as plain functions, then what the runs draw in the viewport
// and write as meshes.
#include <array>

#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "plandb/entities/pipes/drawing/tests/pipe_drawing_fixture.h"
#include "plandb/entities/pipes/view3d/pipe_shells.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace pipedraw;
using namespace plandb::pipes;
using View3d = PipeDrawingTest;

// The inflow invert comes before the outflow invert, the order in which water passes the well.
Well wellAt(AcGePoint3d position, double in, double out, double diameter) {
  Well w;
  w.position = position;
  w.inInvert = in;
  w.outInvert = out;
  w.diameter = diameter;
  return w;
}

// Face f starts at entry 5 * f; the leading count is checked and left out of the result.
std::array<int, 4> faceOf(const int* faces, int f) {
  const int* v = faces + 5 * f;
  EXPECT_EQ(v[0], 4);
  return {v[1], v[2], v[3], v[4]};
}

// Takes the first and last face of the loops, where an index slip would show, and each face
// written out by hand, such as the closing ones that wrap from direction 7 to 0.
TEST(ShaftShell, FacesFollowTheTable) {
  const struct {
    int face;
    std::array<int, 4> vertices;
  } cases[] = {
      {0, {0, 8, 9, 1}},      {6, {6, 14, 15, 7}},    {7, {7, 15, 8, 0}},      // outer wall
      {8, {17, 25, 24, 16}},  {15, {16, 24, 31, 23}},                          // inner wall
      {16, {0, 1, 17, 16}},   {22, {6, 7, 23, 22}},   {23, {7, 0, 16, 23}},    // top rim
      {24, {11, 10, 9, 8}},   {25, {15, 14, 13, 12}}, {26, {15, 12, 11, 8}},   // outer floor
      {27, {24, 25, 26, 27}}, {28, {28, 29, 30, 31}}, {29, {24, 27, 28, 31}},  // inner floor
  };
  for (const auto& c : cases) EXPECT_EQ(faceOf(shaftFaces().data(), c.face), c.vertices) << c.face;
  EXPECT_EQ(faceOf(tubeFaces().data(), 0), (std::array<int, 4>{0, 8, 9, 1}));
  EXPECT_EQ(faceOf(tubeFaces().data(), 7), (std::array<int, 4>{7, 15, 8, 0}));
}

TEST(ShaftShell, RadiiFloorsAndRings) {
  const struct {
    double diameter, outer, inner;
  } radii[] = {{300, 0.915, 0.625},
               {1000, 0.915, 0.625},
               {1200, 1.08, 0.75},
               {1001, 0.9009, 0.625625}};  // just above 1000: smaller than the fixed size
  // The limit itself still takes the fixed radii, as only a diameter above 1000 is scaled: 1200 *
  // 1.8 * 0.0005 = 1.08.
  for (const auto& c : radii) {
    EXPECT_DOUBLE_EQ(shaftRadii(c.diameter).outer, c.outer) << c.diameter;
    EXPECT_DOUBLE_EQ(shaftRadii(c.diameter).inner, c.inner) << c.diameter;
  }

  // The end wells have an unused invert that is lower, 5 and 1, to prove it is ignored. Of the
  // inner wells, one has the lower inflow and the other the lower outflow.
  const std::vector<Well> wells = {
      wellAt({0, 0, 10}, 5, 8, 300), wellAt({20, 0, 10}, 7.5, 7.8, 300),
      wellAt({40, 0, 10}, 7.2, 7.0, 300), wellAt({60, 0, 10}, 6.5, 1, 300)};
  const double floors[] = {8 - 0.7, 7.5 - 0.7, 7.0 - 0.7, 6.5 - 0.7};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(shaftFloor(wells, i, 3), floors[i]) << i;

  // The floor of 7 is passed in, so the well's own inverts of 0 must leave no trace in the
  // vertices.
  const auto v = shaftVertices(wellAt({100, 200, 10}, 0, 0, 300), {0.915, 0.625}, 7);
  EXPECT_EQ(v[0], AcGePoint3d(100.915, 200, 10));
  EXPECT_EQ(v[1], AcGePoint3d(100 + 0.915 * 0.707107, 200 + 0.915 * 0.707107, 10));
  // 12 is ring 1, direction 4: the outer floor at -x. Below, 18 is ring 2, direction 2, and 31 is
  // ring 3, direction 7.
  EXPECT_EQ(v[12], AcGePoint3d(100 - 0.915, 200, 7));
  EXPECT_EQ(v[18], AcGePoint3d(100, 200.625, 10));
  // The six-digit diagonal is part of the expected value; a more exact cosine would move this
  // vertex.
  EXPECT_EQ(v[31], AcGePoint3d(100 + 0.625 * 0.707107, 200 - 0.625 * 0.707107, 7));
}

// Diameter 300 gives a radius of 0.15, so the axis runs at 5.15 from x 0.625 to 9.375. Vertex 0 is
// at the bottom and 4 at the top, because the tube's local x axis is turned downward; 2 lies to
// the right of the run and 14 to the left at the far end.
TEST(TubeShell, ALevelTubeLiesOnItsInvertsInsideTheWells) {
  const Tube tube = tubeOf(wellAt({0, 0, 10}, 0, 5, 300), wellAt({10, 0, 10}, 5, 5, 300));
  const struct {
    int vertex;
    AcGePoint3d at;
  } cases[] = {{0, {0.625, 0, 5}},
               {8, {9.375, 0, 5}},
               {4, {0.625, 0, 5.3}},
               {2, {0.625, -0.15, 5.15}},
               {14, {9.375, 0.15, 5.15}}};
  for (const auto& c : cases) EXPECT_TRUE(near(tube.vertices[c.vertex], c.at, 1e-9)) << c.vertex;
  // Every normal points away from the axis.
  for (int k = 0; k < kTubeVertices; ++k) {
    const AcGePoint3d& p = tube.vertices[k];
    // The tube is level and runs along x, so the way out from the axis has no x part. A reversed
    // face winding would make the dot product negative.
    const AcGeVector3d out(0, p.y, p.z - 5.15);
    EXPECT_GT(tube.normals[k].dotProduct(out), 0) << k;
    EXPECT_NEAR(tube.normals[k].length(), 1, 1e-12) << k;
  }
}

// The centre of the ring of vertices from `first`.
AcGePoint3d ringCentre(const Tube& tube, int first) {
  // Opposite directions cancel in pairs, so the mean of the eight vertices is the point on the
  // axis.
  AcGeVector3d sum;
  for (int j = 0; j < 8; ++j) sum += tube.vertices[first + j].asVector();
  return AcGePoint3d::kOrigin + sum / 8;
}

// The wells are 1 apart and each end moves in by 0.625, so the upstream end at x 0.625 passes the
// downstream end at 0.375. The heights still follow each end's own invert plus the radius of 0.1.
TEST(TubeShell, WellsCloserThanTheirPullBacksGiveACrossedTube) {
  const Tube tube = tubeOf(wellAt({0, 0, 10}, 0, 6, 200), wellAt({1, 0, 10}, 5, 5, 200));
  EXPECT_TRUE(near(ringCentre(tube, 0), {0.625, 0, 6.1}, 1e-6));
  EXPECT_TRUE(near(ringCentre(tube, 8), {0.375, 0, 5.1}, 1e-6));
}

// The shells a regeneration in hide mode draws, as (marker, vertex count).
std::vector<std::pair<std::intptr_t, std::size_t>> shells(plandb::PipeRun& run) {
  std::vector<std::pair<std::intptr_t, std::size_t>> out;
  // The list is kept in a local because the primitives found below are pointers into it.
  const AcGiDisplayList list = drawn(run, kAcGiHideOrShadeCommand);
  for (const AcGiPrimitive* p : all<AcGiShellPrimitive>(list))
    out.push_back({p->traits->marker, shape<AcGiShellPrimitive>(p).vertices.size()});
  return out;
}

using Shells = std::vector<std::pair<std::intptr_t, std::size_t>>;

// Shaft markers are 1000 plus the well index and tube markers 100 plus the downstream well's
// index, so both the order and the numbering are fixed here. The supply run has tubes but no
// shafts, and a lone well draws nothing in either kind of run.
TEST_F(View3d, RunsDrawShaftsAndTubesInRunOrder) {
  auto two = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{20, 0, 10}, 7.8, 7.6}});
  EXPECT_EQ(shells(*two), (Shells{{1000, 32}, {1001, 32}, {101, 16}}));
  auto three =
      runOf<AcdbPxaxgRain>({{{0, 0, 10}, 0, 8}, {{20, 0, 10}, 7.8, 7.6}, {{40, 0, 10}, 7.4, 7}});
  EXPECT_EQ(shells(*three), (Shells{{1000, 32}, {1001, 32}, {101, 16}, {1002, 32}, {102, 16}}));
  auto supply =
      runOf<AcdbPxaxgSupwt>({{{0, 0, 10}, 0, 9}, {{20, 0, 10}, 8.8, 8.6}, {{40, 0, 10}, 8.5, 8.5}});
  EXPECT_EQ(shells(*supply), (Shells{{101, 16}, {102, 16}}));
  auto lone = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}});
  EXPECT_TRUE(shells(*lone).empty());
  auto loneSupply = runOf<AcdbPxaxgSupwt>({{{0, 0, 10}, 0, 8}});
  EXPECT_TRUE(shells(*loneSupply).empty());
}

TEST_F(View3d, ShellsCarryTheMaterialAndHideEveryEdge) {
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{20, 0, 10}, 7.8, 7.6}});
  const AcGiDisplayList list = drawn(*run, kAcGiHideOrShadeCommand);
  const auto found = all<AcGiShellPrimitive>(list);
  // Two shafts and one tube; the checks by index below need all three, so the test stops here if
  // the count is wrong.
  ASSERT_EQ(found.size(), 3u);
  for (const AcGiPrimitive* p : found) {
    const auto& shell = shape<AcGiShellPrimitive>(p);
    // Four edges for each face: 30 faces of a shaft give 120 and 8 of a tube give 32.
    EXPECT_EQ(shell.edgeVisibility.size(), shell.vertices.size() == 32 ? 120u : 32u);
    for (std::uint8_t v : shell.edgeVisibility) EXPECT_EQ(v, 0);
    EXPECT_EQ(p->traits->materialId, AcGiObjectId());
  }
  // Well 0's floor from its outflow invert, well 1's from its inflow invert.
  EXPECT_DOUBLE_EQ(shape<AcGiShellPrimitive>(found[0]).vertices[8].z, 8 - 0.7);
  // Vertex 8 is the first of the outer floor ring. Well 1 is the last, so its lower outflow invert
  // of 7.6 is not used.
  EXPECT_DOUBLE_EQ(shape<AcGiShellPrimitive>(found[1]).vertices[8].z, 7.8 - 0.7);
}

TEST_F(View3d, NoDisplayFlagButTheBlockViewFlagChangesTheView) {
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{20, 0, 10}, 7.8, 7.6}});
  const Shells plain = shells(*run);
  run->setViewsectflg(1);
  run->setViewcirflg(0);
  run->setViewcodeflg(1);
  EXPECT_EQ(shells(*run), plain);
  M_LoadOrSaveBlockView(1, 1);
  EXPECT_TRUE(shells(*run).empty());
  // The flag is not part of the run, so it is cleared again or later tests would draw nothing. A
  // failed EXPECT does not end the test, so this line is still reached.
  M_LoadOrSaveBlockView(1, 0);
}

// The layers of the polyface meshes in model space.
std::vector<std::wstring> meshLayers() {
  std::vector<std::wstring> out;
  Opened<AcDbBlockTableRecord> space(
      acdbHostApplicationServices()->workingDatabase()->modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  space->newIterator(raw);
  // The iterator belongs to the caller, and the pointer deletes it on leaving the function.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    Opened<AcDbPolyFaceMesh> mesh(id, AcDb::kForRead);
    // An entity of another class does not open as a mesh and is passed over.
    if (mesh) out.push_back(mesh->layerName());
  }
  return out;
}

// The call with a target comes first, while model space holds no meshes, so the empty list proves
// that it wrote none. The second call replaces the stored target with null and writes three: two
// shafts and one tube.
TEST_F(View3d, ExplodeWritesOneMeshPerShellOnlyWithoutATarget) {
  auto run = runOf<AcdbPxaxgDrain>({{{0, 0, 10}, 0, 8}, {{20, 0, 10}, 7.8, 7.6}});
  // The layer must exist before an entity can be put on it by name.
  M_MakeLayer(L"管线", 1, false);
  run->setLayer(L"管线");
  int target = 0;
  run->M_Explode(&target);
  EXPECT_TRUE(meshLayers().empty());
  run->M_Explode(nullptr);
  EXPECT_EQ(meshLayers(), std::vector<std::wstring>(3, L"管线"));  // no material: the run's layer
}

}  // namespace
