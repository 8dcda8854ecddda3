// rdbk on a grid of 8 x 8 roads (16 roads of 24 m made by setwid, 64 junctions): the side lines
// split at the centre lines and every corner made, pairs found through the extents of the
// pieces: aim below 10 s.
// rdbk on a road net of squares of four roads crossing at four junctions, the red lines cut along
// the kerb corners (junction kind 2) or by the sight distances (kind 3): 500 roads (500
// junctions, 4,000 corners) below 0.5 s, and the time linear in the roads.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/dialog_runner.h"
#include "object/module_state.h"
#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/junctions/junctions_commands.h"
#include "object/road/parameters/road_parm.h"
#include "object/road/road_layers/road_layers.h"
#include "object/road/road_layers/road_layers_memory.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/xdata.h"

namespace {

// Eight lines each way, 200 apart.
void addGrid() {
  for (int i = 0; i < 8; ++i) {
    const double at = 100 + 200.0 * i;
    for (AcDbLine* line : {new AcDbLine(AcGePoint3d(0, at, 0), AcGePoint3d(1600, at, 0)),
                           new AcDbLine(AcGePoint3d(at, 0, 0), AcGePoint3d(at, 1600, 0))}) {
      line->setDatabaseDefaults();
      M_Append(line);
      line->close();
    }
  }
}

void BM_RdbkOnAGridOfEightByEightRoads(benchmark::State& state) {
  TestDist dist;
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    addGrid();
    QueuedActions actions{L"page 0",    L"set 160 3", L"set 183 5", L"set 179 14",
                          L"set 186 5", L"set 175 3", L"click ok"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    {
      ScriptedAnswers answers{L"all", L""};
      object::setwid();
    }
    state.ResumeTiming();
    object::rdbk();
  }
}
BENCHMARK(BM_RdbkOnAGridOfEightByEightRoads)->Unit(benchmark::kMillisecond)->Iterations(1);

void addLine(const CString& layer, const AcGePoint2d& from, const AcGePoint2d& to,
             std::initializer_list<std::pair<const wchar_t*, CString>> xdata) {
  auto* line = new AcDbPolyline;
  line->setDatabaseDefaults();
  line->addVertexAt(0, from);
  line->addVertexAt(1, to);
  M_MakeLayer(layer, 7, false);
  line->setLayer(layer.GetString());
  for (const auto& [name, value] : xdata) M_AddXdata(line, name, value);
  M_Append(line);
  line->close();
}

// A road of 220 along x or y through the point, as setwid leaves it: its centre line with the
// road id and a red-line width of 24, red lines 12 off and edge lines 8 off with the side tags.
void addRoad(int number, const AcGePoint2d& middle, bool alongX) {
  const AcGeVector2d along = alongX ? AcGeVector2d(110, 0) : AcGeVector2d(0, 110);
  const AcGeVector2d across = alongX ? AcGeVector2d(0, 1) : AcGeVector2d(1, 0);
  CString id;
  id.Format(L"R%05d", number);
  const object::RoadLayersMemory& layers = object::roadLayers();
  addLine(layers.centre, middle - along, middle + along, {{L"RD-COD", id}, {L"RD-HXK", L"24.00"}});
  for (const auto& [side, tag] : {std::pair{-1.0, L"-1"}, std::pair{1.0, L"-2"}}) {
    const CString sideTag = id + tag;
    addLine(layers.red, middle - along + across * 12 * side, middle + along + across * 12 * side,
            {{L"RD-ID1", sideTag}});
    addLine(layers.edge, middle - along + across * 8 * side, middle + along + across * 8 * side,
            {{L"RD-ID1", sideTag}});
  }
}

// Squares of four roads 100 apart, 400 apart in rows of 25: a junction a road.
void addRoadNet(int roads) {
  for (int square = 0; square < roads / 4; ++square) {
    const AcGePoint2d corner(400.0 * (square % 25), 400.0 * (square / 25));
    for (int k = 0; k < 4; ++k) {
      const double offset = 100.0 * (k % 2);
      addRoad(4 * square + k,
              k < 2 ? corner + AcGeVector2d(50, offset) : corner + AcGeVector2d(offset, 50), k < 2);
    }
  }
}

void BM_RdbkOnARoadNet(benchmark::State& state) {
  TestDist dist;
  object::RoadParmFile file;
  file.junctionKind = int(state.range(1));
  file.angleInfluence = 1;
  file.cells = object::defaultRoadTable();
  const std::vector<BYTE> bytes = object::roadParmBytes(file);
  dist.write(L"data/Code2011/RoadParm.dat", {bytes.begin(), bytes.end()});
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    object::M_InitRoadLayers();
    addRoadNet(int(state.range(0)));
    CapturedOutput printed;
    state.ResumeTiming();
    object::rdbk();
  }
}
BENCHMARK(BM_RdbkOnARoadNet)
    ->ArgNames({"roads", "kind"})
    ->ArgsProduct({{500, 2000}, {2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
