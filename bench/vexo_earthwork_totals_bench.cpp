// The earthwork's finishing passes: autogetxz over 200 x 200 nodes from 100,000 terrain samples
// (aim below 3 s), and tftj's table over 150 x 150 squares of volume texts (aim below 2 s).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/working_drawing.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/grid_record.h"
#include "vexo/common/module_resources.h"

namespace {

constexpr double kSpacing = 20;

// 100,000 elevation markers on a 320 x 320 lattice a little wider than the grid, their heights
// rolling gently by a fixed sequence.
void terrain(double size) {
  const CString layer = M_GetLayerText(L"DX-LSD", 1);
  const int across = 316;
  std::uint32_t seed = 12345;
  SpaceAppender space;
  for (int i = 0; i < across; ++i)
    for (int j = 0; j < across; ++j) {
      seed = seed * 1664525u + 1013904223u;
      const double x = -kSpacing + (size + 2 * kSpacing) * i / (across - 1);
      const double y = -kSpacing + (size + 2 * kSpacing) * j / (across - 1);
      auto* marker = new AcDbPolyline;
      marker->addVertexAt(0, {x, y});
      marker->addVertexAt(1, {x, y});
      marker->setElevation(40 + 0.002 * x + 0.001 * y + (seed >> 24) / 256.0);
      marker->setDatabaseDefaults();
      marker->setLayer(layer);
      AcDbObjectId id;
      if (space.append(marker, id))
        marker->close();
      else
        delete marker;
    }
}

void BM_AutogetxzOver40000Nodes(benchmark::State& state) {
  WorkingDrawing drawing;
  vexo::TfLoadLayers();
  const int n = 200;
  vexo::TfSaveGrid(AcGePoint3d(0, n * kSpacing, 0), kSpacing, n, n);
  terrain(n * kSpacing);
  for (auto _ : state) {
    ScriptedAnswers whole{L"0"};
    benchmark::DoNotOptimize(vexo::TfAutoElevations(0));
  }
  state.counters["texts"] =
      vexo::TfSelectOnLayer(L"text", vexo::TfLayer(vexo::EarthworkLayer::kCurrent)).length();
}
BENCHMARK(BM_AutogetxzOver40000Nodes)->Unit(benchmark::kMillisecond)->Iterations(1);

// Two volume texts in each of 150 x 150 squares, fill and cut, with their areas.
void BM_TftjOver150By150Squares(benchmark::State& state) {
  WorkingDrawing drawing;
  vexo::TfLoadLayers();
  const int n = 150;
  const vexo::TfGridInfo grid{{0, n * kSpacing, 0}, kSpacing, n, n};
  vexo::TfSaveGrid(grid.origin, kSpacing, n, n);
  const CString& layer = vexo::TfLayer(vexo::EarthworkLayer::kVolume);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      const double x = (c + 0.5) * kSpacing, y = (n - r - 0.5) * kSpacing;
      vexo::TfMakeText(layer, vexo::kStandardStyle, L"+12.50", L"250.000", x, y + 2, 1, 1);
      vexo::TfMakeText(layer, vexo::kStandardStyle, L"-3.25", L"-150.000", x, y - 2, 1, 1);
    }
  for (auto _ : state) benchmark::DoNotOptimize(vexo::TfTabulate(grid, false));
}
BENCHMARK(BM_TftjOver150By150Squares)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
