// Planting and surfaces: a 3D face mesh of 1,000,000 triangles drawn in plan (the aim is below
// 2 s a draw) and in 3D, 1,000 shrub areas and 1,000 trees with their shadows and gradients in
// plan (below 1 s for each set), and a tree with a face model of 30,000 vertices in 3D (below
// 200 ms).
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/as_cadhost.h"
#include "bench/working_drawing.h"
#include "host/gi/capture.h"
#include "plandb/entities/landscape/face_mesh.h"
#include "plandb/entities/landscape/shrub.h"
#include "plandb/entities/landscape/tree.h"

namespace {

// A grid of 501 by 1001 vertices cut into 1,000,000 triangles, undulating.
void makeTerrainMesh(AcdbPxaxgMesh& mesh) {
  // One more vertex than cells each way: 1,000 by 500 cells of two triangles give the 1,000,000.
  const int columns = 1001, rows = 501;
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      vertices.append(AcGePoint3d(c, r, std::sin(c * 0.05) + std::cos(r * 0.05)));
      // Scaled by the last column and row, so the coordinates run from 0 to exactly 1 both ways.
      coords.append(AcGePoint3d(c / 1000.0, r / 500.0, 0));
    }
  // Both loops stop one short, since each cell also uses the next row and column.
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < columns; ++c) {
      // Corners of the cell, anticlockwise a, b, e, d. The first cell has a = 0, b = 1, d = 1001,
      // e = 1002.
      const int a = r * columns + c, b = a + 1, d = a + columns, e = d + 1;
      // Each face is its vertex count followed by its indices. The two triangles share the
      // diagonal a-e and both run anticlockwise; the first cell gives 3, 0, 1, 1002, 3, 0, 1002,
      // 1001.
      for (int v : {3, a, b, e, 3, a, e, d}) faces.append(v);
    }
  mesh.setData(vertices, coords, faces);
}

// Draws into a list of its own and returns its size, so sets of entities are counted by adding up
// the results.
std::size_t drawPrimitives(AcDbDatabase& db, AcDbEntity& entity, AcGiRegenType type) {
  AcGiDisplayList list;
  AcGiCapture capture(list, type);
  capture.setDatabase(&db);
  capture.draw(&entity);
  return list.primitives.size();
}

void BM_FaceMeshOfAMillionTrianglesInPlan(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgMesh mesh;
  makeTerrainMesh(mesh);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives = drawPrimitives(drawing.db, mesh, kAcGiStandardDisplay));
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_FaceMeshOfAMillionTrianglesIn3d(benchmark::State& state) {
  WorkingDrawing drawing;
  AcdbPxaxgMesh mesh;
  makeTerrainMesh(mesh);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives =
                                 drawPrimitives(drawing.db, mesh, kAcGiHideOrShadeCommand));
  state.counters["primitives"] = static_cast<double>(primitives);
}

