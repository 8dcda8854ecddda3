// PNGOUT of a sheet layout 图则 of 40 sheets over a plan of 100,000 entities (aim below 3 s and
// 300 MB): each sheet has four viewports, its part of the plan, two details of that part and a
// greyed position view of the whole plan, 160 in all. The picture of the layout is 4000 x 2500;
// each run is a process of its own, so that peak_MB is the picture's own (the plan included).
// The extents of the same layout, as PLOT with "Extents" takes them: its own objects, the
// viewports as their frames (aim below 1 s).
#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "bench/child_process.h"
#include "bench/planning_drawing.h"
#include "bench/sheet_viewport.h"
#include "host/db/hostappservices.h"
#include "host/db/layoutmanager.h"
#include "host/db/symbolrecords.h"
#include "host/db/viewport.h"
#include "host/plot/drawingpicture.h"

namespace {

using sheet_viewport::kSheetGap, sheet_viewport::kSheetHeight, sheet_viewport::kSheetWidth;

using namespace child_process;

constexpr int kSheets = 40, kSheetColumns = 8, kPlanEntities = 100000;

// The layout: sheet i shows part i of the plan cut into 8 x 5 parts.
void addSheetLayout(AcDbDatabase& db) {
  const AcDbObjectId paper = sheet_viewport::newSheetLayout(db);
  const double side = static_cast<double>(planning_drawing::sideOf(kPlanEntities));
  const double partWidth = side / kSheetColumns, partHeight = side / (kSheets / kSheetColumns);
  AcCmColor grey;
  grey.setColorIndex(8);
  Opened<AcDbBlockTableRecord> space(paper, AcDb::kForWrite);
  for (int i = 0; i < kSheets; ++i) {
    const AcGePoint2d corner = sheet_viewport::sheetCorner(i, kSheetColumns);
    const double x = corner.x, y = corner.y;
    const AcGePoint2d lo((i % kSheetColumns) * partWidth, (i / kSheetColumns) * partHeight);
    const AcGePoint2d hi(lo.x + partWidth, lo.y + partHeight);
    const AcGePoint2d mid((lo.x + hi.x) / 2, (lo.y + hi.y) / 2);
    AcDbViewport* views[] = {
        sheet_viewport::newViewport(x + 10, y + 10, 280, 277, lo, hi),
        sheet_viewport::newViewport(x + 300, y + 160, 110, 60, lo, mid),
        sheet_viewport::newViewport(x + 300, y + 90, 110, 60, mid, hi),
        sheet_viewport::newViewport(x + 300, y + 10, 110, 70, AcGePoint2d(0, 0),
                                    AcGePoint2d(side, side)),
    };
    views[3]->setLayerColorOverride(db.layerZero(), grey);
    for (AcDbViewport* viewport : views) {
      space->appendAcDbEntity(viewport);
      viewport->close();
    }
  }
}

Outcome pngoutOfLayout(const std::string& path) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  planning_drawing::fill(db, kPlanEntities);
  addSheetLayout(db);
  const double width = kSheetColumns * (kSheetWidth + kSheetGap);
  const double height = (kSheets / kSheetColumns) * (kSheetHeight + kSheetGap);
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {width, height}, 4000, 2500);
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  const Stopwatch watch;
  const bool ok = AcPlDrawingPicture(&db).write(view, path, options) == Acad::eOk;
  Outcome outcome = watch.outcome(ok);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return outcome;
}

void SheetLayoutPngout(benchmark::State& state) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("pxa_sheet_layout_bench_" + std::to_string(::getpid()) + ".png"))
                               .string();
  for (auto _ : state) {
    const Outcome outcome = inChild([&] { return pngoutOfLayout(path); });
    if (outcome.seconds < 0) return state.SkipWithError("the picture was not written");
    state.SetIterationTime(outcome.seconds);
    state.counters["peak_MB"] = static_cast<double>(outcome.peakKilobytes) / 1024.0;
    state.counters["cpu_s"] = outcome.cpuSeconds;
  }
  if (!std::getenv("PXA_KEEP_PICTURE")) std::filesystem::remove(path);
}
BENCHMARK(SheetLayoutPngout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void SheetLayoutExtents(benchmark::State& state) {
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  planning_drawing::fill(db, kPlanEntities);
  addSheetLayout(db);
  const double right = (kSheetColumns - 1) * (kSheetWidth + kSheetGap) + kSheetWidth - 10;
  const double top = (kSheets / kSheetColumns - 1) * (kSheetHeight + kSheetGap) + kSheetHeight - 10;
  for (auto _ : state) {
    AcGePoint2d lo, hi;
    if (!AcPlDrawingPicture(&db).extents(lo, hi) || std::abs(lo.x - 10) > 1 ||
        std::abs(lo.y - 10) > 1 || std::abs(hi.x - right) > 1 || std::abs(hi.y - top) > 1) {
      state.SkipWithError("the extents are not the sheets' viewports");
      break;
    }
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(SheetLayoutExtents)->Unit(benchmark::kMillisecond);

}  // namespace
