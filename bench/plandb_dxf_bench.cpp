// DXFOUT and DXFIN of a plan of 10,000 land parcels showing their index blocks and 10,000
// buildings, each with its whole record and proxy graphics, beside saving and opening the same
// plan as a drawing file. The aim: DXF takes no more than twice the time of the drawing file,
// both ways (the counters give the ratio).
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "bench/parcel_shapes.h"
#include "bench/working_drawing.h"
#include "host/base/hugepages.h"
#include "host/db/blocktable.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/opened.h"
#include "plandb/entities/building/tests/sample/building_sample.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/index_block_fixture.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// With huge pages and a heap that grows in large steps, as cadhost runs.
const bool restarted = (pxaRestartWithHugePages(), pxaGrowHeapInLargeSteps(), true);

constexpr int kParcels = 10000;
constexpr int kBuildings = 10000;

fs::path scratch(const char* extension) {
  return fs::temp_directory_path() / ("pxa_dxf_plan_" + std::to_string(::getpid()) + extension);
}

// 10,000 parcels of 40 x 30 with their index blocks shown, and a building on each.
void fill(AcDbDatabase& db) {
  const AcDbObjectId block = landtest::makeBlock(db, L"KZB",
                                                 {{L"地块编号", L"", {1, 9, 0}},
                                                  {L"用地代码", L"", {11, 9, 0}},
                                                  {L"容积率", L"0.0", {1, 7, 0}},
                                                  {L"建筑密度", L"0.0", {11, 7, 0}},
                                                  {L"绿地率", L"0.0", {1, 5, 0}},
                                                  {L"建筑限高", L"", {11, 5, 0}}});
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (int i = 0; i < kParcels; ++i) {
    const double x = (i % 100) * 50.0, y = (i / 100) * 40.0;
    auto* land = new AcdbPxaLand;
    land->setOutpts(square(x, y, 40), flat(4));
    land->setLandIndex(CString(L"A-01"));
    land->setLandCode(CString(L"R2"));
    land->setCaseRate(1.6);
    land->setBuldRate(30);
    land->setTextHeight(1.5);
    land->setColorIndex(3);
    land->setViewType(3);
    land->setRgixBlockId(block);
    land->M_CalBasePt();
    space->appendAcDbEntity(land);
    land->close();
  }
  for (int i = 0; i < kBuildings; ++i) {
    AcDbPxaBuild* b = building_sample::courtyardBuilding();
    b->transformBy(AcGeMatrix3d::translation(AcGeVector3d((i % 100) * 50.0, (i / 100) * 40.0, 0)));
    space->appendAcDbEntity(b);
    b->close();
  }
}

// The plan, made once and kept to the end of the program.
WorkingDrawing& plan() {
  static WorkingDrawing* made = [] {
    auto* drawing = new WorkingDrawing;
    fill(drawing->db);
    return drawing;
  }();
  return *made;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The drawing file's time of `dwg` and DXF's of `dxf`, each run once per iteration.
template <class Dwg, class Dxf>
void compare(benchmark::State& state, Dwg dwg, Dxf dxf) {
  double drawingFile = 0, exchange = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    if (!dwg()) return state.SkipWithError("the drawing file failed");
    Clock::time_point middle = Clock::now();
    if (!dxf()) return state.SkipWithError("DXF failed");
    drawingFile += seconds(middle - start);
    exchange += seconds(Clock::now() - middle);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["dwg_s"] = drawingFile / n;
  state.counters["dxf_s"] = exchange / n;
  state.counters["dxf_per_dwg"] = exchange / drawingFile;
}

void BM_WritePlan(benchmark::State& state) {
  AcDbDatabase& db = plan().db;
  const fs::path dwg = scratch(".dwg"), dxf = scratch(".dxf");
  compare(
      state, [&] { return db.saveAs(dwg.wstring().c_str()) == Acad::eOk; },
      [&] {
        DxfWriteReport report;
        return acdbWriteDxfFile(&db, dxf.wstring(), report) == Acad::eOk &&
               report.withoutData.empty();
      });
  state.counters["dxf_bytes"] = static_cast<double>(fs::file_size(dxf));
  fs::remove(dwg);
  fs::remove(dxf);
}

void BM_ReadPlan(benchmark::State& state) {
  AcDbDatabase& db = plan().db;
  const fs::path dwg = scratch(".dwg"), dxf = scratch(".dxf");
  DxfWriteReport written;
  if (db.saveAs(dwg.wstring().c_str()) != Acad::eOk ||
      acdbWriteDxfFile(&db, dxf.wstring(), written) != Acad::eOk)
    return state.SkipWithError("the plan could not be written");
  compare(
      state,
      [&] {
        AcDbDatabase loaded(false);
        return loaded.readDwgFile(dwg.wstring().c_str()) == Acad::eOk;
      },
      [&] {
        AcDbDatabase loaded;
        DxfReadReport report;
        return acdbReadDxfFile(&loaded, dxf.wstring(), report) == Acad::eOk &&
               report.dataRefused.empty();
      });
  fs::remove(dwg);
  fs::remove(dxf);
}

}  // namespace

BENCHMARK(BM_WritePlan)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ReadPlan)->Unit(benchmark::kMillisecond)->Iterations(2);
