// DelPinepts over 10,000 polylines of 100 vertices each, every other vertex nearly in line with
// its neighbours (aim below 1 s).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "plandb/helpers/entity_creation.h"
#include "pxa/checks/polylines/polylines_commands.h"

namespace {

// Fills a new drawing with open zigzag polylines 10 apart, then times the command on them. Drawing
// and scripted answers are made anew in each pass with the clock stopped.
void addZigzag(double y) {
  auto* line = new AcDbPolyline;
  // Heights above y repeat as 0, 0.3, 0, 2.0, so vertex 1 is 0.3 off the line through vertices 0
  // and 2.
  for (unsigned i = 0; i < 100; ++i)
    line->addVertexAt(i, AcGePoint2d(i * 5.0, y + (i % 4 == 1 ? 0.3 : i % 4 == 3 ? 2.0 : 0)));
  line->setDatabaseDefaults();
  M_Append(line);
  line->close();
}

void BM_DelPineptsOverTenThousandPolylines(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    for (int i = 0; i < 10000; ++i) addZigzag(i * 10.0);
    ScriptedAnswers answers({L"20", L"all", L""});
    state.ResumeTiming();
    pxa::DelPinepts();
  }
}
BENCHMARK(BM_DelPineptsOverTenThousandPolylines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
