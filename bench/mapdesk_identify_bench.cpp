// The map desk's identify tool. Aim: the feature under the mouse found and listed on a layer of
// 100,000 parcels in under 50 ms. Run as the map desk runs: with cadhost's memory settings.
#include <benchmark/benchmark.h>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <filesystem>

#include "bench/as_cadhost.h"
#include "mapdesk/map/gdal_layers.h"
#include "mapdesk/map/map_control.h"
#include "mapdesk/tools/identify.h"

namespace {

constexpr int kParcelsPerRow = 400;
constexpr double kParcelSide = 10;

// A GeoPackage of square parcels in rows of 400 from (500000, 3000000), each with a name and an
// area.
std::filesystem::path writeParcels(int count) {
  GDALAllRegister();
  const auto path = std::filesystem::temp_directory_path() / "mapdesk_identify_bench.gpkg";
  std::filesystem::remove(path);
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  std::unique_ptr<GDALDataset> dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  OGRLayer* layer = dataset->CreateLayer("Parcels", nullptr, wkbPolygon, nullptr);
  OGRFieldDefn name("NAME", OFTString), area("AREA", OFTReal);
  layer->CreateField(&name);
  layer->CreateField(&area);
  dataset->StartTransaction();
  for (int i = 0; i < count; ++i) {
    const double x = 500000 + (i % kParcelsPerRow) * kParcelSide;
    const double y = 3000000 + (i / kParcelsPerRow) * kParcelSide;
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField("NAME", ("parcel " + std::to_string(i)).c_str());
    feature.SetField("AREA", kParcelSide * kParcelSide);
    OGRLinearRing ring;
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {9.0, 0.0}, {9.0, 9.0}, {0.0, 9.0}, {0.0, 0.0}})
      ring.addPoint(x + dx, y + dy);
    OGRPolygon polygon;
    polygon.addRing(&ring);
    feature.SetGeometry(&polygon);
    layer->CreateFeature(&feature);
  }
  dataset->CommitTransaction();
  return path;
}

void BM_IdentifyParcel(benchmark::State& state) {
  const auto path = writeParcels(static_cast<int>(state.range(0)));
  MapControl map;
  {
    MapDatasetPtr dataset = openMapDataset(CString(path.wstring()));
    auto layer = readFeatureLayer(*dataset, L"Parcels", defaultMapSymbol(0));
    layer->source.workspaceKind = 0;
    layer->source.path = CString(path.wstring());
    layer->minScale = 1e9;
    map.addLayer(std::move(layer));
  }
  // A box of 10 × 10 pixels at one map unit a pixel, inside a parcel in the middle rows.
  const MapExtent box{502004, 3001204, 502006, 3001206};
  for (auto _ : state) {
    std::vector<AttributeRow> rows;
    std::vector<MapGeometry> highlights;
    IdentifyInBox(map, box, rows, highlights);
    if (rows.size() != 2) state.SkipWithError("no parcel found");
    benchmark::DoNotOptimize(rows.data());
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_IdentifyParcel)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
