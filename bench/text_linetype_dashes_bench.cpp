// DrwLnType's work on 10,000 lines of the hidden linetype, each 100 long: the pattern laid out
// and each dash appended as a line (the aim is below 2 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "plandb/helpers/entity_creation.h"
#include "text/tools/linetypes/dash_layout.h"

namespace {

void BM_DashesOf10000Lines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    WorkingDrawing drawing;
    drawing.db.loadLineTypeFile(L"HIDDEN", PXA_SOURCE_DIR L"/dist/sys64/cad2012/acadiso.lin");
    AcDbObjectIdArray lines;
    for (int i = 0; i < 10000; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(100, i, 0));
      line->setDatabaseDefaults();
      line->setLinetype(L"HIDDEN");
      AcDbObjectId id;
      M_Append(line, id);
      line->close();
      lines.append(id);
    }
    state.ResumeTiming();
    for (AcDbObjectId id : lines) {
      Opened<AcDbCurve> curve(id, AcDb::kForRead);
      text::DrawLinetypeDashes(L"0", curve.get(), 1);
    }
    state.PauseTiming();
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    state.counters["entities"] = static_cast<double>(space->entityIds().size());
    space.close();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_DashesOf10000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);
