// Areas at the sizes a plan brings: the triangles of a 5,000-vertex outline (aim below 3 s) and
// hatch areas per layer over 100,000 hatches on 200 layers (aim below 2 s).
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/working_drawing.h"
#include "host/db/hatch.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "rgix/lines/hatches/hatch_areas.h"
#include "rgix/lines/outlines/triangles.h"

namespace {

// A closed wavy ring: 5,000 vertices whose radius swings between 800 and 1,200, so the outline
// is far from convex and the first triangulation crosses it often.
AcGePoint2dArray wavyOutline(int vertices) {
  AcGePoint2dArray outline;
  for (int i = 0; i < vertices; ++i) {
    const double angle = 2 * M_PI * i / vertices;
    const double radius = 1000 + 200 * std::sin(angle * 60);
    outline.append(AcGePoint2d(radius * std::cos(angle), radius * std::sin(angle)));
  }
  outline.append(outline.first());
  return outline;
}

void BM_TrianglePline(benchmark::State& state) {
  const AcGePoint2dArray outline = wavyOutline(5000);
  for (auto _ : state) {
    AcGePoint3dArray triangles;
    rgix::M_InsideTriangles(outline, triangles);
    benchmark::DoNotOptimize(triangles.length());
  }
}
BENCHMARK(BM_TrianglePline)->Unit(benchmark::kMillisecond);

void BM_HatchAreaByLayer(benchmark::State& state) {
  WorkingDrawing drawing;
  AcDbObjectIdArray ids;
  for (int layer = 0; layer < 200; ++layer) {
    CString name;
    name.Format(L"YD-L%d", layer);
    M_MakeLayer(name, 7, false);
  }
  AcGeDoubleArray bulges;
  for (int i = 0; i < 4; ++i) bulges.append(0);
  SpaceAppender space;
  for (int i = 0; i < 100000; ++i) {
    const double x = (i % 300) * 20.0, y = (i / 300) * 20.0;
    AcGePoint2dArray square;
    for (AcGePoint2d p : {AcGePoint2d(x, y), AcGePoint2d(x + 10, y), AcGePoint2d(x + 10, y + 10),
                          AcGePoint2d(x, y + 10)})
      square.append(p);
    auto* hatch = new AcDbHatch;
    hatch->setDatabaseDefaults();
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square, bulges);
    CString name;
    name.Format(L"YD-L%d", i % 200);
    hatch->setLayer(name.GetString());
    AcDbObjectId id;
    if (space.append(hatch, id)) hatch->close();
    ids.append(id);
  }
  space.close();
  for (auto _ : state) {
    const std::vector<rgix::LayerArea> areas = rgix::M_SumHatchAreasByLayer(ids);
    benchmark::DoNotOptimize(areas.data());
  }
}
BENCHMARK(BM_HatchAreaByLayer)->Unit(benchmark::kMillisecond);

}  // namespace
