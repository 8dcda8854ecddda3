// OPEN of a drawing of 10,000 land parcels, each hatched with a pattern of the pattern file and
// showing its index block: reading them places each in the spatial index by its extents. The
// aim: below 0.3 s.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/parcel_shapes.h"
#include "bench/working_drawing.h"
#include "host/base/hugepages.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/index_block_fixture.h"

namespace {

namespace fs = std::filesystem;

// With huge pages and a heap that grows in large steps, as cadhost runs.
const bool restarted = (pxaRestartWithHugePages(), pxaGrowHeapInLargeSteps(), true);

constexpr int kParcels = 10000;

// The parcels, 40 x 30 on a grid, hatched ANSI31, with their index blocks.
void fill(AcDbDatabase& db) {
  const AcDbObjectId block = landtest::makeBlock(db, L"KZB",
                                                 {{L"地块编号", L"", {1, 9, 0}},
                                                  {L"用地代码", L"", {11, 9, 0}},
                                                  {L"容积率", L"0.0", {1, 7, 0}},
                                                  {L"建筑密度", L"0.0", {11, 7, 0}}});
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kParcels; ++i) {
    auto* land = new AcdbPxaLand;
    land->setOutpts(square((i % 100) * 50.0, (i / 100) * 40.0, 40), flat(4));
    land->setLandIndex(CString(L"A-01"));
    land->setLandCode(CString(L"R2"));
    land->setCaseRate(1.6);
    land->setTextHeight(1.5);
    land->setViewType(3);
    land->setViewpatflg(1);
    land->setHtchPatnm(CString(L"ANSI31"));
    land->setRgixBlockId(block);
    land->M_CalBasePt();
    space->appendAcDbEntity(land);
    land->close();
  }
}

void BM_OpenParcels(benchmark::State& state) {
  const fs::path dwg =
      fs::temp_directory_path() / ("pxa_land_open_" + std::to_string(::getpid()) + ".dwg");
  {
    WorkingDrawing drawing;
    fill(drawing.db);
    if (drawing.db.saveAs(dwg.wstring().c_str()) != Acad::eOk)
      return state.SkipWithError("the drawing could not be saved");
  }
  for (auto _ : state) {
    AcDbDatabase opened(false);
    if (opened.readDwgFile(dwg.wstring().c_str()) != Acad::eOk)
      return state.SkipWithError("the drawing could not be opened");
  }
  fs::remove(dwg);
}

}  // namespace

BENCHMARK(BM_OpenParcels)->Unit(benchmark::kMillisecond)->Iterations(3);
