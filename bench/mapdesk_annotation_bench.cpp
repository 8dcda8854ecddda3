// The map desk's mapped annotation layer. Aim: 50,000 texts of 3 colours, 4 heights and 2 styles
// loaded from their GeoPackage through the mapping database, with their 24 label classes, and
// drawn in a window of 800 × 600 pixels in under 2 s. Run as the map desk runs: with cadhost's
// memory settings.
#include <benchmark/benchmark.h>
#include <filesystem>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include "bench/as_cadhost.h"
#include "mapdesk/view/mapdesk_view.h"
#include "plandb/helpers/gis_mapping/mapping_recordsets.h"
#include "plandb/helpers/gis_mapping/mapping_table.h"

namespace {

constexpr int kTextsPerRow = 250;
constexpr double kTextSpacing = 20;
constexpr int kStoredColors[] = {255, 65280, 16711680};
constexpr double kStoredHeights[] = {2.5, 3.5, 5, 7};
constexpr const char* kStoredStyles[] = {"0", "1"};

// A GeoPackage of texts stored as points in rows from (500000, 3000000), as the mapped export
// writes them: colour, content, rotation, height and style.
std::filesystem::path writeTexts(const std::filesystem::path& folder, int count) {
  GDALAllRegister();
  const auto path = folder / "texts.gpkg";
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
  std::unique_ptr<GDALDataset> dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
  OGRLayer* layer = dataset->CreateLayer("Texts", nullptr, wkbPoint, nullptr);
  OGRFieldDefn color("YS", OFTInteger), content("NR", OFTString), angle("JD", OFTReal),
      height("GD", OFTReal), style("FG", OFTString);
  for (OGRFieldDefn* field : {&color, &content, &angle, &height, &style}) layer->CreateField(field);
  dataset->StartTransaction();
  for (int i = 0; i < count; ++i) {
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField("YS", kStoredColors[i % 3]);
    feature.SetField("NR", ("地块" + std::to_string(i)).c_str());
    feature.SetField("JD", double(i % 4) * 15);
    feature.SetField("GD", kStoredHeights[(i / 3) % 4]);
    feature.SetField("FG", kStoredStyles[(i / 12) % 2]);
    OGRPoint point(500000 + (i % kTextsPerRow) * kTextSpacing,
                   3000000 + double(i / kTextsPerRow) * kTextSpacing);
    feature.SetGeometry(&point);
    layer->CreateFeature(&feature);
  }
  dataset->CommitTransaction();
  return path;
}

// The mapping of the annotation layer and its five fields.
CString writeMapping(const std::filesystem::path& folder) {
  plandb::MappingTable table;
  plandb::LayerMappingRow layer;
  layer.id = 1;
  layer.name = L"注记";
  layer.gislayernm = L"Texts";
  layer.gislaytype = L"注记";
  layer.sortnum = 1;
  table.layers.push_back(layer);
  const std::pair<const wchar_t*, const wchar_t*> fields[] = {{L"基本.颜色", L"YS"},
                                                              {L"文字.内容", L"NR"},
                                                              {L"文字.旋转", L"JD"},
                                                              {L"文字.高度", L"GD"},
                                                              {L"文字.样式", L"FG"}};
  long sortnum = 0;
  for (const auto& [cadname, gisname] : fields) {
    plandb::FieldMappingRow field;
    field.layerId = 1;
    field.cadname = cadname;
    field.gisname = gisname;
    field.sortnum = ++sortnum;
    table.fields.push_back(field);
  }
  const CString path((folder / "gisdata.mdb").wstring());
  std::wstring error;
  if (!plandb::createMappingFile(path, error) || !plandb::writeMappingRows(path, table, error))
    return CString();
  return path;
}

void BM_LoadAndDrawAnnotation(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "mapdesk_annotation_bench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto texts = writeTexts(folder, static_cast<int>(state.range(0)));
  const CString mapping = writeMapping(folder);
  if (mapping.IsEmpty()) state.SkipWithError("no mapping database");
  std::vector<std::uint32_t> pixels;
  for (auto _ : state) {
    CMapdeskView view;
    view.m_pSongFont = L"宋体";
    view.m_pHeiFont = L"黑体";
    view.m_map.setWindowSize(800, 600);
    plandb::OpenMappingRecordsets(view.m_strDriver, mapping, view.m_db, view.m_layerSet,
                                  view.m_fieldSet);
    view.LoadMappedLayers(L"Microsoft Access", CString(texts.wstring()));
    if (view.m_map.layers().size() != 1 || view.m_map.layers()[0]->labels.size() != 24)
      state.SkipWithError("the texts did not load with 24 label classes");
    // The whole layer in the window, every text drawn.
    view.m_map.setExtent(view.m_map.fullExtent());
    view.m_map.renderPixels(pixels);
    benchmark::DoNotOptimize(pixels.data());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAndDrawAnnotation)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
