// Reading a DXF of 100,000 entities with our reader and with GDAL's (ogrinfo -al -so) on the
// same file in the same run; the ratio says how many times faster ours is.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Lines, closed polylines with an arc, circles and texts in equal parts over a square kilometre.
void fillDrawing(AcDbDatabase& db, std::int64_t count) {
  AcDbBlockTableRecord* space = nullptr;
  acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000 % 1000);
    AcDbEntity* entity = nullptr;
    switch (i % 4) {
      case 0: entity = new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.5, y + 0.5, 0)); break;
      case 1: {
        auto* pl = new AcDbPolyline(4);
        pl->addVertexAt(0, {x, y});
        pl->addVertexAt(1, {x + 0.5, y}, 0.2);
        pl->addVertexAt(2, {x + 0.5, y + 0.5});
        pl->addVertexAt(3, {x, y + 0.5});
        pl->setClosed(true);
        entity = pl;
        break;
      }
      case 2: entity = new AcDbCircle(AcGePoint3d(x, y, 0), AcGeVector3d::kZAxis, 0.25); break;
      default:
        entity = new AcDbText(AcGePoint3d(x, y, 0), L"R2-07", AcDbObjectId::kNull, 0.3);
        break;
    }
    space->appendAcDbEntity(entity);
    entity->close();
  }
  space->close();
}

// The benchmark's DXF file, written once and removed at exit.
struct BenchFile {
  fs::path path =
      fs::temp_directory_path() / ("pxa_dxf_bench_" + std::to_string(::getpid()) + ".dxf");
  bool written = false;
  explicit BenchFile(std::int64_t entities) {
    AcDbDatabase db;
    fillDrawing(db, entities);
    DxfWriteReport report;
    written = acdbWriteDxfFile(&db, path.wstring(), report) == Acad::eOk;
  }
  ~BenchFile() { fs::remove(path); }
};

double secondsOf(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void ReadDxfAgainstOgrinfo(benchmark::State& state) {
  BenchFile file(state.range(0));
  if (!file.written) return state.SkipWithError("the DXF file could not be written");
  bool haveOgr = std::system("ogrinfo --version >/dev/null 2>&1") == 0;
  std::string ogrinfo = "ogrinfo -ro -al -so '" + file.path.string() + "' >/dev/null 2>&1";
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    {
      AcDbDatabase db;
      DxfReadReport report;
      if (acdbReadDxfFile(&db, file.path.wstring(), report) != Acad::eOk || report.read.empty())
        return state.SkipWithError("our reader refused the file");
    }
    Clock::duration took = Clock::now() - start;
    ours += secondsOf(took);
    state.SetIterationTime(secondsOf(took));
    if (haveOgr) {
      start = Clock::now();
      if (std::system(ogrinfo.c_str()) != 0) return state.SkipWithError("ogrinfo failed");
      theirs += secondsOf(Clock::now() - start);
    }
  }
  state.counters["entities_per_s"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * static_cast<double>(state.iterations()) / ours);
  if (haveOgr) {
    state.counters["ogrinfo_s"] = theirs / static_cast<double>(state.iterations());
    state.counters["ogrinfo_over_ours"] = theirs / ours;  // above 1: ours is faster
  }
}
BENCHMARK(ReadDxfAgainstOgrinfo)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