// One pass draws the whole set, each area into a separate list, so the time reported is for all
// 1,000 together.
void BM_ThousandShrubAreasWithShadowsInPlan(benchmark::State& state) {
  WorkingDrawing drawing;
  std::vector<std::unique_ptr<AcdbPxaxgShrub>> shrubs;
  for (int i = 0; i < 1000; ++i) {
    auto shrub = std::make_unique<AcdbPxaxgShrub>();
    // 40 to a row, 25 rows, 30 apart: area 41 starts at (30, 30). The integer division picks the
    // row.
    const double x = (i % 40) * 30.0, y = (i / 40) * 30.0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + 20, y),
                                 AcGePoint2d(x + 20, y + 15), AcGePoint2d(x, y + 15)}) {
      points.append(p);
      // The corners run anticlockwise, so a positive bulge bows each side outwards, by 0.3 of half
      // its length: 3 on the sides of 20 and 2.25 on those of 15. Neighbours still stay 5.5 apart
      // across and 9 up.
      bulges.append(0.3);
    }
    shrub->addPline(points, bulges);
    shrub->setViewimageflg(0);
    shrub->setViewhatchflg(0);
    shrub->setShdwdist(2);
    shrub->setShdwang(-0.8);
    shrub->setGradientnm(3);
    shrubs.push_back(std::move(shrub));
  }
  std::size_t primitives = 0;
  for (auto _ : state) {
    // Reset on each pass, so that the counter shows one drawing of the set and not the sum over
    // all passes.
    primitives = 0;
    for (const auto& shrub : shrubs)
      primitives += drawPrimitives(drawing.db, *shrub, kAcGiStandardDisplay);
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

void BM_ThousandTreesWithShadowsInPlan(benchmark::State& state) {
  WorkingDrawing drawing;
  std::vector<std::unique_ptr<AcdbPxaxgTree>> trees;
  for (int i = 0; i < 1000; ++i) {
    auto tree = std::make_unique<AcdbPxaxgTree>();
    // The same 40 by 25 layout, 12 apart: tree 85 stands at (60, 24). With a radius of 4,
    // neighbouring crowns are 4 apart.
    tree->setBasePoint(AcGePoint3d((i % 40) * 12.0, (i / 40) * 12.0, 0));
    tree->setTreeRad(4);
    tree->setHeight(8);
    tree->setViewimageflg(0);
    tree->setShdwdist(0.3);
    tree->setShdwang(-0.8);
    trees.push_back(std::move(tree));
  }
  std::size_t primitives = 0;
  for (auto _ : state) {
    primitives = 0;
    for (const auto& tree : trees)
      primitives += drawPrimitives(drawing.db, *tree, kAcGiStandardDisplay);
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
}

// A crown of 150 rings of 200 vertices (30,000) as the main face model.
void BM_TreeWithALargeFaceModelIn3d(benchmark::State& state) {
  WorkingDrawing drawing;
  const int rings = 150, around = 200;
  AcGePoint3dArray vertices, coords;
  AcGeIntArray faces;
  for (int r = 0; r < rings; ++r)
    for (int k = 0; k < around; ++k) {
      // The rings go from pole to pole of a sphere of radius 4 centred at height 6: ring 0 shrinks
      // to a point at z = 2, ring 149 to one at z = 10. The angle a stops short of a full turn, so
      // no vertex of a ring repeats its first.
      const double up = M_PI * r / (rings - 1), a = 2 * M_PI * k / around;
      vertices.append(AcGePoint3d(4 * std::sin(up) * std::cos(a), 4 * std::sin(up) * std::sin(a),
                                  6 - 4 * std::cos(up)));
      coords.append(
          AcGePoint3d(static_cast<double>(k) / around, static_cast<double>(r) / rings, 0));
    }
  // Face-list entries stay within the record's 16-bit count: a band of quadrilaterals per ring
  // up to that many.
  for (int r = 0; r + 1 < rings && faces.length() + 5 * around <= 32767; ++r)
    for (int k = 0; k < around; ++k) {
      // The remainder closes the ring: at k = 199, b is the ring's vertex 0 again.
      const int a = r * around + k, b = r * around + (k + 1) % around;
      // Five entries a quadrilateral make 1,000 a band, so the limit admits 32 bands (32,000
      // entries) and the faces join rings 0 to 32 only.
      for (int v : {4, a, b, b + around, a + around}) faces.append(v);
    }
  AcdbPxaxgTree tree;
  tree.setMeshData1(vertices, coords, faces);
  std::size_t primitives = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(primitives =
                                 drawPrimitives(drawing.db, tree, kAcGiHideOrShadeCommand));
  state.counters["primitives"] = static_cast<double>(primitives);
  // Counts the vertices handed to the tree, including those of rings that no face uses.
  state.counters["vertices"] = static_cast<double>(vertices.length());
}

}  // namespace

// Every benchmark builds its own entities, so they can be filtered or reordered freely.
BENCHMARK(BM_FaceMeshOfAMillionTrianglesInPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceMeshOfAMillionTrianglesIn3d)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandShrubAreasWithShadowsInPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandTreesWithShadowsInPlan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TreeWithALargeFaceModelIn3d)->Unit(benchmark::kMillisecond);
