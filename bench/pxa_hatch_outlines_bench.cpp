// HatchOutLn over 10,000 land-use hatches of one square loop each (aim below 2 s).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "host/db/hatch.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "pxa/checks/layer_tools/layer_tools_commands.h"

namespace {

// Lays 8 by 8 solid hatches on a 100 by 100 grid and times the outline command over them. The
// spacing of 10 leaves a gap of 2 between neighbours. Each pass gets a new drawing, with the layer
// made before the hatches that name it.
void addParcelHatch(double x, double y) {
  auto* hatch = new AcDbHatch;
  hatch->setDatabaseDefaults();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setLayer(L"YD-R");
  AcGePoint2dArray square;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + 8, y), AcGePoint2d(x + 8, y + 8),
                               AcGePoint2d(x, y + 8)})
    square.append(p);
  hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square, AcGeDoubleArray());
  hatch->evaluateHatch();
  M_Append(hatch);
  hatch->close();
}

void BM_HatchOutLnOverTenThousandHatches(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    // Destroys the old drawing first; assignment alone would construct the new one while the old
    // one still existed.
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    M_MakeLayer(L"YD-R", 7, false);
    for (int i = 0; i < 10000; ++i) addParcelHatch((i % 100) * 10.0, (i / 100) * 10.0);
    state.ResumeTiming();
    pxa::HatchOutLn();
  }
}
BENCHMARK(BM_HatchOutLnOverTenThousandHatches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
