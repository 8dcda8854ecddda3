// Sheets with position views over the planning drawing of 200,000 and 1,000,000 entities: a layout
// of four sheets, each with its quarter of the plan and a greyed position view of the whole plan.
// SheetViewsInWindow paints the window's picture of the whole layout (1600 x 1000) afresh, as the
// window does when it shows the layout; SheetViewsPngout writes the same view with PNGOUT, whose
// position views draw as one image of their look, painted once. PXA_KEEP_PICTURE keeps both
// pictures in the temporary folder.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/planning_drawing.h"
#include "bench/sheet_viewport.h"
#include "host/db/hostappservices.h"
#include "host/db/layoutmanager.h"
#include "host/db/symbolrecords.h"
#include "host/db/viewport.h"
#include "host/ed/view.h"
#include "host/gui/view_picture.h"
#include "host/plot/drawingpicture.h"

namespace {

using sheet_viewport::kSheetGap, sheet_viewport::kSheetHeight, sheet_viewport::kSheetWidth;

constexpr int kSheets = 4, kSheetColumns = 2;
constexpr int kWidth = 1600, kHeight = 1000;

// The layout "图则" of the sheets, made current: sheet i shows quarter i of the plan.
void addSheets(AcDbDatabase& db, double side) {
  const AcDbObjectId paper = sheet_viewport::newSheetLayout(db);
  const double part = side / kSheetColumns, margin = side / 20;
  AcCmColor grey;
  grey.setColorIndex(8);
  Opened<AcDbBlockTableRecord> space(paper, AcDb::kForWrite);
  for (int i = 0; i < kSheets; ++i) {
    const AcGePoint2d corner = sheet_viewport::sheetCorner(i, kSheetColumns);
    const double x = corner.x, y = corner.y;
    const AcGePoint2d lo((i % kSheetColumns) * part, (i / kSheetColumns) * part);
    AcDbViewport* quarter = sheet_viewport::newViewport(x + 10, y + 10, 280, 277, lo,
                                                        AcGePoint2d(lo.x + part, lo.y + part));
    // The position view shows the whole plan with a margin around it.
    AcDbViewport* position =
        sheet_viewport::newViewport(x + 300, y + 10, 110, 110, AcGePoint2d(-margin, -margin),
                                    AcGePoint2d(side + margin, side + margin));
    position->setLayerColorOverride(db.layerZero(), grey);
    for (AcDbViewport* viewport : {quarter, position}) {
      space->appendAcDbEntity(viewport);
      viewport->close();
    }
  }
}

// The planning drawing of `count` entities with the sheets, made once.
AcDbDatabase& sheetsOf(std::int64_t count) {
  static auto* made = new std::map<std::int64_t, bool>;
  AcDbDatabase& db = planning_drawing::drawingOf(count);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  if (!(*made)[count]) {
    addSheets(db, static_cast<double>(planning_drawing::sideOf(count)));
    (*made)[count] = true;
  }
  return db;
}

// The window's view of all the sheets.
PxaView wholeLayout() {
  const double width = kSheetColumns * (kSheetWidth + kSheetGap);
  const double height = (kSheets / kSheetColumns) * (kSheetHeight + kSheetGap);
  return PxaView(width / 2, height / 2, std::max(height, width * kHeight / kWidth), kWidth,
                 kHeight);
}

void SheetViewsInWindow(benchmark::State& state) {
  AcDbDatabase& db = sheetsOf(state.range(0));
  const PxaView view = wholeLayout();
  int captured = 0;
  for (auto _ : state) {
    PxaViewPicture picture;
    picture.show(&db, view);
    captured = picture.lastCaptured();
    benchmark::DoNotOptimize(picture.image().constBits());
    state.PauseTiming();
    // PXA_KEEP_PICTURE keeps the window's picture for a look (or a comparison) beside PNGOUT's.
    if (std::getenv("PXA_KEEP_PICTURE"))
      picture.image().save(QString::fromStdString(
          (std::filesystem::temp_directory_path() / "pxa_sheet_views_window.png").string()));
    state.ResumeTiming();
  }
  state.counters["captured"] = captured;
}
BENCHMARK(SheetViewsInWindow)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void SheetViewsPngout(benchmark::State& state) {
  AcDbDatabase& db = sheetsOf(state.range(0));
  const std::string path =
      (std::filesystem::temp_directory_path() / "pxa_sheet_views_bench.png").string();
  const AcPlPictureView view = acplViewPicture(wholeLayout());
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  for (auto _ : state) {
    if (AcPlDrawingPicture(&db).write(view, path, options) != Acad::eOk)
      state.SkipWithError("the picture was not written");
  }
  if (!std::getenv("PXA_KEEP_PICTURE")) std::filesystem::remove(path);
}
BENCHMARK(SheetViewsPngout)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
