// PNGOUT of a planning drawing's extents (lines, polylines with arcs, circles, Chinese texts,
// hatches, inserts) at 2000 x 1500, over 200,000 and 1,000,000 entities. Aims: 0.6 s and 2 s.
// The drawing is made once per size; each iteration writes the picture afresh.
#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "bench/planning_drawing.h"
#include "host/plot/drawingpicture.h"

namespace {

// The drawings stay to the end of the program: destroyed at exit, they would outlive the host's
// own table of live databases.
AcDbDatabase& drawingOf(std::int64_t count) {
  static auto* drawings = new std::map<std::int64_t, std::unique_ptr<AcDbDatabase>>;
  std::unique_ptr<AcDbDatabase>& db = (*drawings)[count];
  if (db) return *db;
  db = std::make_unique<AcDbDatabase>();
  planning_drawing::fill(*db, count);
  return *db;
}

void PngoutExtents(benchmark::State& state) {
  AcDbDatabase& db = drawingOf(state.range(0));
  const double side = static_cast<double>(planning_drawing::sideOf(state.range(0)));
  const std::string path =
      (std::filesystem::temp_directory_path() / "pxa_pngout_bench.png").string();
  AcPlPictureOptions options;
  options.format = AcPlPictureFormat::kPng;
  const AcPlPictureView view = AcPlPictureView::fromWindow({0, 0}, {side, side}, 2000, 1500);
  for (auto _ : state) {
    if (AcPlDrawingPicture(&db).write(view, path, options) != Acad::eOk)
      state.SkipWithError("the picture was not written");
  }
  std::filesystem::remove(path);
}
BENCHMARK(PngoutExtents)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
