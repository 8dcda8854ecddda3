// Land use and utilities on large drawings: automatic hollow labels on 5,000 parcel hatches (a
// boundary traced, sampled and crossed per hatch), aim below 3 s; cvthline on 10,000 hatches
// (a row looked up and the pattern evaluated per hatch), aim below 3 s; manholes for 2,000 rain
// pipes (ends pulled back, every end compared with the later ends and the circles), aim below
// 1 s.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/working_drawing.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "object/module_state.h"
#include "object/tools/land_use/hatch_table.h"
#include "object/tools/land_use/land_use_commands.h"
#include "object/tools/pipelines/pipelines_commands.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

// A row of 100 parcels a line, each a 40 × 30 solid hatch on the layer.
void addParcels(int count, const wchar_t* layer) {
  M_MakeLayer(layer, 7, false);
  for (int i = 0; i < count; ++i) {
    const double x = (i % 100) * 50.0, y = (i / 100) * 40.0;
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    hatch->setDatabaseDefaults();
    hatch->setLayer(layer);
    const AcGePoint2dArray corners{AcGePoint2d(x, y), AcGePoint2d(x + 40, y),
                                   AcGePoint2d(x + 40, y + 30), AcGePoint2d(x, y + 30)};
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, AcGeDoubleArray());
    M_Append(hatch);
    hatch->close();
  }
}

// Rain pipes end to end in rows of 50, each 20 long.
void addRainPipes(int count) {
  M_MakeLayer(L"GX-YSX", 7, false);
  for (int i = 0; i < count; ++i) {
    const double x = (i % 50) * 20.0, y = (i / 50) * 30.0;
    auto* pipe = new AcDbPolyline();
    pipe->addVertexAt(0, AcGePoint2d(x, y));
    pipe->addVertexAt(1, AcGePoint2d(x + 20, y));
    pipe->setDatabaseDefaults();
    pipe->setLayer(L"GX-YSX");
    M_Append(pipe);
    pipe->close();
  }
}

// Runs the command on a fresh drawing that `draw` fills; only the command is timed.
template <class Draw>
void timeCommand(benchmark::State& state, Draw draw, void (*command)(),
                 std::initializer_list<std::wstring> answers) {
  TestDist dist;
  dist.write(L"data/Code2011/HatchColor.dat", [] {
    const std::vector<BYTE> bytes = object::hatchTableBytes(object::defaultHatchRows());
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  }());
  acdbSetHatchPatternFileLocator(
      [] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
  std::unique_ptr<WorkingDrawing> drawing;  // put away after the timed run
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    acedSSSetFirst(nullptr, nullptr);
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    draw();
    ScriptedAnswers queue(answers);
    state.ResumeTiming();
    command();
  }
  acdbSetHatchPatternFileLocator(nullptr);
}

void BM_AutomaticLabelsOnFiveThousandParcels(benchmark::State& state) {
  timeCommand(state, [] { addParcels(5000, L"YD-R2"); }, &object::htchins, {L"1", L"2", L""});
}
BENCHMARK(BM_AutomaticLabelsOnFiveThousandParcels)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CvthlineOnTenThousandHatches(benchmark::State& state) {
  timeCommand(state, [] { addParcels(10000, L"YD-R21"); }, &object::cvthline, {L""});
}
BENCHMARK(BM_CvthlineOnTenThousandHatches)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ManholesForTwoThousandPipes(benchmark::State& state) {
  timeCommand(state, [] { addRainPipes(2000); }, &object::DrainOther, {L"3"});
}
BENCHMARK(BM_ManholesForTwoThousandPipes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
