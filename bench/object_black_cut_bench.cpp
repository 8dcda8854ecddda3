// cvtblack then unblack over 100,000 lines of every colour on ten layers: aim below 3 s.
// CutObjOut's clipping of what its selection gives from 20,000 lines: 10,000 crossing the square
// twice and 5,000 inside (5,000 more lie outside, unselected): aim below 3 s.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "object/module_state.h"
#include "object/tools/attributes/black_white.h"
#include "object/tools/cut_out/clipping.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace {

// Times two jobs on drawings of plain lines: turning colours black and back, and clipping lines to
// a square. Each round resets the module state and builds its own drawing with the clock stopped,
// through addLine, which appends a line, closes it and returns its id. The layers are made before
// the lines that are put on them.
AcDbObjectId addLine(const AcGePoint3d& from, const AcGePoint3d& to, int colour,
                     const CString& layer) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  line->setColorIndex(static_cast<Adesk::UInt16>(colour));
  AcDbObjectId id;
  M_Append(line, id);
  line->close();
  return id;
}

void BM_CvtblackThenUnblackOn100000Lines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    CString layers[10];
    for (int i = 0; i < 10; ++i) {
      layers[i].Format(L"L%d", i);
      M_MakeLayer(layers[i], i + 1, false);
    }
    // Colours run from 0 (ByBlock) through 1 to 255 to 256 (ByLayer). As 257 and 10 share no
    // factor, every colour meets every layer once in 2,570 lines.
    for (int i = 0; i < 100000; ++i)
      addLine({0, double(i), 0}, {10, double(i), 0}, i % 257, layers[i % 10]);
    state.ResumeTiming();
    object::convertToBlack(&drawing.db);
    object::restoreColours(&drawing.db);
  }
}
BENCHMARK(BM_CvtblackThenUnblackOn100000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CutOutClipping20000Lines(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    M_MakeLayer(L"0", 7, false);
    AcDbObjectIdArray ids;
    for (int i = 0; i < 20000; ++i) {
      // Each group of 5,000 spans y from 0 to 999.8, within the square's height of 1000. Groups 0
      // and 1 are drawn alike, so i = 0 and i = 5000 give coinciding lines.
      const double y = (i % 5000) * 0.2;
      switch (i / 5000) {
        case 0:
        case 1: ids.append(addLine({-100, y, 0}, {1100, y, 0}, 256, L"0")); break;
        case 2: ids.append(addLine({10, y, 0}, {900, y, 0}, 256, L"0")); break;
        // Drawn but kept out of ids, which therefore holds 15,000 of the 20,000 lines.
        default: addLine({2000, y, 0}, {3000, y, 0}, 256, L"0"); break;
      }
    }
    const object::BoundaryRing ring = object::rectangleRing({0, 0, 0}, {1000, 1000, 0});
    state.ResumeTiming();
    const AcDbObjectIdArray copy = object::clipToRing(ring, ids);
    state.PauseTiming();
    state.counters["made"] = copy.length();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CutOutClipping20000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
