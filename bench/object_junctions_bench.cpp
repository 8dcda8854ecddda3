// rdbk on a grid of 8 x 8 roads (16 roads of 24 m made by setwid, 64 junctions): the side lines
// split at the centre lines and every corner made, pairs found through the extents of the
// pieces: aim below 10 s.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/win/dialog_runner.h"
#include "object/module_state.h"
#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/junctions/junctions_commands.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

// Eight lines each way, 200 apart.
void addGrid() {
  for (int i = 0; i < 8; ++i) {
    const double at = 100 + 200.0 * i;
    for (AcDbLine* line : {new AcDbLine(AcGePoint3d(0, at, 0), AcGePoint3d(1600, at, 0)),
                           new AcDbLine(AcGePoint3d(at, 0, 0), AcGePoint3d(at, 1600, 0))}) {
      line->setDatabaseDefaults();
      M_Append(line);
      line->close();
    }
  }
}

void BM_RdbkOnAGridOfEightByEightRoads(benchmark::State& state) {
  TestDist dist;
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    addGrid();
    QueuedActions actions{L"page 0",    L"set 160 3", L"set 183 5", L"set 179 14",
                          L"set 186 5", L"set 175 3", L"click ok"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    {
      ScriptedAnswers answers{L"all", L""};
      object::setwid();
    }
    state.ResumeTiming();
    object::rdbk();
  }
}
BENCHMARK(BM_RdbkOnAGridOfEightByEightRoads)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
