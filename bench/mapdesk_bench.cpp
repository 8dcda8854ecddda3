// The map desk's drawing. Aims: a window of 100,000 line features redrawn in under 1 s; the
// picture of a 600 × 400 window exported as a 2400 × 1600 PNG in under 1 s. Run as the map desk
// runs: with cadhost's memory settings.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "bench/as_cadhost.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/map/map_drawing.h"
#include "mapdesk/output/picture_export.h"

namespace {

// A map of one layer of road centre lines, five vertices each, over a 5 km square.
MapControl roadMap(int features, int width, int height) {
  MapControl map;
  map.setWindowSize(width, height);
  auto layer = std::make_unique<MapLayer>(MapLayerKind::kFeature, L"roads");
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(0, 5000), step(-40, 40);
  for (int i = 0; i < features; ++i) {
    std::vector<AcGePoint3d> points;
    AcGePoint3d at(500000 + place(random), 3000000 + place(random), 0);
    for (int v = 0; v < 5; ++v) {
      points.push_back(at);
      at.x += step(random);
      at.y += step(random);
    }
    addMapLine(layer->shapes(), points, 0x2A5C8C, 0.25);
  }
  layer->setExtent({500000, 3000000, 505000, 3005000});
  map.addLayer(std::move(layer));
  return map;
}

void BM_RedrawLineFeatures(benchmark::State& state) {
  const MapControl map = roadMap(static_cast<int>(state.range(0)), 800, 600);
  std::vector<std::uint32_t> pixels;
  for (auto _ : state) {
    map.renderPixels(pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
}
BENCHMARK(BM_RedrawLineFeatures)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ExportPng(benchmark::State& state) {
  const MapControl map = roadMap(10000, 600, 400);
  const auto path = std::filesystem::temp_directory_path() / "mapdesk_bench.png";
  for (auto _ : state) {
    CString why;
    if (ExportMapPicture(map, CString(path.wstring()), why) != PictureExport::kWritten)
      state.SkipWithError("the picture was not written");
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);

}  // namespace
