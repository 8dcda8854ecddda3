// The text module at scale. editxt listing 100,000 texts and sorting them by height: aim below
// 2 s. unicode over 200,000 texts, half of them holding codes: aim below 2 s. textin of a file
// of 100,000 lines: aim below 3 s.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>

#include "bench/working_drawing.h"
#include "host/base/paths.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/entity_creation.h"
#include "text/module_state.h"
#include "text/tools/text_files/text_files_commands.h"
#include "text/tools/text_table/dialogs/chgtxt.h"

namespace {

// Texts stand 5 apart up the Y axis. db supplies only the text style: M_Append is not handed it,
// so the caller must have its WorkingDrawing in place first.
void addTexts(AcDbDatabase& db, int count, const wchar_t* coded) {
  for (int i = 0; i < count; ++i) {
    // With coded null each string is distinct, "A1-0", "A1-1" and so on; otherwise odd i take
    // coded, so a count of 200,000 gives 100,000 coded texts.
    const CString string = (i % 2 && coded) ? CString(coded) : CString(L"A1-") + CString(std::to_wstring(i).c_str());
    // Heights cycle through 97 values from 1 to 25 (i = 98 gives 1.25), so a sort by height meets
    // many equal keys.
    auto* text = new AcDbText(AcGePoint3d(0, 5.0 * i, 0), string.GetString(), db.textstyle(),
                              1 + (i % 97) * 0.25, 0);
    M_Append(text);
    text->close();
  }
}

void BM_EditxtListsAndSortsOneHundredThousandTexts(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;  // dropped untimed, before the next one is made
  for (auto _ : state) {
    state.PauseTiming();
    // make_unique finishes before the assignment frees the old value, so without this reset two
    // drawings would exist at once.
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    addTexts(drawing->db, 100000, nullptr);
    // DoModal holds control until the dialog ends, so the steps that sort and close it must be
    // queued beforehand.
    QueuedActions actions{L"sort 1002 2", L"click cancel"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    state.ResumeTiming();
    text::chgtxt table;
    table.DoModal();
  }
  // The loop has stopped the timer by now, so freeing the last drawing is not measured.
  drawing.reset();
}
BENCHMARK(BM_EditxtListsAndSortsOneHundredThousandTexts)->Unit(benchmark::kMillisecond);

void BM_UnicodeOverTwoHundredThousandTexts(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    addTexts(drawing->db, 200000, L"\\U+B5C0\\U+C2B7");
    CapturedOutput out;
    state.ResumeTiming();
    text::unicode();
  }
  drawing.reset();
}
BENCHMARK(BM_UnicodeOverTwoHundredThousandTexts)->Unit(benchmark::kMillisecond);

void BM_TextinOfOneHundredThousandLines(benchmark::State& state) {
  TemporaryFolder folder(L"textin");
  const std::wstring path = std::wstring(folder.path().GetString()) + L"/lines.txt";
  {
    // The enclosing block closes the stream, so the whole file is flushed before textin reads it;
    // binary mode keeps the bytes and line ends exactly as written.
    std::ofstream out(nativePath(path.c_str()), std::ios::binary);
    for (int i = 0; i < 100000; ++i) out << "\xB5\xC0\xC2\xB7 " << i << "\r\n";
  }
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    text::resetModuleState();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    QueuedActions actions{(L"file " + path).c_str()};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    ScriptedAnswers answers{L"3", L"0,0"};
    state.ResumeTiming();
    text::textin();
  }
  drawing.reset();
}
BENCHMARK(BM_TextinOfOneHundredThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
