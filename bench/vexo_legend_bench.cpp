// The legend: TuliParm.dat of 10,000 rows written and read back (aim below 50 ms), and a legend
// of 200 rows drawn (aim below 1 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/base/paths.h"
#include "vexo/furniture/legends/legend_drawing.h"
#include "vexo/furniture/legends/tuli_table.h"

namespace {

// Every field follows from the row number, so each run measures the same data. Row 45 gets layer
// YD-R5 (45 % 40), the text "1" because 45 divides by 3, and 1 << (45 % 6) = 8.
vexo::TuliTable rowsOf(int count) {
  vexo::TuliTable table;
  for (int i = 0; i < count; ++i) {
    CString name, layer;
    name.Format(L"图例%d", i);
    layer.Format(L"YD-R%d", i % 40);
    table.append({name, layer, i % 3 == 0 ? L"1" : L"0", 1 << (i % 6)});
  }
  return table;
}

void BM_TuliParmSaveAndLoad10000Rows(benchmark::State& state) {
  const vexo::TuliTable table = rowsOf(10000);
  TemporaryFolder folder(L"tuli-bench");
  const CString path = folder.path() + L"/TuliParm.dat";
  for (auto _ : state) {
    CString why;
    plandb::writeParameterFile(path, vexo::tuliFileBytes(table), why);
    // Declared inside the loop so that each pass loads into an empty table.
    vexo::TuliTable back;
    plandb::readParameterFile(path, [&](CArchive& ar) { return vexo::loadTuliRecords(ar, back); });
    benchmark::DoNotOptimize(back.rows());
  }
  state.counters["rows"] = 10000;
}
BENCHMARK(BM_TuliParmSaveAndLoad10000Rows)->Unit(benchmark::kMillisecond);

void BM_Legend200Rows(benchmark::State& state) {
  const vexo::TuliTable table = rowsOf(200);
  std::vector<vexo::TuliRow> rows;
  for (int id = 0; id < table.rows(); ++id) rows.push_back(table.row(id));
  for (auto _ : state) {
    // The timer stops while the drawing is set up. The inner block makes the drawing's destructor
    // run before the timer resumes, so that only DrawLegend is measured.
    state.PauseTiming();
    {
      WorkingDrawing drawing;
      state.ResumeTiming();
      vexo::DrawLegend({0, 0, 0}, rows, 5, 4);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["rows"] = 200;
}
BENCHMARK(BM_Legend200Rows)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
