// Land-use tools at drawing size: GetRgixInfo over a control-index plan of 20,000 blocks (aim
// below 3 s, linear in the blocks), and 选物 of the parcel panel making 2,000 parcels from 2,000
// closed polylines (aim below 10 s).
#include <benchmark/benchmark.h>
#include <cwchar>
#include <tuple>
#include <utility>

#include "bench/parcel_shapes.h"
#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/registered_classes.h"
#include "rgix/lines/parcel_panel/dialogs/yd_hatch.h"
#include "rgix/lines/parcel_panel/parcel_panel_commands.h"
#include "rgix/lines/utility_loads/power_parms.h"
#include "rgix/lines/utility_loads/utility_loads_commands.h"

namespace {

// Answers the file chooser with one path, each time it opens.
class ChooseFile : public ActionSource {
 public:
  // The action line is put together once here, the word "file" followed by the path, so nextAction
  // only has to copy it out.
  explicit ChooseFile(const CString& path) : line_(L"file " + path) {}
  // Returning true each time means the source never runs dry: one chooser, made before the timed
  // loop, serves every iteration.
  bool nextAction(CString& line) override {
    line = line_;
    return true;
  }

 private:
  CString line_;
};

// A control-index plan of n blocks, each with a code and a floor area, saved in the folder.
CString writeIndexPlan(const TemporaryFolder& folder, int n) {
  AcDbDatabase db;
  // M_MakeLayer takes no database argument, so the new drawing has to be the working one before
  // the layer is made.
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  M_MakeLayer(L"KZ-KZB", 3, false);
  AcDbObjectId block;
  {
    // The braces close the block table before model space is opened. The id that add() fills in is
    // what ties each reference below to this definition.
    Opened<AcDbBlockTable> blocks(db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(L"控制指标");
    blocks->add(block, record);
    record->close();
  }
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    for (int i = 0; i < n; ++i) {
      // Rows of 200 blocks, 50 apart: i = 201 gives column 1 and row 1, so (50, 50), and 20,000
      // blocks fill 100 rows.
      const AcGePoint3d at((i % 200) * 50.0, (i / 200) * 50.0, 0);
      auto* reference = new AcDbBlockReference(at, block);
      reference->setLayer(L"KZ-KZB");
      AcDbObjectId id;
      space->appendAcDbEntity(id, reference);
      // The pairs hold the tag first, while the attribute constructor takes the text before the
      // tag. Each block carries the same two values.
      for (auto [tag, text] : {std::pair{L"用地性质", L"R2"}, std::pair{L"建筑面积", L"12000"}}) {
        auto* attribute = new AcDbAttribute(at, text, tag);
        reference->appendAttribute(attribute);
        attribute->close();
      }
      reference->close();
    }
  }
  const CString path = joinPath(folder.path(), L"控制指标规划图.dwg");
  db.saveAs(path.GetString());
  // db is destroyed when the function returns, so it must stop being the working database first.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return path;
}

// The texts of model space, and how many of them give a load above 0.
std::pair<std::size_t, std::size_t> textsAndLoads(AcDbDatabase& db) {
  std::size_t texts = 0, loads = 0;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbText> text(id, AcDb::kForRead);
    // Entities that are not texts leave the handle empty and count in neither total.
    if (!text) continue;
    ++texts;
    // wcstol reads only a leading whole number: "12.5" counts as 12, while "0.8" or a text that
    // starts with a word gives 0 and is no load.
    if (std::wcstol(text->textStringConst(), nullptr, 10) > 0) ++loads;
  }
  return {texts, loads};
}

// Times GetRgixInfo alone. The index plan is written once before the loop, and each iteration gets
// an empty drawing, so the texts found afterwards can only come from that one run.
void BM_UtilityLoads(benchmark::State& state) {
  plandb::registerClassesOnce();
  TemporaryFolder folder{L"pxa-bench-loads"};
  const CString plan = writeIndexPlan(folder, int(state.range(0)));
  ChooseFile chooser(plan);
  SilentOutput output;
  DialogRunner runner(chooser, output, RunnerMode::Scripted);
  ScopedDialogRunner installed(runner);
  // With FILEDIA at 1 a command asks for files through a dialog, which lets the installed runner
  // answer with the chooser's path.
  M_SetSysVar(L"FILEDIA", 1);
  // The rate table the loads are looked up in, installed as the system reads it.
  TestDist dist;
  // The folder has to be there before the table is written. A failed write ends the benchmark with
  // its reason instead of timing a run without rates.
  makeFolders(joinPath(dist.path(), L"data/Code2011"));
  CString why;
  if (!rgix::M_WritePowerParms(rgix::M_DefaultPowerParms(), &why)) {
    state.SkipWithError(("the rate table cannot be written: " + wideToUtf8(why.GetString())).c_str());
    return;
  }
  std::size_t texts = 0, loads = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto db = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
    state.ResumeTiming();
    ScriptedAnswers answers{L"0"};
    rgix::GetRgixInfo();
    state.PauseTiming();
    std::tie(texts, loads) = textsAndLoads(*db);
    // Cleared before the reset, so the working database never points at a destroyed drawing.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db.reset();
    state.ResumeTiming();
  }
  M_SetSysVar(L"FILEDIA", 0);
  // One text is expected for each block, so 5,000 blocks must leave 5,000 texts, each with a
  // leading number of at least 1 to pass the next check too.
  if (texts != std::size_t(state.range(0))) state.SkipWithError("a block got no text");
  if (loads != texts) state.SkipWithError("a block got no load from the rate table");
}
BENCHMARK(BM_UtilityLoads)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PanelSelection(benchmark::State& state) {
  plandb::registerClassesOnce();
  const int n = int(state.range(0));
  std::size_t entities = 0;
  for (auto _ : state) {
    state.PauseTiming();
    AcDbDatabase db;
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    for (int i = 0; i < n; ++i) {
      auto* outline = new AcDbPolyline;
      // Outlines 50 wide at a pitch of 60 leave gaps of 10, so neighbours never touch; 2,000 of
      // them make 40 rows of 50.
      const AcGePoint2dArray corners = square((i % 50) * 60.0, (i / 50) * 60.0, 50);
      for (int v = 0; v < 4; ++v) outline->addVertexAt(unsigned(v), corners[v]);
      outline->setClosed(true);
      M_Append(outline);
      outline->close();
    }
    rgix::YdSolid();
    if (rgix::CYDHatch* panel = rgix::M_YDHatch()) panel->m_mode = 1;
    state.ResumeTiming();
    // ALL picks everything in the drawing and the empty answer ends the selection, so the outlines
    // above are the whole input.
    ScriptedAnswers answers{L"ALL", L""};
    rgix::MakeYDSolid();
    state.PauseTiming();
    // The temporary handle lasts only for this statement, so model space is closed again before
    // the panel is destroyed.
    entities = Opened<AcDbBlockTableRecord>(db.modelSpaceId(), AcDb::kForRead)->entityIds().size();
    rgix::M_DestroyYDHatch();
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    state.ResumeTiming();
  }
  // The outlines stay in the drawing beside their parcels: 500 outlines must end as 1,000
  // entities.
  if (entities != std::size_t(2 * n)) state.SkipWithError("not every outline made a parcel");
}
BENCHMARK(BM_PanelSelection)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
