// A field table of 10,000 parcels: every parcel's row gathered and sorted by number, then cut to
// a field set's columns with the total row (aim below 3 s).
#include <benchmark/benchmark.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/input.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/class_table.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "rgix/indexes/reports/field_tables.h"

namespace {

void BM_FieldTableOf10000Parcels(benchmark::State& state) {
  plandb::registerClassesOnce();
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  const int count = int(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* land = new AcdbPxaLand;
    const double x = (i % 100) * 50.0, y = (i / 100) * 50.0;
    land->setOutpts(landtest::rectangle(x, y, x + 50, y + 50), landtest::zeros(4));
    CString number;
    number.Format(L"A-%d", count - i);  // sorted as text, far from the drawing's order
    land->setLandIndex(number);
    land->setLandCode(CString(i % 3 ? L"R2" : L"B1"));
    M_Append(land);
    land->close();
  }
  CStringArray pairs;
  for (const wchar_t* p : {L"序号", L"0", L"地块编号", L"1", L"用地代码", L"2", L"用地面积", L"16",
                           L"建筑面积", L"19", L"总户数", L"43"})
    pairs.Add(p);
  for (auto _ : state) {
    ScriptedAnswers answers{L""};
    CStringArray heads, cells, outHeads, outCells;
    CUIntArray kinds;
    rgix::M_CollectFieldTable({}, heads, cells, kinds);
    rgix::M_MakeFieldSetTable(pairs, kinds, cells, outHeads, outCells);
    if (outCells.GetSize() != 6 * (count + 1)) state.SkipWithError("rows missing");
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(BM_FieldTableOf10000Parcels)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
