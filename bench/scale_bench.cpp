// Large drawings: pictures, plots, DXFIN, OPEN and the drawing file's size at 100,000 and
// 1,000,000 entities (lines, polylines, circles, arcs, Chinese texts, inserts), each run in a
// process of its own so that its peak memory (peak_MB, the child's maximum resident set) is its
// own. The 1,000,000-entity runs take gigabytes: run one filter at a time, for example
//   build/bin/scale_bench --benchmark_filter='Pngout/1000000'
// With PXA_SIDE_BY_SIDE=1 DXFIN is timed against GDAL's ogr2ogr -f GPKG and the PDF plot against
// LibreCAD's dxf2pdf on the same file, where those programs are installed; the ratios are
// theirs over ours (above 1: ours is faster). Like the program, the benchmark runs with the
// allocator asking for huge pages; GLIBC_TUNABLES=glibc.malloc.hugetlb=0 measures without.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "bench/child_process.h"
#include "bench/planning_drawing.h"
#include "host/base/hugepages.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/plot/drawingpicture.h"

namespace {

const bool restarted = (pxaRestartWithHugePages(), true);

namespace fs = std::filesystem;
using namespace child_process;
// Entity i sits in cell i of a square grid of unit cells, one kind after another.
AcDbEntity* newEntity(std::int64_t i, std::int64_t side, AcDbObjectId tree) {
  const double x = static_cast<double>(i % side), y = static_cast<double>(i / side);
  switch (i % 6) {
    case 0: return new AcDbLine(AcGePoint3d(x, y, 0), AcGePoint3d(x + 0.8, y + 0.6, 0));
    case 1: {
      auto* pl = new AcDbPolyline(4);
      pl->addVertexAt(0, {x, y});
      pl->addVertexAt(1, {x + 0.7, y}, 0.3);
      pl->addVertexAt(2, {x + 0.7, y + 0.7});
      pl->addVertexAt(3, {x, y + 0.7});
      pl->setClosed(true);
      pl->setColorIndex(static_cast<std::uint16_t>(1 + i % 7));
      return pl;
    }
    case 2: return new AcDbCircle(AcGePoint3d(x + 0.5, y + 0.5, 0), AcGeVector3d::kZAxis, 0.4);
    case 3: return new AcDbArc(AcGePoint3d(x + 0.5, y + 0.5, 0), 0.4, 0.3, 2.5);
    case 4:
      return new AcDbText(AcGePoint3d(x + 0.05, y + 0.3, 0), L"R2居住用地", AcDbObjectId::kNull,
                          0.15);
    default: return new AcDbBlockReference(AcGePoint3d(x + 0.5, y + 0.5, 0), tree);
  }
}

std::int64_t sideOf(std::int64_t count) {
  return static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(count))));
}

void fillDrawing(AcDbDatabase& db, std::int64_t count) {
  const AcDbObjectId tree = planning_drawing::makeTreeBlock(db);
  const std::int64_t side = sideOf(count);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  for (std::int64_t i = 0; i < count; ++i) {
    AcDbEntity* entity = newEntity(i, side, tree);
    space->appendAcDbEntity(entity);
    entity->close();
  }
}

// The drawing of `count` entities as our drawing file and as DXF, made once and removed at exit.
struct Files {
  fs::path drawing, dxf;
  bool made = false;
};

class FileStore {
 public:
  ~FileStore() {
    for (auto& [count, files] : files_) {
      fs::remove(files.drawing);
      fs::remove(files.dxf);
    }
  }
  const Files& of(std::int64_t count) {
    Files& files = files_[count];
    if (files.made) return files;
    const std::string stem =
        "pxa_scale_bench_" + std::to_string(::getpid()) + "_" + std::to_string(count);
    files.drawing = fs::temp_directory_path() / (stem + ".dwg");
    files.dxf = fs::temp_directory_path() / (stem + ".dxf");
    files.made = inChild([&] {
                   AcDbDatabase db;
                   fillDrawing(db, count);
                   DxfWriteReport report;
                   const bool ok = db.saveAs(files.drawing.wstring().c_str()) == Acad::eOk &&
                                   acdbWriteDxfFile(&db, files.dxf.wstring(), report) == Acad::eOk;
                   return Outcome{ok ? 0.0 : -1.0};
                 }).seconds >= 0;
    return files;
  }

