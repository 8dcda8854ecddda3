// MakePxamark's lock over 20,000 lines picked with "all": each cloned into the hidden block and
// erased, then the watermark added (aim below 2 s).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/working_drawing.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "plandb/helpers/entity_creation.h"
#include "pxa/checks/watermark/watermark_dialog.h"

namespace {

void BM_LockTwentyThousandEntities(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    {
      SpaceAppender space;
      for (int i = 0; i < 20000; ++i) {
        auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(100, i + 0.5, 0));
        line->setDatabaseDefaults();
        AcDbObjectId id;
        if (space.append(line, id))
          line->close();
        else
          delete line;
      }
    }
    pxa::CPxamarkDlg dialog;
    dialog.m_password = L"pw";
    ScriptedAnswers answers({L"all", L""});
    state.ResumeTiming();
    dialog.Lock();
  }
}
BENCHMARK(BM_LockTwentyThousandEntities)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
