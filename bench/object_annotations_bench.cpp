// Annotating 300 road centre lines, each crossed with every other (n(n - 1) intersections): 298
// short roads along x crossed by two long roads along y. rdwid dimensions every stretch longer
// than 120 (about 1200 dimensions): aim below 5 s. allrdpodu with an elevation mark at each of
// the 596 junctions labels every stretch between them: aim below 5 s.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "object/module_state.h"
#include "object/road/heights/elev_marks.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/road/widths/widths_commands.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/xdata.h"

namespace {

// Times rdwid and allrdpodu on a freshly drawn road net. Both go through run, which clears the
// module state, draws the roads, queues the scripted answers and starts the clock just before the
// command. The roads and the entity count use the working database, so a WorkingDrawing must exist
// first.
constexpr int kAcross = 298;
constexpr double kSpacing = 150;
// They cut a cross road of 600 into stretches of 100, 200 and 300, two of them over 120. That
// makes 596 on 298 roads; the 299 stretches of 150 on each long road add 598, 1194 in all.
constexpr double kLongRoadsAt[] = {100, 300};

void addRoad(const AcGePoint3d& from, const AcGePoint3d& to) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  line->setLayer(M_GetLayerText(L"DL-ZX", 1).GetString());
  M_AddXdata(line, L"RD-HXK", L"24.00");
  M_AddXdata(line, L"RD-CDK", L"14.00");
  // The widths agree with the two above: the middle 14.0 is RD-CDK, and 5.0 + 14.0 + 5.0 is the
  // 24.00 of RD-HXK.
  M_AddXdata(line, L"RD-PRM", L"0;3.0+5.0+14.0+5.0+3.0");
  M_Append(line);
  line->close();
}

void addRoads(bool marked) {
  const double top = kSpacing * (kAcross + 1);
  for (double x : kLongRoadsAt) addRoad({x, 0, 0}, {x, top, 0});
  const CString marks = M_GetLayerText(L"DM-BG", 1);
  for (int i = 1; i <= kAcross; ++i) {
    const double y = kSpacing * i;
    addRoad({0, y, 0}, {600, y, 0});
    if (!marked) continue;
    // Both marks of a cross road get the same value, which changes from row to row: 16 for i = 6,
    // then 10 for i = 7.
    for (double x : kLongRoadsAt) object::M_InsertElevMark(marks, {x, y, 0}, 10 + i % 7, 3.5, 2, 1);
  }
}

size_t entityCount() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  return space->entityIds().size();
}

void run(void (*command)(), std::initializer_list<std::wstring> answers, benchmark::State& state,
         bool marked) {
  TestRegistry registry;
  registry.set(L"pxadir", PXA_SOURCE_DIR L"/dist");
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    addRoads(marked);
    ScriptedAnswers scripted(answers);
    // Counted once the roads and marks are in, so that "made" leaves them out.
    const size_t before = entityCount();
    state.ResumeTiming();
    command();
    state.PauseTiming();
    state.counters["made"] = static_cast<double>(entityCount() - before);
    state.ResumeTiming();
  }
}

void BM_RdwidOn300Roads(benchmark::State& state) { run(&object::rdwid, {L"0"}, state, false); }
BENCHMARK(BM_RdwidOn300Roads)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AllrdpoduOn300RoadsMarkedAtEveryJunction(benchmark::State& state) {
  run(&object::allrdpodu, {L"3"}, state, true);
}
BENCHMARK(BM_AllrdpoduOn300RoadsMarkedAtEveryJunction)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