 private:
  std::map<std::int64_t, Files> files_;
};

FileStore& store() {
  static FileStore files;
  return files;
}

void report(benchmark::State& state, const Outcome& outcome) {
  state.SetIterationTime(outcome.seconds);
  state.counters["peak_MB"] = static_cast<double>(outcome.peakKilobytes) / 1024.0;
  state.counters["cpu_s"] = outcome.cpuSeconds;
  state.counters["entities"] = static_cast<double>(state.range(0));
}

// Runs one timed step on the opened drawing in a child, once per iteration.
void onDrawing(benchmark::State& state, const std::function<bool(AcDbDatabase&)>& step) {
  const Files& files = store().of(state.range(0));
  if (!files.made) return state.SkipWithError("the drawing could not be made");
  for (auto _ : state) {
    const Outcome outcome = inChild([&] {
      AcDbDatabase db(false);
      if (db.readDwgFile(files.drawing.wstring().c_str()) != Acad::eOk) return Outcome{};
      const Stopwatch watch;
      return watch.outcome(step(db));
    });
    if (outcome.seconds < 0) return state.SkipWithError("the step failed");
    report(state, outcome);
  }
}

std::string tempPicture(const char* extension) {
  return (fs::temp_directory_path() / ("pxa_scale_bench_" + std::to_string(::getpid()) + extension))
      .string();
}

// PNGOUT 2000 x 1500 of the drawing's extents (the grid of its cells), as ZOOM Extents shows them.
void Pngout(benchmark::State& state) {
  const double side = static_cast<double>(sideOf(state.range(0)));
  onDrawing(state, [side](AcDbDatabase& db) {
    AcPlDrawingPicture picture(&db);
    const AcGePoint2d lo(0, 0), hi(side, side);
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    const std::string path = tempPicture(".png");
    const bool ok =
        picture.write(AcPlPictureView::fromWindow(lo, hi, 2000, 1500), path, options) == Acad::eOk;
    fs::remove(path);
    return ok;
  });
}

// PNGOUT 2000 x 1500 of a window of 20 by 15 cells in the middle of the drawing.
void PngoutWindow(benchmark::State& state) {
  const double middle = static_cast<double>(sideOf(state.range(0))) / 2;
  onDrawing(state, [middle](AcDbDatabase& db) {
    AcPlDrawingPicture picture(&db);
    AcPlPictureOptions options;
    options.format = AcPlPictureFormat::kPng;
    const std::string path = tempPicture(".png");
    const AcPlPictureView view = AcPlPictureView::fromWindow(
        {middle - 10, middle - 7.5}, {middle + 10, middle + 7.5}, 2000, 1500);
    const bool ok = picture.write(view, path, options) == Acad::eOk;
    fs::remove(path);
    return ok;
  });
}

// PLOT to PDF: the extents fitted to an A3 sheet at 10 dots per millimetre.
bool plotExtentsToPdf(AcDbDatabase& db) {
  AcPlDrawingPicture picture(&db);
  AcGePoint2d lo, hi;
  if (!picture.extents(lo, hi)) return false;
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPdf;
  options.dotsPerInch = 254;
  const std::string path = tempPicture(".pdf");
  const bool ok =
      picture.write(AcPlPictureView::fromWindow(lo, hi, 4200, 2970), path, options) == Acad::eOk;
  fs::remove(path);
  return ok;
}

void PlotPdf(benchmark::State& state) { onDrawing(state, plotExtentsToPdf); }

// Runs a command line, timed; negative when it fails.
double timedCommand(const std::string& command) {
  const Clock::time_point start = Clock::now();
  return std::system(command.c_str()) == 0 ? secondsSince(start) : -1.0;
}

bool dxfin(AcDbDatabase& db, const Files& files) {
  DxfReadReport report;
  return acdbReadDxfFile(&db, files.dxf.wstring(), report) == Acad::eOk;
}

