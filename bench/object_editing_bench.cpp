// General editing on large selections: delmuline over 5,000 lines (every pair compared), aim
// below 3 s; SelEnt by colour over 100,000 entities (each opened once for its colour), aim below
// 1 s; brkpt M over 500 curves crossing in pairs (every pair intersected, each crossing broken),
// aim below 2 s; mktlx on 1,000 polylines, aim below 2 s.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "object/module_state.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/linetypes/linetypes_commands.h"
#include "object/tools/selection/selection_commands.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

void addLine(const AcGePoint3d& from, const AcGePoint3d& to, int colour = 256) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  line->setColorIndex(static_cast<Adesk::UInt16>(colour));
  M_Append(line);
  line->close();
}

// Runs the command on a fresh drawing that `draw` fills; only the command is timed.
template <class Draw>
void timeCommand(benchmark::State& state, Draw draw, void (*command)(),
                 std::initializer_list<std::wstring> answers) {
  TestDist dist;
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
}

void BM_DelmulineOverFiveThousandLines(benchmark::State& state) {
  // 2,500 lines and a copy of each.
  timeCommand(
      state,
      [] {
        for (int copy = 0; copy < 2; ++copy)
          for (int i = 0; i < 2500; ++i)
            addLine(AcGePoint3d(0, i, 0), AcGePoint3d(10 + i % 7, i, 0));
      },
      &object::delmuline, {L"all", L""});
}
BENCHMARK(BM_DelmulineOverFiveThousandLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SelEntByColourOverOneHundredThousandEntities(benchmark::State& state) {
  // Every third line red; the reference, the first line, is red.
  timeCommand(
      state,
      [] {
        for (int i = 0; i < 100000; ++i)
          addLine(AcGePoint3d(i % 1000, i / 1000, 0), AcGePoint3d(i % 1000 + 0.5, i / 1000, 0),
                  i % 3 == 0 ? 1 : 256);
      },
      &object::SelEnt, {L"0.2,0", L"3"});
}
BENCHMARK(BM_SelEntByColourOverOneHundredThousandEntities)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_BrkptOverFiveHundredCrossingCurves(benchmark::State& state) {
  // 250 crosses of two lines in a row: 124,750 pairs tried, 250 crossings broken.
  timeCommand(
      state,
      [] {
        for (int i = 0; i < 250; ++i) {
          const double x = i * 10.0;
          addLine(AcGePoint3d(x, 0, 0), AcGePoint3d(x + 4, 4, 0));
          addLine(AcGePoint3d(x, 4, 0), AcGePoint3d(x + 4, 0, 0));
        }
      },
      &object::brkpt, {L"M", L"all", L""});
}
BENCHMARK(BM_BrkptOverFiveHundredCrossingCurves)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MktlxOnOneThousandPolylines(benchmark::State& state) {
  timeCommand(
      state,
      [] {
        for (int i = 0; i < 1000; ++i) {
          auto* line = new AcDbPolyline();
          line->addVertexAt(0, AcGePoint2d(0, i * 10.0), 0, 0, 0);
          line->addVertexAt(1, AcGePoint2d(100, i * 10.0), 0, 0, 0);
          line->addVertexAt(2, AcGePoint2d(150, i * 10.0 + 5), 0, 0, 0);
          line->setDatabaseDefaults();
          M_Append(line);
          line->close();
        }
      },
      &object::mktlx, {L"all", L""});
}
BENCHMARK(BM_MktlxOnOneThousandPolylines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
