// updatuze: 2,000 numbered sheet index blocks refilled from the 20,000 parcel index blocks of
// the master drawing attached as an external reference (aim below 2 s).
#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "host/db/xref.h"
#include "host/gi/utf8.h"
#include "host/rx/print.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "rgix/module_state.h"
#include "rgix/sheets/layouts/tests/plan_fixture.h"
#include "rgix/sheets/sheet_index/sheet_index.h"
#include "rgix/sheets/sheet_index/sheet_index_commands.h"
#include "working_drawing.h"

namespace {

// Sheet blocks are numbered to every tenth parcel, so kParcels must stay at least ten times
// kSheetBlocks, or some numbers would have no parcel in the master.
constexpr int kParcels = 20000, kSheetBlocks = 2000;

// Both the master and the sheet blocks take their numbers from here, so the two match as text,
// zeros included: 7 gives A-00007.
CString parcelNumber(int i) {
  CString number;
  number.Format(L"A-%05d", i);
  return number;
}

// The master drawing: the parcels' index blocks with eight values each, saved to a file.
void writeMaster(const std::wstring& path) {
  WorkingDrawing master;
  const AcDbObjectId parcel =
      plantest::defineBlock(L"控制指标",
                            {L"地块编号", L"用地代码", L"用地面积", L"容积率", L"建筑密度",
                             L"绿地率", L"建筑限高", L"配套公建"},
                            16, 8);
  // The division by 200 is done in integers before the scaling: i = 201 lands at (20, 10). Only
  // the number differs between blocks, so whichever parcel a sheet block is matched to, its 容积率 is
  // 1.8.
  for (int i = 0; i < kParcels; ++i)
    plantest::insertBlock(parcel, i % 200 * 20.0, i / 200 * 10.0,
                          {{L"地块编号", parcelNumber(i)},
                           {L"用地代码", L"R2"},
                           {L"用地面积", L"1.25"},
                           {L"容积率", L"1.8"},
                           {L"建筑密度", L"30"},
                           {L"绿地率", L"35"},
                           {L"建筑限高", L"24"},
                           {L"配套公建", L"幼儿园\r\n公厕\r\n变电站"}});
  master.db.saveAs(path.c_str());
}

// The sheet drawing: the master attached and linked, and the sheet index blocks on the
// sheet-frame layer numbered to parcels spread over the whole master.
class NumberedSheet {
 public:
  // The drawing member is built before this body runs, so the inserts below have a drawing to go
  // to. Module state is reset first so that nothing carries over from an earlier sheet.
  explicit NumberedSheet(const std::wstring& master) {
    rgix::resetModuleState();
    AcDbObjectId xref;
    acdbAttachXref(&drawing.db, master.c_str(), L"总图", xref);
    const AcDbObjectId link = plantest::append(new AcDbBlockReference(AcGePoint3d::kOrigin, xref));
    // The handle of the inserted reference, not of its definition, is stored as the link to the
    // master.
    M_SetXrecord(rgix::kXrefRecord, link.handle().text().c_str());
    const CString layer = M_GetLayerText(L"TX-TUZ", 0);
    // The layer has to exist before the blocks are moved onto it.
    M_MakeLayer(layer, 7, false);
    const AcDbObjectId sheet = plantest::defineBlock(
        L"图则指标", {L"地块编号", L"用地性质", L"容积率", L"序号1", L"序号2", L"序号3", L"序号4"},
        40, 20);
    for (int i = 0; i < kSheetBlocks; ++i) {
      // All values start empty, so a text found in them later was put there by the update.
      const AcDbObjectId id = plantest::insertBlock(sheet, 5000 + i % 50 * 50.0, i / 50 * 25.0,
                                                    {{L"地块编号", L""},
                                                     {L"用地性质", L""},
                                                     {L"容积率", L""},
                                                     {L"序号1", L""},
                                                     {L"序号2", L""},
                                                     {L"序号3", L""},
                                                     {L"序号4", L""}});
      Opened<AcDbEntity> block(id, AcDb::kForWrite);
      block->setLayer(layer.GetString());
      // Block 0 asks for A-00007, block 1 for A-00017 and the last for A-19997, which is still
      // inside the master's 20,000.
      M_AddXdata(block.get(), rgix::kXrefNumberApp, parcelNumber(i * 10 + 7));
      if (i == 0) first = id;
    }
  }

  WorkingDrawing drawing;
  AcDbObjectId first;
};

void BM_Updatuze(benchmark::State& state) {
  // The process id in the name keeps runs at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pxa_updatuze_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::wstring master = acgiFromUtf8((folder / "总图.dwg").string());
  writeMaster(master);
  for (auto _ : state) {
    state.PauseTiming();
    auto sheet = std::make_unique<NumberedSheet>(master);
    // Capture starts once the sheet is built, so it holds what updatuze prints and nothing from
    // the attaching.
    CapturedOutput printed;
    state.ResumeTiming();
    rgix::updatuze();
    state.PauseTiming();
    // Silence is the sign of success here: any printed text fails the run.
    if (!printed.text().empty()) state.SkipWithError("a number was not found");
    // Only the first block is sampled; it started empty, so 1.8 shows that the master's value
    // arrived.
    if (plantest::attributeText(sheet->first, L"容积率") != L"1.8")
      state.SkipWithError("the blocks were not filled");
    sheet.reset();
    state.ResumeTiming();
  }
  // Removed after the loop, when the last sheet with the master attached is gone.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Updatuze)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
