// dlpm along a route of 500 straight segments of 50 at an interval of 20: every mark's tick and
// chainage text made (the aim is below 1 s).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "text/tools/road_curves/road_curves_commands.h"

namespace {

void BM_ChainagesAlong500Segments(benchmark::State& state) {
  std::vector<std::wstring> answers{L"2", L"20", L"0", L"0,0"};
  for (int i = 1; i <= 500; ++i) {
    answers.push_back(std::to_wstring(i * 50) + (i % 2 ? L",0" : L",1"));
    answers.push_back(L"");
  }
  answers.push_back(L"");
  for (auto _ : state) {
    state.PauseTiming();
    WorkingDrawing drawing;
    auto queue = std::make_unique<QueueInput>(std::initializer_list<std::wstring>{});
    for (const std::wstring& answer : answers) queue->push(answer);
    pxaPushInput(std::move(queue));
    state.ResumeTiming();
    text::dlpm();
    state.PauseTiming();
    pxaPopInput();
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    state.counters["entities"] = static_cast<double>(space->entityIds().size());
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_ChainagesAlong500Segments)->Unit(benchmark::kMillisecond)->Iterations(3);
