// Ground elevations of many supply runs taken from a large terrain.
#include <benchmark/benchmark.h>
#include <random>

#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "pipeline/elevations/elevations_commands.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Elevation points over 1 km as the terrain reader takes them: two vertices about each point.
void addTerrainPoints(int count) {
  std::mt19937 random(11);
  std::uniform_real_distribution<double> place(0, 1000), height(10, 40);
  M_MakeLayer(L"DX-LSD", 8, false);
  for (int i = 0; i < count; ++i) {
    const double x = place(random), y = place(random);
    auto* pline = new AcDbPolyline;
    pline->addVertexAt(0, AcGePoint2d(x - 0.5, y));
    pline->addVertexAt(1, AcGePoint2d(x + 0.5, y));
    pline->setElevation(height(random));
    pline->setDatabaseDefaults();
    pline->setLayer(L"DX-LSD");
    M_Append(pline);
    pline->close();
  }
}

// `runs` supply runs of `wells` wells 9 apart, one per row of the terrain.
void addSupplyRuns(int runs, int wells) {
  for (int r = 0; r < runs; ++r) {
    auto* pipe = new AcdbPxaxgSupwt;
    AcGePoint3dArray points;
    for (int w = 0; w < wells; ++w) points.append(AcGePoint3d(20 + 9.0 * w, 5 + 9.9 * r, 0));
    static_cast<plandb::PipeRun*>(pipe)->setWellPoints(points);
    pipe->setDatabaseDefaults();
    M_Append(pipe);
    pipe->close();
  }
}

// Aim: under 3 s for 100 runs of 100 wells over 50,000 terrain points.
void BM_GetSupwtElev(benchmark::State& state) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  addTerrainPoints(50000);
  addSupplyRuns(100, 100);
  for (auto _ : state) {
    ScriptedAnswers answers{L"ALL", L""};
    pipeline::GetSupwtElev();
  }
}
BENCHMARK(BM_GetSupwtElev)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
