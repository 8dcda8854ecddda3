// ERASE of all 100,000 lines of model space and UNDO, repeated, and MOVE of all of them repeated
// with the undo history bounded by UNDO Control (0: no bound): the time of a cycle and the heap
// each cycle keeps (kept_B_per_entity: the heap in use after the last cycle less that after the
// first, per entity and cycle; the aim is 0, memory flat after the first cycle).
// EraseAllAndUndoPeak runs 20 cycles of ERASE all and UNDO on a planning drawing of 100,000 and
// 1,000,000 entities in a process of its own, as cadhost runs (huge pages asked for, the heap
// grown in large steps), and compares the process's peak resident set after the last cycle with
// that after the first (peak_growth_pct; the aim is 0, a flat peak after the first cycle).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "bench/child_process.h"
#include "bench/planning_drawing.h"
#include "host/base/hugepages.h"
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

const bool restarted = (pxaRestartWithHugePages(), pxaGrowHeapInLargeSteps(), true);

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

// Makes the drawing the working one, with the host's commands there to run.
void workOn(AcDbDatabase& db) {
  static const bool added = pxaAddHostCommandTables();
  (void)added;
  acdbHostApplicationServices()->setWorkingDatabase(&db);
}

// The lines in model space of the working drawing.
void fillLines(AcDbDatabase& db) {
  workOn(db);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kLines; ++i) {
    auto* line =
        new AcDbLine(AcGePoint3d(i % 300, i / 300, 0), AcGePoint3d(i % 300 + 0.5, i / 300, 0));
    space->appendAcDbEntity(line);
    line->close();
  }
}

// Notes the heap in use after the first cycle it counts (those before `skipped` fill what is
// kept) and after the last; reports what each cycle kept.
class HeapPerCycle {
 public:
  explicit HeapPerCycle(int skipped = 0) : cycles_(-skipped) {}
  void note() {
    if (++cycles_ >= 1) (cycles_ == 1 ? first_ : last_) = heapInUse();
  }
  void report(benchmark::State& state) const {
    if (cycles_ > 1)
      state.counters["kept_B_per_entity"] =
          (double(last_) - double(first_)) / (cycles_ - 1) / kLines;
  }

 private:
  std::size_t first_ = 0, last_ = 0;
  int cycles_;
};

void EraseAllAndUndo(benchmark::State& state) {
  AcDbDatabase db;
  fillLines(db);
  CapturedOutput quiet;  // the commands' messages
  HeapPerCycle heap;
  for (auto _ : state) {
    if (!run(L"ERASE", {L"all", L""}) || liveEntities(db) != 0)
      return state.SkipWithError("ERASE left lines");
    if (!run(L"UNDO", {L""}) || liveEntities(db) != std::size_t(kLines))
      return state.SkipWithError("UNDO lost lines");
    state.PauseTiming();
    heap.note();
    state.ResumeTiming();
  }
  heap.report(state);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(EraseAllAndUndo)->Iterations(6)->Unit(benchmark::kMillisecond);

void MoveAllUnderABound(benchmark::State& state) {
  AcDbDatabase db;
  fillLines(db);
  CapturedOutput quiet;
  const std::wstring most = std::to_wstring(state.range(0));
  if (state.range(0) > 0 && !run(L"UNDO", {L"Control", L"Size", most}))
    return state.SkipWithError("UNDO Control failed");
  HeapPerCycle heap(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (!run(L"MOVE", {L"all", L"", L"0,0", L"1,0"})) return state.SkipWithError("MOVE failed");
    state.PauseTiming();
    heap.note();
    state.ResumeTiming();
  }
  heap.report(state);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}
BENCHMARK(MoveAllUnderABound)->Arg(0)->Arg(3)->Iterations(8)->Unit(benchmark::kMillisecond);

// The process's peak resident set after the first cycle and after the last.
struct PeakOverCycles {
  long firstKilobytes = 0, lastKilobytes = 0;
  double secondsPerCycle = -1;  // negative: a cycle failed
};

PeakOverCycles eraseAndUndoCycles(std::int64_t entities, int cycles) {
  AcDbDatabase db;
  planning_drawing::fill(db, entities);
  workOn(db);
  CapturedOutput quiet;
  PeakOverCycles peaks;
  const child_process::Clock::time_point start = child_process::Clock::now();
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    if (!run(L"ERASE", {L"all", L""}) || liveEntities(db) != 0) return {};
    if (!run(L"UNDO", {L""}) || liveEntities(db) != std::size_t(entities)) return {};
    (cycle == 1 ? peaks.firstKilobytes : peaks.lastKilobytes) = child_process::ownPeakKilobytes();
  }
  peaks.secondsPerCycle = child_process::secondsSince(start) / cycles;
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return peaks;
}

void EraseAllAndUndoPeak(benchmark::State& state) {
  constexpr int kCycles = 20;
  for (auto _ : state) {
    PeakOverCycles peaks;
    if (!child_process::resultInChild<PeakOverCycles>(
            [&] { return eraseAndUndoCycles(state.range(0), kCycles); }, peaks) ||
        peaks.secondsPerCycle < 0)
      return state.SkipWithError("ERASE or UNDO failed");
    state.SetIterationTime(peaks.secondsPerCycle);
    state.counters["first_cycle_peak_MiB"] = double(peaks.firstKilobytes) / 1024;
    state.counters["last_cycle_peak_MiB"] = double(peaks.lastKilobytes) / 1024;
    state.counters["peak_growth_pct"] =
        100.0 * double(peaks.lastKilobytes - peaks.firstKilobytes) / double(peaks.firstKilobytes);
  }
}
BENCHMARK(EraseAllAndUndoPeak)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
