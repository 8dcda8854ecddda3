// Site tools on large drawings: areatj over 10,000 floor blocks (the xdata of each read and
// tallied by kind), aim below 1 s; singtodub over 200 crossing centre lines (each offset to both
// sides and cut at every other line's edges), aim below 3 s; multree along a 10 km boundary at
// 7 m (1,429 circles), aim below 1 s.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/working_drawing.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/symboltable.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"
#include "object/module_state.h"
#include "object/tools/floors/floors_commands.h"
#include "object/tools/site/site_commands.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/xdata.h"

namespace {

constexpr const wchar_t* kKinds[] = {L"住宅", L"公建", L"厂房", L"仓库"};

// One dot block and `count` references of it on the floor layer, 100 a row, each with its floor
// count, kind and base area.
void addFloorBlocks(int count) {
  const CString layer = M_GetLayerText(L"XG-FLR", 1);
  AcDbBlockTable* table = nullptr;
  acdbHostApplicationServices()->workingDatabase()->getBlockTable(table, AcDb::kForWrite);
  auto* dot = new AcDbBlockTableRecord();
  dot->setName(L"FLOORDOT");
  AcDbObjectId definition;
  table->add(definition, dot);
  auto* mark = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
  dot->appendAcDbEntity(mark);
  mark->close();
  dot->close();
  table->close();
  for (int i = 0; i < count; ++i) {
    auto* block = new AcDbBlockReference(AcGePoint3d((i % 100) * 30.0, (i / 100) * 30.0, 0),
                                         definition);
    block->setDatabaseDefaults();
    block->setLayer(layer.GetString());
    M_Append(block);
    CString floors, area;
    floors.Format(L"%d", 1 + i % 18);
    area.Format(L"%.2f", 100 + i % 50);
    M_AddXdata(block, L"floor", floors);
    M_AddXdata(block, L"m_area", area);
    M_AddXdata(block, L"kind", kKinds[i % 4]);
    block->close();
  }
}

void addLine(const AcGePoint3d& from, const AcGePoint3d& to) {
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  M_Append(line);
  line->close();
}

// 100 lines across and 100 down, 20 apart, each crossing all of the others' kind.
void addCrossingCentreLines() {
  for (int i = 0; i < 100; ++i) {
    addLine({-10, i * 20.0, 0}, {2000, i * 20.0, 0});
    addLine({i * 20.0, -10, 0}, {i * 20.0, 2000, 0});
  }
}

// Runs the command on a fresh drawing that `draw` fills; only the command is timed.
template <class Draw>
void timeCommand(benchmark::State& state, Draw draw, void (*command)(),
                 std::initializer_list<std::wstring> answers) {
  TestDist dist;
  std::unique_ptr<WorkingDrawing> drawing;  // put away after the timed run
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    acedSSSetFirst(nullptr, nullptr);
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    draw();
    ScriptedAnswers queue(answers);
    state.ResumeTiming();
    command();
  }
}

void BM_AreatjOverTenThousandFloorBlocks(benchmark::State& state) {
  timeCommand(state, [] { addFloorBlocks(10000); }, &object::areatj, {L""});
}
BENCHMARK(BM_AreatjOverTenThousandFloorBlocks)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SingtodubOverTwoHundredCrossingLines(benchmark::State& state) {
  timeCommand(state, addCrossingCentreLines, &object::singtodub, {L"4", L"all", L""});
}
BENCHMARK(BM_SingtodubOverTwoHundredCrossingLines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MultreeAlongTenKilometres(benchmark::State& state) {
  timeCommand(state, [] { addLine({0, 0, 0}, {10000, 0, 0}); }, &object::multree,
              {L"C", L"3", L"7", L"5000,0", L"5000,10", L""});
}
BENCHMARK(BM_MultreeAlongTenKilometres)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
