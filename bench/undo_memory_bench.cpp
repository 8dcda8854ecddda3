// ERASE of all 100,000 lines of model space and UNDO, repeated: the time of a cycle and the heap
// each cycle keeps (kept_B_per_entity: the heap in use after the last cycle less that after the
// first, per entity and cycle; the aim is 0, memory flat after the first cycle).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "host/commands/commands.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"

namespace {

constexpr int kLines = 100000;

std::size_t heapInUse() {
  struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Runs the command on the answers; false when it fails or leaves answers.
bool run(const wchar_t* command, std::initializer_list<std::wstring> answers) {
  ScriptedAnswers queue(answers);
  return pxaRunCommandLine(command) && queue.remaining() == 0;
}

std::size_t liveEntities(AcDbDatabase& db) {
  std::size_t live = 0;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) live += !id.isErased();
  return live;
}

void EraseAllAndUndo(benchmark::State& state) {
  static const bool added = pxaAddHostCommandTables();
  (void)added;
  AcDbDatabase db;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < kLines; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(i % 300, i / 300, 0), AcGePoint3d(i % 300 + 0.5, i / 300, 0));
      space->appendAcDbEntity(line);
      line->close();
    }
  }
  CapturedOutput quiet;  // the commands' messages
  std::size_t afterFirst = 0, afterLast = 0;
  int cycles = 0;
  for (auto _ : state) {
    if (!run(L"ERASE", {L"all", L""}) || liveEntities(db) != 0)
      return state.SkipWithError("ERASE left lines");
    if (!run(L"UNDO", {L""}) || liveEntities(db) != std::size_t(kLines))
      return state.SkipWithError("UNDO lost lines");
    state.PauseTiming();
    (++cycles == 1 ? afterFirst : afterLast) = heapInUse();
    state.ResumeTiming();
  }
  if (cycles > 1)
    state.counters["kept_B_per_entity"] =
        (double(afterLast) - double(afterFirst)) / (cycles - 1) / kLines;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(EraseAllAndUndo)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
