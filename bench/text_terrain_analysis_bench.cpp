// The terrain analyses and models of the text module at survey scale, on the surveyed points of
// the terrain sample. DXHightFX with 20 bands over 20,000 terrain points: aim below 5 s.
// DixinPodu by grid at spacing 5 over 1 km by 1 km: aim below 5 s. CreatePxaDx from 100,000
// points: aim below 2 s. mkDX3D over 2,500 by 2,500 at spacing 10: aim below 2 s. The slope by
// triangles, the aspect classes and the aspect arrows over 5,000 and 20,000 points: 4 times the
// points within 4.5 times the time.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/working_drawing.h"
#include "plandb/entities/landscape/tests/terrain/sample/terrain_sample.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "text/terrain/analysis/aspect_analysis.h"
#include "text/terrain/analysis/slope_analysis.h"
#include "text/terrain/common/colour_table.h"
#include "text/terrain/common/elevation_point.h"
#include "text/terrain/grid_mesh/grid_mesh.h"
#include "text/terrain/model/terrain_model.h"

namespace {

// A working drawing holding a marker at every surveyed point over the square.
std::unique_ptr<WorkingDrawing> drawingWithMarkers(int count, double side) {
  auto drawing = std::make_unique<WorkingDrawing>();
  const CString layer = M_GetLayerText(L"DX-LSD", 1);
  for (const AcGePoint3d& point : terrain_sample::surveyedPoints(count, 0, 0, side))
    text::MakeLsdMarker(layer, 0.35, point);
  return drawing;
}

// The default table of the dialog: rows spread evenly over the range in the ramp's colours.
text::ColourTable defaultTable(int rows, double low, double high) {
  text::ColourTable table;
  const double step = (high - low) / rows;
  for (int i = 0; i < rows; ++i) {
    const text::RampColour ramp = text::PoduColorRamp(i * (text::kRampEntries / rows));
    table.minimums.push_back(low + step * i);
    table.maximums.push_back(low + step * (i + 1));
    table.colours.push_back(0xC2000000u | unsigned(ramp.red) << 16 | unsigned(ramp.green) << 8 |
                            unsigned(ramp.blue));
  }
  return table;
}

// Runs the work on a fresh drawing of markers each time, the drawing made outside the timing.
template <class Work>
void onFreshMarkers(benchmark::State& state, int count, double side, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = drawingWithMarkers(count, side);
    AcGePoint3dArray points;
    M_GetLsdData(points, 0);
    state.ResumeTiming();
    work(points);
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}

void BM_DXHightFXWith20BandsOver20000Points(benchmark::State& state) {
  onFreshMarkers(state, 20000, 2000, [](const AcGePoint3dArray& points) {
    double low = points[0].z, high = low;
    for (const AcGePoint3d& p : points) {
      low = std::min(low, p.z);
      high = std::max(high, p.z);
    }
    benchmark::DoNotOptimize(text::DrawElevationBands(points, defaultTable(20, low, high), 0, 5));
  });
}

void BM_DixinPoduByGridAt5Over1Km(benchmark::State& state) {
  onFreshMarkers(state, 5000, 1000, [](const AcGePoint3dArray&) {
    benchmark::DoNotOptimize(text::PoduBySpacing(defaultTable(20, 0, 100), 5));
  });
}

void BM_CreatePxaDxFrom100000Points(benchmark::State& state) {
  plandb::registerClassesOnce();
  onFreshMarkers(state, 100000, 2000, [](const AcGePoint3dArray&) {
    benchmark::DoNotOptimize(text::CreateTerrainEntity(M_GetLayerText(L"DX-3DM", 1), 5, 1));
  });
}

void BM_mkDX3DOver2500At10(benchmark::State& state) {
  onFreshMarkers(state, 5000, 2500, [](const AcGePoint3dArray&) {
    const text::TerrainGrid grid = text::LayTerrainGrid({0, 0, 0}, {2500, 2500, 0}, 10);
    benchmark::DoNotOptimize(text::BuildGridMeshes(grid, 5));
  });
}

// The terrain's triangles at a density that stays the same as the points grow: 5,000 points
// over 1 km, 20,000 over 2 km.
template <class Work>
void onTriangles(benchmark::State& state, Work work) {
  const int count = static_cast<int>(state.range(0));
  onFreshMarkers(state, count, count == 5000 ? 1000 : 2000,
                 [&](const AcGePoint3dArray&) { benchmark::DoNotOptimize(work()); });
  state.counters["points"] = count;
}

void BM_DixinPoduByTriangles(benchmark::State& state) {
  onTriangles(state, [] { return text::PoduByTriangles(defaultTable(20, 0, 100)); });
}

void BM_AspectClasses(benchmark::State& state) {
  onTriangles(state, [] {
    return text::DrawTerrainAspects(nullptr, text::AspectDrawing::kClassFill);
  });
}

void BM_AspectArrows(benchmark::State& state) {
  onTriangles(state, [] { return text::DrawTerrainAspects(nullptr, text::AspectDrawing::kArrow); });
}

BENCHMARK(BM_DixinPoduByTriangles)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AspectClasses)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AspectArrows)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK(BM_DXHightFXWith20BandsOver20000Points)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DixinPoduByGridAt5Over1Km)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CreatePxaDxFrom100000Points)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_mkDX3DOver2500At10)->Unit(benchmark::kMillisecond)->Iterations(2);
