// The feature classes of 100 layer mappings of 40 fields each made in a new GeoPackage file, each
// after the field check; aim below 2 s.
#include <benchmark/benchmark.h>

#include "gisexport/common/layer_classes.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "plandb/helpers/gis_mapping/mapping_table.h"

namespace {

// Times the making of 100 classes whose fields come from a mapping database. One layer with 40
// field rows is written to an mdb file and opened as recordsets before the timed loop, and every
// class is then built from that same filtered field recordset under its own name. Making and
// opening the GeoPackage is inside the measured time.
const wchar_t* const kTypeWords[] = {L"文本", L"长整型", L"双精度型", L"单精度型", L"日期时间"};

void BM_CreateHundredClasses(benchmark::State& state) {
  TemporaryFolder folder{L"gisexport-bench"};
  const CString mappings = joinPath(folder.path(), L"gisdata.mdb");
  gisexport::MappingTable table;
  gisexport::LayerMappingRow layer;
  // The field rows below carry the same number in layerId, and the filter selects them by it.
  layer.id = 1;
  table.layers.push_back(layer);
  for (int i = 0; i < 40; ++i) {
    gisexport::FieldMappingRow field;
    field.layerId = 1;
    field.gisname.Format(L"FIELD%d", i);
    // Five type words in turn over 40 fields give eight fields of each type.
    field.gistype = kTypeWords[i % 5];
    field.fieldsize = 50;
    field.sortnum = i;
    table.fields.push_back(field);
  }
  std::wstring error;
  if (!gisexport::createMappingFile(mappings, error) ||
      !gisexport::writeMappingRows(mappings, table, error)) {
    state.SkipWithError("the mapping database cannot be written");
    return;
  }
  CDatabase database;
  gisexport::CLayerListSet layers;
  gisexport::CFieldListSet fields;
  gisexport::OpenMappingRecordsets(L"Microsoft Access Driver (*.mdb)", mappings, database, layers,
                                   fields);
  // A recordset applies a changed filter and sort only when it is queried again, so both are set
  // before Requery.
  fields.m_strFilter = L"layerId=1";
  fields.m_strSort = L"sortnum asc";
  fields.Requery();
  int round = 0;
  for (auto _ : state) {
    CString name, gisError;
    name.Format(L"plan%d.gpkg", round++);
    GisWorkspace::CreateGeoPackage(folder.path(), name, gisError);
    auto workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                                joinPath(folder.path(), name), gisError);
    int created = 0;
    // With no workspace the loop does not run, and the counter then shows 0.
    for (int i = 0; i < 100 && workspace; ++i) {
      CString layerName;
      layerName.Format(L"LAYER%d", i);
      std::unique_ptr<GisFeatureClass> made;
      created +=
          gisexport::CreateLayerFeatureClass(*workspace, fields, layerName, L"面", made, gisError);
    }
    state.counters["classes"] = created;
  }
}
BENCHMARK(BM_CreateHundredClasses)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
