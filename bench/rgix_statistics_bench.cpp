// Statistics of control-index blocks: every index value of 5,000 blocks of 33 attributes
// written to Excel (ExcelOutRgix), and the control-index summary of 2,000 blocks drawn as the
// block RgixGrid and placed (outrgixl). Aim below 2 s each.
#include <benchmark/benchmark.h>

#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "working_drawing.h"

namespace {

// `count` control-index blocks, each with the 33 captions as attributes.
void addIndexBlocks(AcDbDatabase& db, int count) {
  M_MakeLayer(L"KZ-KZB", 3, false);
  AcDbObjectId block;
  {
    // The inner scope closes the block table before model space is opened; block carries the new
    // record's id to the references below.
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"RGIX");
    blocks->add(block, record);
    record->close();
  }
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  const std::vector<CString>& captions = rgix::attributeCaptions();
  for (int i = 0; i < count; ++i) {
    auto* reference = new AcDbBlockReference({i * 10.0, 0, 0}, block);
    reference->setLayer(L"KZ-KZB");
    AcDbObjectId id;
    space->appendAcDbEntity(id, reference);
    for (size_t c = 0; c < captions.size(); ++c) {
      CString value;
      // The number restarts every 997 blocks, so codes repeat in larger drawings: block 1000 has i
      // % 997 = 3, which gives A-00003 in the first attribute and 5.5 in the third (c = 2). The
      // cast keeps the sum an int, as %d requires; adding a size_t would pass the wrong type.
      value.Format(c == 0 ? L"A-%05d" : L"%d.5", i % 997 + int(c));
      auto* attribute = new AcDbAttribute({0, 0, 0}, value, captions[c]);
      reference->appendAttribute(attribute);
      attribute->close();
    }
    reference->close();
  }
}

void BM_ExcelOutRgix(benchmark::State& state) {
  WorkingDrawing drawing;
  addIndexBlocks(drawing.db, int(state.range(0)));
  // With FILEDIA at 0 the file name is asked for on the command line, where the scripted path can
  // answer it instead of a file dialog.
  M_SetSysVar(L"FILEDIA", 0);
  TemporaryFolder folder(L"pxa-bench");
  const std::wstring path = joinPath(folder.path(), L"index.xlsx").str();
  for (auto _ : state) {
    // A fresh capture in each round means that the check below sees only what this run printed.
    CapturedOutput out;
    ScriptedAnswers answers{L"all", L"", path};
    rgix::ExcelOutRgix();
    if (out.text().find(L"输出成功") == std::wstring::npos) state.SkipWithError("not written");
  }
}
BENCHMARK(BM_ExcelOutRgix)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_Outrgixl(benchmark::State& state) {
  WorkingDrawing drawing;
  addIndexBlocks(drawing.db, int(state.range(0)));
  for (auto _ : state) {
    CapturedOutput out;
    ScriptedAnswers answers{L"all", L"", L"0,0"};
    rgix::outrgixl();
    // The check looks for the insertion point prompt in the command's output, so rewording that
    // prompt makes this benchmark report an error.
    if (out.text().find(L"输入插入点") == std::wstring::npos) state.SkipWithError("not drawn");
  }
}
BENCHMARK(BM_Outrgixl)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
