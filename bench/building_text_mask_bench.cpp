// TxtMask over 5,000 single-line texts selected at once: each text measured, masked,
// re-created above its mask and grouped with it (aim below 5 s).
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/working_drawing.h"
#include "building/masks/masks.h"
#include "building/masks/masks_commands.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"

namespace {

void TextMasksOverManyTexts(benchmark::State& state) {
  acrxLoadModule(building::kWipeoutModule, false);
  for (auto _ : state) {
    // TxtMask changes the drawing, so each round gets a fresh one, filled while the clock stands
    // still.
    state.PauseTiming();
    auto drawing = std::make_unique<WorkingDrawing>();
    {
      Opened<AcDbBlockTableRecord> space(drawing->db.modelSpaceId(), AcDb::kForWrite);
      for (int i = 0; i < 5000; ++i) {
        // A hundred texts to a row, 40 apart, with rows 10 apart; the rotation steps through seven
        // angles from 0 to 1.8 radians.
        auto* text = new AcDbText({double(i % 100) * 40, double(i / 100) * 10, 0}, L"用地A-01",
                                  drawing->db.textstyle(), 3.5, (i % 7) * 0.3);
        space->appendAcDbEntity(text);
        text->close();
      }
    }
    CapturedOutput quiet;
    // The command reads its selection from these answers, so they must be in place before it is
    // called.
    ScriptedAnswers answers{L"all", L""};
    state.ResumeTiming();
    building::TxtMask();
    state.PauseTiming();
    // Tearing down 5,000 texts and their masks is kept out of the figure.
    drawing.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(TextMasksOverManyTexts)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
