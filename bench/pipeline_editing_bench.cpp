// The network editing and line attribute commands over many runs: the length of 10,000 runs of
// 100 wells, and one name given to 10,000 selected power lines.
#include <benchmark/benchmark.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "pipeline/editing/editing_commands.h"
#include "pipeline/lines/lines_commands.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/power.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Each run is a straight row along x, 10 above the one before. With 100 wells the last stands at
// 99 * 30 = 2970.
void addRuns(int runs, int wells) {
  for (int r = 0; r < runs; ++r) {
    auto* pipe = new AcdbPxaxgRain;
    AcGePoint3dArray points;
    for (int w = 0; w < wells; ++w) points.append(AcGePoint3d(w * 30.0, r * 10.0, 0));
    pipe->setWellPoints(points, 0.6, 300);
    pipe->setDatabaseDefaults();
    M_Append(pipe);
    // Once appended, the pipe belongs to the drawing, so it is closed here and not deleted.
    pipe->close();
  }
}

// Each line has two poles 50 apart, and the lines lie 10 apart in y.
void addPowerLines(int count) {
  for (int i = 0; i < count; ++i) {
    auto* line = new AcdbPxaxgPower;
    AcGePoint3dArray poles;
    poles.append(AcGePoint3d(0, i * 10.0, 0));
    poles.append(AcGePoint3d(50, i * 10.0, 0));
    line->setPolePoints(poles);
    line->setDatabaseDefaults();
    M_Append(line);
    line->close();
  }
}

// Aim: under 1 s.
void BM_PipeLength(benchmark::State& state) {
  // The classes are registered before the drawing is made and filled with their entities.
  plandb::registerClassesOnce();
  TestDrawing drawing;
  addRuns(int(state.range(0)), 100);
  CapturedOutput out;
  for (auto _ : state) {
    // The answers are set up again each pass, because each call of the command asks its questions
    // anew.
    ScriptedAnswers answers{L"ALL", L""};
    pipeline::PipeLength();
  }
}
BENCHMARK(BM_PipeLength)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Aim: under 2 s.
void BM_ChgDlName(benchmark::State& state) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  addPowerLines(int(state.range(0)));
  CapturedOutput out;
  for (auto _ : state) {
    // The last answer is the new name. The drawing is not rebuilt between passes, so from the
    // second pass on the lines are given the name they already have.
    ScriptedAnswers answers{L"ALL", L"", L"新名称"};
    pipeline::ChgDlName();
  }
}
// The fixed count of three keeps the library from choosing its own number of passes over so large
// a drawing.
BENCHMARK(BM_ChgDlName)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
