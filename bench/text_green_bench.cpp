// Green areas and elevation worksheets of the text module at planning scale. CalGreenReg's union
// of 1,000 overlapping green regions (a 40 by 25 grid of squares of side 12, 10 apart): aim below
// 5 s. DwgOutLsd's rows of 100,000 elevation points written as a workbook: aim below 3 s.
#include <benchmark/benchmark.h>
#include <cmath>

#include "bench/working_drawing.h"
#include "host/base/paths.h"
#include "host/db/opened.h"
#include "plandb/entities/drafting/green_region.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/excel.h"
#include "text/landscape/green_regions/green_areas.h"
#include "text/landscape/green_regions/green_region_style.h"
#include "text/terrain/worksheets/worksheets.h"

namespace {

// Runs two independent measurements on generated data: uniting green regions that were appended to
// a drawing, and turning elevation points into rows and then a workbook. Regions and points are
// built once, before the timed loop, and serve each pass. A failed append, a wrong united area or
// an unwritten workbook stops the benchmark with an error, so no time is reported for a bad
// result.
void BM_UniteOneThousandOverlappingGreenRegions(benchmark::State& state) {
  WorkingDrawing drawing;
  AcDbObjectIdArray ids;
  for (int i = 0; i < 1000; ++i) {
    // Rows of 40: region 41 starts at (10, 10). Side neighbours share a strip 2 wide, so the union
    // has no gaps.
    const double x = (i % 40) * 10.0, y = (i / 40) * 10.0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    for (const AcGePoint2d& p : {AcGePoint2d(x, y), AcGePoint2d(x + 12, y),
                                 AcGePoint2d(x + 12, y + 12), AcGePoint2d(x, y + 12)}) {
      points.append(p);
      bulges.append(0.0);
    }
    auto* region = new AcdbPxaGreenReg;
    region->setDatabaseDefaults();
    region->setPline(points, bulges);
    AcDbObjectId id;
    if (!M_Append(region, id)) {
      state.SkipWithError("a region was not appended");
      return;
    }
    region->close();
    ids.append(id);
  }
  for (auto _ : state) {
    double united = 0, sum = 0;
    text::UniteGreenAreas(ids, united, sum);
    // 40 columns span 39 * 10 + 12 = 402 and 25 rows span 24 * 10 + 12 = 252, giving an area of
    // 101304.
    if (std::abs(united - 402.0 * 252.0) > 1e-6) {
      state.SkipWithError("the union is not the grid's outline");
      return;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_UniteOneThousandOverlappingGreenRegions)->Unit(benchmark::kMillisecond);

void BM_OneHundredThousandElevationPointsWrittenAsAWorkbook(benchmark::State& state) {
  AcGePoint3dArray points;
  for (int i = 0; i < 100000; ++i)
    points.append({(i % 400) * 5.0 + 0.125, (i / 400) * 5.0 + 0.25, 20 + (i % 97) * 0.01});
  TemporaryFolder folder(L"pxa-bench-lsd");
  const CString book = joinPath(folder.path(), L"points.xlsx");
  for (auto _ : state) {
    // The rows are made anew in each pass, so the time covers building them as well as writing the
    // book.
    CStringArray rows = text::lsdRows(points);
    if (!M_WriteToExcel(book, rows)) {
      state.SkipWithError("the workbook was not written");
      return;
    }
  }
}
BENCHMARK(BM_OneHundredThousandElevationPointsWrittenAsAWorkbook)->Unit(benchmark::kMillisecond);

}  // namespace
