// The image tile grid: gggg's mode 0 drawing its 40,180 squares, each with its tile name as
// extended data (aim below 2 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "vexo/furniture/images/tile_grid.h"

namespace {

void BM_DrawTileGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      WorkingDrawing drawing;
      state.ResumeTiming();
      vexo::DrawTileGrid();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["squares"] = vexo::kTileRows * vexo::kTileColumns;
}
BENCHMARK(BM_DrawTileGrid)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
