// The earthwork's costly passes: tfcal's regular run over 150 x 150 squares whose red line crosses
// about 600 of them (aim below 5 s), the elevations of 40,000 texts read into the nodes (aim below
// 0.5 s), and one fine square of 100 divisions over 50,000 samples of each surface (aim below 1 s).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/working_drawing.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "vexo/checks/earthwork/calculation.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/checks/earthwork/fine_square.h"
#include "vexo/checks/earthwork/grid_record.h"

namespace {

constexpr double kSpacing = 20;

// Current and design elevation texts at every node of a grid of columns x rows squares whose
// upper-left corner is (0, rows x spacing); the design rises and falls across the site.
void elevations(int columns, int rows, bool design) {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const double x = c * kSpacing, y = (rows - r) * kSpacing;
      CString text;
      text.Format(L"%.2f", 50.0 + 0.01 * c);
      vexo::TfMakeElevationText(text, x, y, kSpacing, 0);
      if (!design) continue;
      text.Format(L"%.2f", 50.0 + ((c + r) % 7 - 3) * 0.5);
      vexo::TfMakeElevationText(text, x, y, kSpacing, 1);
    }
}

// 152 x 152 squares, the outer ring never calculated: 150 x 150. The red line runs through the
// middle of the first and last calculated columns and rows.
void BM_TfcalRegularOver150By150Squares(benchmark::State& state) {
  WorkingDrawing drawing;
  vexo::TfLoadLayers();
  const int n = 152;
  vexo::TfSaveGrid(AcGePoint3d(0, n * kSpacing, 0), kSpacing, n, n);
  elevations(n, n, true);
  auto* redLine = new AcDbPolyline;
  const double low = 1.5 * kSpacing, high = (n - 1.5) * kSpacing;
  for (const AcGePoint2d& p :
       {AcGePoint2d(low, high), AcGePoint2d(high, high), AcGePoint2d(high, low),
        AcGePoint2d(low, low)})
    redLine->addVertexAt(redLine->numVerts(), p);
  redLine->setClosed(true);
  redLine->setLayer(M_GetLayerText(L"HX-YDJ", 1).GetString());
  M_Append(redLine);
  redLine->close();
  for (auto _ : state) benchmark::DoNotOptimize(vexo::TfCalcRegular());
  state.counters["squares"] =
      vexo::TfSelectOnLayer(L"text", vexo::TfLayer(vexo::EarthworkLayer::kVolume)).length() / 2;
}
BENCHMARK(BM_TfcalRegularOver150By150Squares)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_CollectElevationsOf40000Texts(benchmark::State& state) {
  WorkingDrawing drawing;
  vexo::TfLoadLayers();
  const int n = 200;
  vexo::TfSaveGrid(AcGePoint3d(0, n * kSpacing, 0), kSpacing, n, n);
  elevations(n, n, false);
  vexo::TfGridInfo grid;
  vexo::TfNodeArray nodes;
  vexo::TfLoadGridAndNodes(grid, nodes);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        vexo::TfCollectElevations(vexo::TfElevationLayer(0), grid, &nodes[0], 0));
}
BENCHMARK(BM_CollectElevationsOf40000Texts)->Unit(benchmark::kMillisecond);

// 50,000 samples of a gently rolling surface over 2 km square, by a fixed sequence.
AcGePoint3dArray samples(double base, std::uint32_t seed) {
  AcGePoint3dArray points;
  for (int i = 0; i < 50000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const double x = (seed >> 8) % 200000 / 100.0;
    seed = seed * 1664525u + 1013904223u;
    const double y = (seed >> 8) % 200000 / 100.0;
    points.append(AcGePoint3d(x, y, base + 0.002 * x - 0.001 * y));
  }
  return points;
}

void BM_FineSquareOf100DivisionsOver50000Samples(benchmark::State& state) {
  AcGePoint3dArray current = samples(50, 7), design = samples(51, 11);
  AcGePoint2dArray redLine;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(2000, 0), AcGePoint2d(2000, 2000),
                               AcGePoint2d(0, 2000)})
    redLine.append(p);
  for (auto _ : state)
    benchmark::DoNotOptimize(vexo::TfCalcSquareFine(current, design, 50, 50, kSpacing,
                                                    kSpacing / 100, AcGePoint2d(0, 2000),
                                                    redLine, false));
}
BENCHMARK(BM_FineSquareOf100DivisionsOver50000Samples)->Unit(benchmark::kMillisecond);

}  // namespace
