// The side lines of a road net split at the centre lines, as rdbk does first: roads in pairs that
// cross, 300 apart in rows of 25 pairs, each road a centre line with two red lines and two
// edge lines. 500 roads (2,000 side lines): aim below 0.5 s, and the time linear in the roads.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/polyline.h"
#include "object/module_state.h"
#include "object/road/junctions/break_lines.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/road_layers/road_layers_memory.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace {

void addLine(const CString& layer, const AcGePoint2d& from, const AcGePoint2d& to) {
  auto* line = new AcDbPolyline;
  line->setDatabaseDefaults();
  line->addVertexAt(0, from);
  line->addVertexAt(1, to);
  M_MakeLayer(layer, 7, false);
  line->setLayer(layer.GetString());
  M_AddXdata(line, L"RD-ID1", L"r-2");
  M_Append(line);
  line->close();
}

// A road of 200 along x or y through the point: its centre, red lines 12 off and edge lines 8 off.
void addRoad(const AcGePoint2d& middle, bool alongX) {
  const AcGeVector2d along = alongX ? AcGeVector2d(100, 0) : AcGeVector2d(0, 100);
  const AcGeVector2d across = alongX ? AcGeVector2d(0, 1) : AcGeVector2d(1, 0);
  addLine(object::roadLayers().centre, middle - along, middle + along);
  for (double side : {-1.0, 1.0}) {
    addLine(object::roadLayers().red, middle - along + across * 12 * side,
            middle + along + across * 12 * side);
    addLine(object::roadLayers().edge, middle - along + across * 8 * side,
            middle + along + across * 8 * side);
  }
}

void BM_SideLinesOfARoadNetSplitAtTheCentreLines(benchmark::State& state) {
  const int pairs = int(state.range(0)) / 2;
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    object::M_InitRoadLayers();
    for (int i = 0; i < pairs; ++i) {
      const AcGePoint2d middle(300.0 * (i % 25), 300.0 * (i / 25));
      addRoad(middle, true);
      addRoad(middle, false);
    }
    state.ResumeTiming();
    object::M_BreakRoadLines();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SideLinesOfARoadNetSplitAtTheCentreLines)
    ->Arg(125)
    ->Arg(500)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
