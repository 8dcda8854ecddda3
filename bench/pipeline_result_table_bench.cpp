// The rain result table of a long pipe put into the result window's grid.
#include <benchmark/benchmark.h>

#include "host/ed/input.h"
#include "host/win/dialog_runner.h"
#include "pipeline/calc/calc_commands.h"
#include "pipeline/module_state.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// One rain pipe of `wells` wells 30 apart, each with its catchment area and a 600 mm segment.
void addRainPipe(int wells) {
  auto* pipe = new AcdbPxaxgRain;
  AcGePoint3dArray points;
  for (int w = 0; w < wells; ++w) points.append(AcGePoint3d(30.0 * w, 0, 20 - 0.01 * w));
  static_cast<plandb::PipeRun*>(pipe)->setWellPoints(points);
  pipe->setDatabaseDefaults();
  for (int w = 0; w < wells; ++w) {
    pipe->setWellData(4, w, 2000);
    pipe->setWellData(3, w, 600);
  }
  M_Append(pipe);
  pipe->close();
}

// Aim: under 0.5 s for a pipe of 900 wells, the window opened with its grid and closed.
void BM_GetRainCal(benchmark::State& state) {
  plandb::registerClassesOnce();
  pipeline::resetModuleState();
  TestDrawing drawing;
  addRainPipe(900);
  for (auto _ : state) {
    QueuedActions actions{L"click ok"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    ScriptedAnswers answers{L"ALL"};
    pipeline::GetRainCal();
  }
}
BENCHMARK(BM_GetRainCal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
