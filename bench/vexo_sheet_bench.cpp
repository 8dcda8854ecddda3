// The coordinate grid of a sheet: hzbw drawing 199 x 199 crosses with their labels (aim below
// 1 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/ed/input.h"
#include "vexo/furniture/frames/frames_commands.h"

namespace {

void BM_HzbwDrawing40000Crosses(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      WorkingDrawing drawing;
      ScriptedAnswers corners{L"", L"0,0", L"20000,20000", L"100"};
      state.ResumeTiming();
      vexo::hzbw();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["crosses"] = 199 * 199;
}
BENCHMARK(BM_HzbwDrawing40000Crosses)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
