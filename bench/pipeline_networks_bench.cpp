// A rainwater pipe built along a long traced route over a large terrain, and the pipe-material
// catalogue read and written whole.
#include <benchmark/benchmark.h>
#include <random>

#include "host/base/paths.h"
#include "host/db/polyline.h"
#include "pipeline/materials/pipe_mat_table.h"
#include "pipeline/networks/pipe_builders.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

// Elevation points over 1 km as the terrain reader takes them: two vertices about each point.
void addElevationPoints(int count) {
  std::mt19937 random(7);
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

// A winding route of `count` vertices about 40 apart across the terrain.
AcGePoint3dArray route(int count) {
  AcGePoint3dArray points;
  for (int i = 0; i < count; ++i) {
    const int row = i / 25, column = i % 25;
    points.append(AcGePoint3d(row % 2 ? 980 - column * 40 : 20 + column * 40, 5 + row * 5, 0));
  }
  return points;
}

// Aim: under 2 s for 5,000 vertices, maximum length 30, over 20,000 terrain points.
void BM_MakeRainPipe(benchmark::State& state) {
  plandb::registerClassesOnce();
  TestDrawing drawing;
  addElevationPoints(20000);
  const AcGePoint3dArray path = route(int(state.range(0)));
  pipeline::PipeDrawParms parms;
  parms.maxLength = 30;
  parms.texthgt = 3.5;
  parms.dialist = {{300, 360, 30}, {400, 480, 40}};
  for (auto _ : state)
    benchmark::DoNotOptimize(
        pipeline::M_MakeRainPipe(L"0", parms, {}, {}, 0, path, AcDbObjectId::kNull));
}
BENCHMARK(BM_MakeRainPipe)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

pipeline::PipeMatTable largeCatalogue() {
  pipeline::PipeMatTable table;
  for (int m = 0; m < 500; ++m) {
    pipeline::PipeMatEntry entry;
    entry.name.Format(L"管材%d", m);
    entry.label = L"DN";
    entry.hazen = 120;
    entry.colebrook = 0.1;
    entry.manning = 0.013;
    for (int r = 0; r < 40; ++r) entry.rows.push_back({100.0 + 50 * r, 118.0 + 50 * r, 6.0});
    table.materials.push_back(entry);
  }
  return table;
}

// Aim: under 50 ms for 500 materials of 40 rows each, read and written.
void BM_PipeMatLoadAndSave(benchmark::State& state) {
  TemporaryFolder folder(L"pipemat-bench");
  const CString path = joinPath(folder.path(), L"pipemat.dat");
  CString why;
  plandb::writeParameterFile(path, pipeline::pipeMatBytes(largeCatalogue()), why);
  for (auto _ : state) {
    pipeline::PipeMatTable table;
    const plandb::ParameterFileRead read = plandb::readParameterFile(
        path, [&](CArchive& ar) { return pipeline::loadPipeMatTable(ar, table); });
    if (!read.complete()) state.SkipWithError("the catalogue does not read back");
    plandb::writeParameterFile(path, pipeline::pipeMatBytes(table), why);
  }
}
BENCHMARK(BM_PipeMatLoadAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
