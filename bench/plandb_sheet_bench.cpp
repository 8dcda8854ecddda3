// Drawing a drafting table of 300 rows by 12 columns whose cells all hold texts (one regeneration
// into a display list per iteration; the aim is below 100 ms), and the same table dragged, which
// draws its borders only.
#include <benchmark/benchmark.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/gi/capture.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "plandb/helpers/text_styles.h"

namespace {

void drawTable(benchmark::State& state, bool dragging) {
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  M_MakePxaStyle(1);
  M_MakePxaStyle(0);
  constexpr int kRows = 300, kCols = 12;
  CStringArray texts;
  for (int i = 0; i < kRows * kCols; ++i) {
    CString text;
    text.Format(i % kCols == 0 ? L"地块%d" : L"%d.%02d", i / kCols, i % 100);
    texts.Add(text);
  }
  AcdbPxaSheet sheet;
  sheet.createSheet(AcGePoint3d(0, 0, 0), kRows, kCols, 3.5, texts, CString(L"用地汇总表"));
  std::size_t primitives = 0;
  for (auto _ : state) {
    AcGiDisplayList list;
    AcGiCapture capture(list);
    capture.setDatabase(&db);
    capture.setDragging(dragging);
    capture.draw(&sheet);
    primitives = list.primitives.size();
    benchmark::DoNotOptimize(primitives);
  }
  state.counters["primitives"] = static_cast<double>(primitives);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

void BM_DrawTable300x12(benchmark::State& state) { drawTable(state, false); }
void BM_DragTable300x12(benchmark::State& state) { drawTable(state, true); }

}  // namespace

BENCHMARK(BM_DrawTable300x12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragTable300x12)->Unit(benchmark::kMillisecond);
