// rdzb on 300 road centre lines (every pair tested for a crossing, n(n - 1)/2 tests, and a mark
// on every bend): aim below 5 s. linkline on 10,000 red-line pieces in 100 chains, drawn in a
// shuffled order (ends matched through an index of the end points): aim below 2 s.
#include <algorithm>
#include <memory>
#include <benchmark/benchmark.h>
#include <random>

#include "bench/working_drawing.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "object/module_state.h"
#include "object/road/lines/lines_commands.h"
#include "object/road/marks/marks_commands.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/xdata.h"

namespace {

void addPolyline(const CString& layer, std::initializer_list<AcGePoint2d> points,
                 const wchar_t* redWidth = nullptr) {
  auto* line = new AcDbPolyline();
  for (const AcGePoint2d& p : points) line->addVertexAt(line->numVerts(), p, 0, 0, 0);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  if (redWidth) M_AddXdata(line, L"RD-HXK", redWidth);
  M_Append(line);
  line->close();
}

// 300 centre lines, each bent once, in a grid of 20 by 15 cells; each crosses its neighbour.
void addCentreLines() {
  const CString layer = M_GetLayerText(L"DL-ZX", 1);
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 20; ++column) {
      const double x = column * 100.0, y = row * 100.0;
      addPolyline(layer, {{x, y}, {x + 60, y + 40}, {x + 130, y}}, L"24");
    }
}

void BM_RdzbOnThreeHundredCentreLines(benchmark::State& state) {
  TestDist dist;
  std::unique_ptr<WorkingDrawing> drawing;  // put away after the timed run
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    addCentreLines();
    ScriptedAnswers answers{L""};
    state.ResumeTiming();
    object::rdzb();
  }
}
BENCHMARK(BM_RdzbOnThreeHundredCentreLines)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100 chains of 100 pieces each, every piece 10 long and touching the next end to start.
void addRedPieces() {
  const CString layer = M_GetLayerText(L"DL-HX", 1);
  std::vector<std::pair<AcGePoint2d, AcGePoint2d>> pieces;
  for (int chain = 0; chain < 100; ++chain)
    for (int k = 0; k < 100; ++k)
      pieces.push_back({{k * 10.0, chain * 20.0}, {k * 10.0 + 10, chain * 20.0}});
  std::shuffle(pieces.begin(), pieces.end(), std::mt19937(7));
  for (const auto& [from, to] : pieces) addPolyline(layer, {from, to});
}

void BM_LinklineOnTenThousandRedLinePieces(benchmark::State& state) {
  TestDist dist;
  std::unique_ptr<WorkingDrawing> drawing;  // put away after the timed run
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    addRedPieces();
    ScriptedAnswers answers{};
    state.ResumeTiming();
    object::linkline();
  }
}
BENCHMARK(BM_LinklineOnTenThousandRedLinePieces)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