bool sideBySide() {
  const char* asked = std::getenv("PXA_SIDE_BY_SIDE");
  return asked && std::string(asked) == "1";
}

void Dxfin(benchmark::State& state) {
  const Files& files = store().of(state.range(0));
  if (!files.made) return state.SkipWithError("the drawing could not be made");
  const bool compare = sideBySide() && std::system("ogr2ogr --version >/dev/null 2>&1") == 0;
  const std::string gpkg = tempPicture(".gpkg");
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const Outcome outcome = inChild([&] {
      const Stopwatch watch;
      AcDbDatabase db;
      return watch.outcome(dxfin(db, files));
    });
    if (outcome.seconds < 0) return state.SkipWithError("DXFIN failed");
    report(state, outcome);
    ours += outcome.seconds;
    if (!compare) continue;
    fs::remove(gpkg);
    const double took =
        timedCommand("ogr2ogr -f GPKG '" + gpkg + "' '" + files.dxf.string() + "' >/dev/null 2>&1");
    if (took < 0) return state.SkipWithError("ogr2ogr failed");
    theirs += took;
  }
  fs::remove(gpkg);
  if (compare) state.counters["ogr2ogr_over_ours"] = theirs / ours;
}

// PLOT to PDF of the extents against dxf2pdf on the same DXF, both from the file.
void PlotPdfAgainstDxf2pdf(benchmark::State& state) {
  const Files& files = store().of(state.range(0));
  if (!files.made) return state.SkipWithError("the drawing could not be made");
  const bool compare = sideBySide() && std::system("command -v librecad >/dev/null 2>&1") == 0;
  if (!compare) return state.SkipWithError("set PXA_SIDE_BY_SIDE=1 with librecad installed");
  const fs::path theirsOut =
      fs::temp_directory_path() / ("pxa_scale_bench_" + std::to_string(::getpid()) + "_lc");
  double ours = 0, theirs = 0;
  for (auto _ : state) {
    const Outcome outcome = inChild([&] {
      const Stopwatch watch;
      AcDbDatabase db;
      return watch.outcome(dxfin(db, files) && plotExtentsToPdf(db));
    });
    if (outcome.seconds < 0) return state.SkipWithError("our plot failed");
    report(state, outcome);
    ours += outcome.seconds;
    fs::create_directories(theirsOut);
    const double took = timedCommand(
        "QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a -p 420x297 -o '" +
        (theirsOut / "out.pdf").string() + "' '" + files.dxf.string() + "' >/dev/null 2>&1");
    fs::remove_all(theirsOut);
    if (took < 0) return state.SkipWithError("dxf2pdf failed");
    theirs += took;
  }
  state.counters["dxf2pdf_over_ours"] = theirs / ours;
}

void Open(benchmark::State& state) {
  const Files& files = store().of(state.range(0));
  if (!files.made) return state.SkipWithError("the drawing could not be made");
  for (auto _ : state) {
    const Outcome outcome = inChild([&] {
      const Stopwatch watch;
      AcDbDatabase db(false);
      return watch.outcome(db.readDwgFile(files.drawing.wstring().c_str()) == Acad::eOk);
    });
    if (outcome.seconds < 0) return state.SkipWithError("OPEN failed");
    report(state, outcome);
  }
  state.counters["file_bytes_per_entity"] =
      static_cast<double>(fs::file_size(files.drawing)) / static_cast<double>(state.range(0));
  state.counters["dxf_bytes_per_entity"] =
      static_cast<double>(fs::file_size(files.dxf)) / static_cast<double>(state.range(0));
}

#define SCALE_BENCHMARK(name)         \
  BENCHMARK(name)                     \
      ->Arg(100000)                   \
      ->Arg(1000000)                  \
      ->UseManualTime()               \
      ->Unit(benchmark::kMillisecond) \
      ->Iterations(1)

SCALE_BENCHMARK(Pngout);
SCALE_BENCHMARK(PngoutWindow);
SCALE_BENCHMARK(PlotPdf);
SCALE_BENCHMARK(Dxfin);
SCALE_BENCHMARK(Open);
BENCHMARK(PlotPdfAgainstDxf2pdf)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
