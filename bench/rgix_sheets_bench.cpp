// Plan sheets over a large plan: MkLayoutAuto's single layout of 50 sheets over 100,000
// entities (aim below 20 s), and the picture of one sheet's layout with its four viewports over
// that plan (aim below 3 s).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/xrecord.h"
#include "host/plot/drawingpicture.h"
#include "plandb/helpers/drawing_settings.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"

namespace {

// Ten by five sheets of 500 x 400 make a plan 5000 wide and 2000 high; the parcels, lines and
// boundaries are all laid out from these values.
constexpr int kSheetColumns = 10, kSheetRows = 5;
constexpr double kSheetWidth = 500, kSheetHeight = 400;
constexpr int kEntities = 100000;

// A plan of kEntities entities over the 50 sheets: parcels every 100 units, short lines between,
// the sheets' boundaries, the page template and its parameters.
class LargePlan {
 public:
  LargePlan() {
    // The plantest helpers are given no database, so db must be the working one before the first
    // of them is called.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    plantest::Plan plan;
    plantest::addPage(plan);
    const double width = kSheetColumns * kSheetWidth, height = kSheetRows * kSheetHeight;
    int made = 0;
    // 50 columns by 20 rows give 1,000 parcels, each inset by 10 in its cell. made counts them,
    // which leaves 99,000 lines for the next loop.
    for (double x = 0; x < width; x += 100)
      for (double y = 0; y < height; y += 100, ++made)
        plantest::addParcel(L"P", L"R2", 1.5, x + 10, y + 10, x + 90, y + 90);
    for (int i = 0; made < kEntities; ++i, ++made) {
      // The remainders scatter the lines over the whole plan without random numbers, so each run
      // has the same drawing: i = 100 gives (3700, 1300). The pattern repeats after 10,000 lines.
      const double x = (i * 37) % static_cast<int>(width), y = (i * 53) % static_cast<int>(height);
      plantest::append(new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 5, y + 3, 0)), L"DL-ZX");
    }
    for (int r = 0; r < kSheetRows; ++r)
      for (int c = 0; c < kSheetColumns; ++c) {
        CString code;
        // Codes run from 1 to 50 along each row: row 1, column 0 is sheet 11.
        code.Format(L"%d", r * kSheetColumns + c + 1);
        plantest::addSheet(code, c * kSheetWidth, r * kSheetHeight, (c + 1) * kSheetWidth,
                           (r + 1) * kSheetHeight);
      }
    rgix::CLayout layout;
    layout.pageMin.set(plantest::kPageX, plantest::kPageY, 0);
    layout.pageMax.set(plantest::kPageX + plantest::kPageW, plantest::kPageY + plantest::kPageH, 0);
    layout.mainMin.set(plantest::kMainX0, plantest::kMainY0, 0);
    layout.mainMax.set(plantest::kMainX1, plantest::kMainY1, 0);
    layout.placeMin.set(plantest::kPlaceX0, plantest::kPlaceY0, 0);
    layout.placeMax.set(plantest::kPlaceX1, plantest::kPlaceY1, 0);
    layout.modelMax.set(width, height, 0);
    // This CLayout is dropped after saving. The benchmarks make their own and set no field on it,
    // so the page and the parameters reach them only through what is saved here.
    layout.SavePage(plan.page);
    layout.SaveParm();
    plantest::storeLayerList(L"道路视口", {L"DY-LAND"});
  }
  // The body runs before db is destroyed, so the working database is cleared while it is still
  // valid.
  ~LargePlan() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

  AcDbDatabase db;
};

void BM_MkLayoutAutoSingleLayout(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // Making the layout changes the drawing, so each iteration starts from a new plan, built and
    // released with the clock stopped.
    auto plan = std::make_unique<LargePlan>();
    state.ResumeTiming();
    rgix::CLayout layout;
    layout.MakeLayout(1);
    state.PauseTiming();
    if (layout.sheetCodes.GetSize() != kSheetColumns * kSheetRows)
      state.SkipWithError("the sheets were not all found");
    plan.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MkLayoutAutoSingleLayout)->Iterations(1)->Unit(benchmark::kSecond);

void BM_SheetLayoutPicture(benchmark::State& state) {
  // The plan and its layouts are made once, untimed; the loop only draws from them.
  LargePlan plan;
  {
    rgix::CLayout layout;
    layout.MakeLayouts();
  }
  const AcDbObjectId layoutId = acdbLayoutManager()->findLayoutNamed(L"图则1", &plan.db);
  AcDbObjectId space;
  {
    Opened<AcDbLayout> layout(layoutId, AcDb::kForRead);
    // If the layout was not found, space stays null and the benchmark stops below with an error.
    if (layout) space = layout->getBlockTableRecordId();
  }
  if (space.isNull()) {
    state.SkipWithError("no layout 图则1");
    return;
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / "pxa_sheet_layout_bench.png").string();
  for (auto _ : state) {
    // The picture object and its extents are made anew each time, so the measured time covers
    // finding the window as well as drawing and writing. Each pass overwrites the same file.
    AcPlDrawingPicture picture(&plan.db, space);
    AcGePoint2d lo, hi;
    picture.extents(lo, hi);
    if (picture.write(AcPlPictureView::fromWindow(lo, hi, 1600, 1200), path, {}) != Acad::eOk)
      state.SkipWithError("no picture");
  }
}
BENCHMARK(BM_SheetLayoutPicture)->Unit(benchmark::kMillisecond);

}  // namespace
