// The terrain commands of the text module at survey scale, on the surveyed points of the terrain
// sample. The triangulated terrain of 100,000 elevation points with its triangles appended: aim
// below 5 s. The earthwork of 200,000 triangles with its balance passes: aim below 5 s. Contours
// at interval 0.5 traced through 50,000 points: aim below 5 s. 100,000 height texts turned into
// elevation points: aim below 3 s.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "host/db/text.h"
#include "plandb/entities/landscape/tests/terrain/sample/terrain_sample.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "text/common/tests/model_space.h"
#include "text/terrain/common/elevation_point.h"
#include "text/terrain/common/tin_triangles.h"
#include "text/terrain/contours/contour_tracing.h"
#include "text/terrain/earthwork/earthwork.h"
#include "text/terrain/elevation_points/height_texts.h"
#include "text/terrain/tin/tin_build.h"

namespace {

// The square stays the same whatever the count, so density varies: 100,000 points give one per 40
// square units, 50,000 one per 80.
constexpr double kSide = 2000;

// A working drawing holding a marker at every surveyed point.
std::unique_ptr<WorkingDrawing> drawingWithMarkers(int count) {
  // The drawing must exist before the layer lookup and the markers, since neither call is handed a
  // database.
  auto drawing = std::make_unique<WorkingDrawing>();
  const CString layer = M_GetLayerText(L"DX-LSD", 1);
  for (const AcGePoint3d& point : terrain_sample::surveyedPoints(count, 0, 0, kSide))
    text::MakeLsdMarker(layer, 0.35, point);
  return drawing;
}

void BM_DelaunayOf100000ElevationPoints(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = drawingWithMarkers(100000);
    state.ResumeTiming();
    // No points are passed in, so the markers are found through the working drawing, and finding
    // them counts towards the time.
    benchmark::DoNotOptimize(text::buildTinOfAllPoints(AcDbObjectIdArray()));
    state.PauseTiming();
    // Left to the end of the loop body, the drawing would be destroyed after timing had resumed
    // and its teardown would be measured.
    drawing.reset();
    state.ResumeTiming();
  }
}

void BM_DixinVolOver200000Triangles(benchmark::State& state) {
  WorkingDrawing drawing;
  // Triangulating n distinct points with h of them on the hull gives 2n - 2 - h triangles: 200,998
  // - h here, which reaches 200,000 as long as h is at most 998.
  AcGePoint3dArray points = terrain_sample::surveyedPoints(100500, 0, 0, kSide), corners;
  M_GetTrianglePts(points, corners);
  // Three corners make a triangle, so the length must stay a multiple of 3; the cut fixes the load
  // at exactly 200,000 triangles.
  corners.setLogicalLength(3 * 200000);
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  {
    // The appender's scope ends before model space is read back below.
    SpaceAppender space;
    for (int i = 0; i + 2 < corners.length(); i += 3)
      text::AddTinTriangle(space, layer, corners[i], corners[i + 1], corners[i + 2]);
  }
  AcDbObjectIdArray triangles;
  // Every entity in model space is taken as a triangle, so nothing else may be appended to this
  // drawing.
  for (AcDbObjectId id : texttest::modelSpaceEntities(drawing.db)) triangles.append(id);
  for (auto _ : state) {
    const AcGePoint3dArray read = text::tinCorners(triangles);
    // range goes to balanceLevel first and then on to the totals and the report, so these calls
    // must keep their order. The level 50 is given twice and must be the same in both places.
    text::ElevationRange range;
    const double balance = text::balanceLevel(read, range);
    const text::EarthworkTotals totals = text::earthworkAt(read, 50, range);
    benchmark::DoNotOptimize(text::earthworkReportLines(50, balance, totals, range));
  }
  state.counters["triangles"] = triangles.length();
}

void BM_MakeDGXAtHalfOver50000Points(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = drawingWithMarkers(50000);
    const CString layer = M_GetLayerText(L"DX-DGX", 1);
    state.ResumeTiming();
    // Only the layer and numbers are passed, so the points come from the drawing's markers, and
    // reading them is part of the measured time.
    benchmark::DoNotOptimize(text::TraceContours(layer, 0.5, 0, 1));
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}

void BM_HgtPointOver100000Texts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    AcDbObjectIdArray texts;
    for (const AcGePoint3d& point : terrain_sample::surveyedPoints(100000, 0, 0, kSide)) {
      CString value;
      // The label is placed at z = 0, so the height survives only in its string, rounded to two
      // decimals: 12.346 becomes "12.35".
      value.Format(L"%.2f", point.z);
      auto* label = new AcDbText(AcGePoint3d(point.x, point.y, 0), value.GetString(),
                                 AcDbObjectId(), 3.5, 0);
      label->setDatabaseDefaults();
      AcDbObjectId id;
      M_Append(label, id);
      label->close();
      texts.append(id);
    }
    const CString layer = M_GetLayerText(L"DX-LSD", 1);
    state.ResumeTiming();
    int made = 0;
    for (AcDbObjectId id : texts) made += text::ConvertHgtText(id, layer, 1000, 10, 0.6, 0.5, 0.1, 1);
    benchmark::DoNotOptimize(made);
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
}

}  // namespace

// The count is fixed at two because each iteration rebuilds its 100,000 markers untimed, a cost
// the reported time does not show.
BENCHMARK(BM_DelaunayOf100000ElevationPoints)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DixinVolOver200000Triangles)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MakeDGXAtHalfOver50000Points)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_HgtPointOver100000Texts)->Unit(benchmark::kMillisecond)->Iterations(2);
