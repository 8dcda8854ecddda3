// The road commands at scale. setwid on 2,000 curves (lines and arcs), each made a centre line
// with its keys and offset four times: aim below 3 s. Roadsect.dat of 4 x 500 forms read as the
// dialog opens: aim below 50 ms.
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "host/base/paths.h"
#include "host/db/circularcurve.h"
#include "host/db/line.h"
#include "host/ed/input.h"
#include "host/win/dialog_runner.h"
#include "object/module_state.h"
#include "object/road/cross_sections/cross_sections_commands.h"
#include "object/road/cross_sections/road_forms_library.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

// Rows of lines and arcs on layer 0, 200 apart.
void addCurves(int count) {
  for (int i = 0; i < count; ++i) {
    const double y = 200.0 * (i / 2);
    AcDbEntity* curve =
        i % 2 == 0
            ? static_cast<AcDbEntity*>(new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(500, y, 0)))
            : new AcDbArc(AcGePoint3d(1000, y, 0), 80, 0, M_PI);
    curve->setDatabaseDefaults();
    M_Append(curve);
    curve->close();
  }
}

void BM_SetwidOnTwoThousandCurves(benchmark::State& state) {
  TestDist dist;
  for (auto _ : state) {
    state.PauseTiming();
    object::resetModuleState();
    WorkingDrawing drawing;
    addCurves(2000);
    QueuedActions actions{L"page 0",    L"set 160 3", L"set 183 5", L"set 179 14",
                          L"set 186 5", L"set 175 3", L"click ok"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    ScriptedAnswers answers{L"all", L""};
    state.ResumeTiming();
    object::setwid();
  }
}
BENCHMARK(BM_SetwidOnTwoThousandCurves)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadTwoThousandForms(benchmark::State& state) {
  TestDist dist;
  object::SectionForms forms;
  for (int kind = 0; kind < object::kSectionKinds; ++kind)
    for (int i = 0; i < 500; ++i) {
      object::StripWidths widths{};
      for (int s = 0; s < object::stripCount(kind); ++s)
        widths[static_cast<size_t>(s)] = 1 + i % 7 + s;
      forms[static_cast<size_t>(kind)].push_back(object::makeSectionForm(kind, widths));
    }
  makeFolders(folderOf(object::RoadFormsLibrary::path()));
  object::RoadFormsLibrary library;
  std::wstring why;
  if (!library.save(forms, why)) state.SkipWithError("Roadsect.dat could not be written");
  for (auto _ : state) {
    object::SectionForms read;
    library.load(read);
    benchmark::DoNotOptimize(read);
  }
}
BENCHMARK(BM_ReadTwoThousandForms)->Unit(benchmark::kMillisecond);

}  // namespace
