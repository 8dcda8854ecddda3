// The landscape commands at scale. A hedge along a curve of 1,000 units (its wavy boundary and
// hatch): aim below 1 s. A free path finished against 500 edges on its layer, crossing them
// all: aim below 2 s. A grass edge along 1,999 tooth lengths: aim below 0.5 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/spline.h"
#include "plandb/entities/drafting/wide_spline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/free_paths/finish_free_path.h"
#include "text/landscape/grass_edges/grass_edge.h"
#include "text/landscape/planting_strips/hatched_pieces.h"

namespace {

// A winding curve of 1,000 units: ten straight runs of 80 joined by half circles of radius 5
// (ten of 15.7) and a last run of 43.
std::unique_ptr<AcDbPolyline> windingCurve() {
  auto curve = std::make_unique<AcDbPolyline>();
  unsigned int i = 0;
  for (int run = 0; run < 10; ++run) {
    const double y = run * 10.0;
    const bool right = run % 2 == 0;
    curve->addVertexAt(i++, AcGePoint2d(right ? 0 : 80, y));
    curve->addVertexAt(i++, AcGePoint2d(right ? 80 : 0, y), right ? 1 : -1);
  }
  curve->addVertexAt(i, AcGePoint2d(0, 100));
  return curve;
}

void BM_HedgeAlongACurveOfAThousandUnits(benchmark::State& state) {
  const auto curve = windingCurve();
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    state.ResumeTiming();
    const AcGePoint2dArray points = text::stripOutline(*curve, 2, 0.5);
    AcDbPolyline outline;
    for (int k = 0; k < points.length(); ++k) outline.addVertexAt(0, points[k]);
    outline.setClosed(true);
    benchmark::DoNotOptimize(
        text::MakeHatchedPiece(L"0", L"PXA_PAT158", &outline, 0.5, 4, true));
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HedgeAlongACurveOfAThousandUnits)->Unit(benchmark::kMillisecond);

// 500 upright edges 10 apart on the path layer, then a path of width 3 across them all.
void BM_FreePathFinishedAgainstFiveHundredEdges(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    const CString layer = M_GetLayerText(L"GN-CUR", 1);
    for (int i = 0; i < 500; ++i) {
      AcGePoint3dArray fit;
      fit.append(AcGePoint3d(10.0 * i + 5, -20, 0));
      fit.append(AcGePoint3d(10.0 * i + 5, 20, 0));
      auto* edge = new AcDbSpline(fit);
      edge->setLayer(layer);
      M_Append(edge);
      edge->close();
    }
    AcdbPxaSpline path;
    path.setVertexAt(0, AcGePoint3d(0, 0, 0));
    path.setVertexAt(1, AcGePoint3d(5000, 0, 0));
    path.setWidth(3);
    state.ResumeTiming();
    benchmark::DoNotOptimize(text::FinishFreePath(path, layer, 3));
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FreePathFinishedAgainstFiveHundredEdges)->Unit(benchmark::kMillisecond);

void BM_GrassEdgeAlong1999ToothLengths(benchmark::State& state) {
  const AcDbLine boundary(AcGePoint3d(0, 0, 0), AcGePoint3d(1999, 0, 0));
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    state.ResumeTiming();
    benchmark::DoNotOptimize(text::DrawGrassEdge(L"0", &boundary, 1, false));
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GrassEdgeAlong1999ToothLengths)->Unit(benchmark::kMillisecond);

}  // namespace
