// The text module's hatch tools at scale. divhatch of a hatch of 100 outer loops holding 400
// holes: aim below 3 s. htchbool of 1,000 hatches by one rectangle: aim below 3 s. make3d of
// 2,000 outlines: aim below 2 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "text/tools/booleans/clip_entities.h"
#include "text/tools/drawing_aids/extrusions.h"
#include "text/tools/hatches/hatch_loops.h"

namespace {

// Lays out grids of squares as hatches or closed polylines and times splitting, clipping and
// extruding them. The corners come from square, counterclockwise from the lower left, and
// appendHatch completes each hatch and puts it in the drawing. Each pass builds its input again
// with the clock paused, so a tool does not start from what it left behind in the pass before.
AcGePoint2dArray square(double x, double y, double side) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + side, y),
                               AcGePoint2d(x + side, y + side), AcGePoint2d(x, y + side)})
    points.append(p);
  return points;
}

// Expects the loops to be in place already, because the hatch is evaluated here before it is
// appended. The pointer is closed on return, so callers go on with the id alone.
AcDbObjectId appendHatch(AcDbHatch* hatch) {
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->evaluateHatch();
  AcDbObjectId id;
  M_Append(hatch, id);
  hatch->close();
  return id;
}

// Outer squares of 10 on a grid of 10 by 10, each holding four holes of 2.
AcDbObjectId hatchOfPlots() {
  auto* hatch = new AcDbHatch;
  for (int i = 0; i < 100; ++i) {
    const double x = (i % 10) * 20.0, y = (i / 10) * 20.0;
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, square(x, y, 10), {});
    // Holes start 1 or 6 from the plot's corner in each direction and end at 3 or 8, so they touch
    // neither each other nor the outer square.
    for (int k = 0; k < 4; ++k)
      hatch->appendLoop(AcDbHatch::kPolyline, square(x + 1 + (k % 2) * 5, y + 1 + (k / 2) * 5, 2),
                        {});
  }
  return appendHatch(hatch);
}

void BM_DivhatchOfOneHundredOuterLoopsAndFourHundredHoles(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    ads_name name;
    acdbGetAdsName(name, hatchOfPlots());
    state.ResumeTiming();
    benchmark::DoNotOptimize(text::SplitHatch(name));
  }
}
BENCHMARK(BM_DivhatchOfOneHundredOuterLoopsAndFourHundredHoles)->Unit(benchmark::kMillisecond);

void BM_HtchboolOfOneThousandHatchesByOneRectangle(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    std::vector<AcDbObjectId> hatches;
    for (int i = 0; i < 1000; ++i) {
      auto* hatch = new AcDbHatch;
      hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline,
                        square((i % 40) * 12.0, (i / 40) * 12.0, 10), {});
      hatches.push_back(appendHatch(hatch));
    }
    auto* band = new AcDbPolyline;
    // The band covers x from -5 to 595 and y from 100 to 700. Hatch rows are 12 apart, so row 8 (y
    // 96 to 106) straddles its lower edge, rows 0 to 7 lie outside and rows 9 to 24 wholly inside.
    const AcGePoint2dArray corners = square(-5, 100, 600);
    for (int i = 0; i < 4; ++i) band->addVertexAt(i, corners[i]);
    band->setClosed(true);
    AcDbObjectId bandId;
    M_Append(band, bandId);
    band->close();
    state.ResumeTiming();
    {
      // One open clip serves all the hatches; the enclosing block closes it while the clock still
      // runs.
      Opened<AcDbCurve> clip(bandId, AcDb::kForRead);
      for (AcDbObjectId id : hatches) {
        Opened<AcDbHatch> hatch(id, AcDb::kForRead);
        text::ClipHatch(hatch.get(), clip.get());
      }
    }
    state.PauseTiming();
    int cut = 0;  // hatches that lost their part inside the band
    for (AcDbObjectId id : hatches) {
      Opened<AcDbHatch> hatch(id, AcDb::kForRead);
      double area = 0;
      // An untouched hatch has area 100, and one of row 8 keeps 4 * 10 = 40. A hatch that no
      // longer opens, or has no readable area, is not counted.
      if (hatch && hatch->getArea(area) == Acad::eOk && area < 100 - 1e-6) ++cut;
    }
    state.counters["cut"] = cut;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HtchboolOfOneThousandHatchesByOneRectangle)->Unit(benchmark::kMillisecond);

void BM_Make3dOfTwoThousandOutlines(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    // These outlines are never appended to the drawing, so the vector owns them and frees them at
    // the end of the pass.
    std::vector<std::unique_ptr<AcDbCurve>> outlines;
    for (int i = 0; i < 2000; ++i) {
      auto outline = std::make_unique<AcDbPolyline>();
      const AcGePoint2dArray corners = square((i % 50) * 12.0, (i / 50) * 12.0, 10);
      for (int k = 0; k < 4; ++k) outline->addVertexAt(k, corners[k]);
      outline->setClosed(true);
      outlines.push_back(std::move(outline));
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(text::ExtrudeRegions(outlines, 3));
  }
}
BENCHMARK(BM_Make3dOfTwoThousandOutlines)->Unit(benchmark::kMillisecond);

}  // namespace
