// Aim: 100 feature classes of 40 fields each (aliases, field check) made in a new GeoPackage in
// under 2 s, and in PostGIS in under 5 s. The PostGIS server is the tests' own, started here in a
// temporary folder and stopped at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gis/feature_class.h"
#include "host/gis/field_checker.h"
#include "host/gis/workspace.h"

namespace {

// Times the making of 100 polygon classes, each after a field check, in a GeoPackage and in a
// PostGIS database. Both benchmarks run makeClasses, which checks the list from fortyFields anew
// for each class and creates the class from the corrected copy. The GeoPackage run gets a new file
// each round with the timer paused, while the PostGIS run keeps one server and tells its rounds
// apart by the class name prefix.
GisFields fortyFields() {
  GisFields fields;
  GisField oid;
  oid.name = L"OBJECTID";
  oid.aliasName = L"标识码";
  oid.type = esriFieldTypeOID;
  fields.push_back(oid);
  GisField shape;
  shape.name = L"Shape";
  shape.aliasName = L"图形数据";
  shape.type = esriFieldTypeGeometry;
  shape.geometryDef = GisGeometryDef{esriGeometryPolygon, true, false, {}, 0, {1000}};
  fields.push_back(shape);
  for (int i = 0; i < 40; ++i) {
    GisField field;
    field.name = CString(L"F") + CString(std::to_wstring(i));
    field.aliasName = CString(L"字段") + CString(std::to_wstring(i));
    // The types repeat every three fields: F0 is a string, F1 a double, F2 an integer, F3 a string
    // again, which gives 14 strings, 13 doubles and 13 integers.
    field.type = i % 3 == 0 ? esriFieldTypeString : i % 3 == 1 ? esriFieldTypeDouble
                                                               : esriFieldTypeInteger;
    field.length = 40;
    fields.push_back(field);
  }
  return fields;
}

// Checks and makes the classes; false at the first refusal.
bool makeClasses(GisWorkspace& workspace, const wchar_t* prefix) {
  const GisFields fields = fortyFields();
  GisFieldChecker checker;
  // The checker learns the workspace once, before the first Validate, and then serves all the
  // classes.
  checker.putValidateWorkspace(workspace);
  for (int i = 0; i < 100; ++i) {
    GisFields fixed;
    // Any reported field error ends the run, so a shorter and faster run is not taken for a full
    // one.
    if (!checker.Validate(fields, fixed).empty()) return false;
    CString error;
    const CString name = CString(prefix) + CString(std::to_wstring(i));
    if (!workspace.CreateFeatureClass(name, fixed, L"Shape", error)) return false;
  }
  return true;
}

void GeoPackageClasses(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    // The folder is declared before the workspace, so at the end of a round the workspace is
    // destroyed first and the folder with its file after it.
    TemporaryFolder folder{L"pxa-gis-bench"};
    CString error;
    GisWorkspace::CreateGeoPackage(folder.path(), L"bench.gpkg", error);
    auto workspace = GisWorkspace::OpenFromFile(GisWorkspaceKind::kGeoPackage,
                                                joinPath(folder.path(), L"bench.gpkg"), error);
    state.ResumeTiming();
    if (!workspace || !makeClasses(*workspace, L"class")) state.SkipWithError("refused");
  }
}
BENCHMARK(GeoPackageClasses)->Unit(benchmark::kSecond)->Iterations(3);

// The test server for the run.
class BenchServer {
 public:
  BenchServer() {
    const std::string script = std::string(PXA_SOURCE_DIR) + "/tools/pg-test-server/pg-test-server";
    // The server runs as postgres when the benchmark runs as root: it must reach its folder.
    ::chmod(nativePath(folder_.path()).c_str(), 0755);
    // std::system waits for the script, so the settings are read only after the start has
    // finished. The quotes keep a path with spaces one argument.
    ok_ = std::system((script + " start '" + nativePath(folder_.path()) + "' >/dev/null").c_str()) == 0;
    std::ifstream in(nativePath(folder_.path()) + "/settings.ini");
    for (std::string line; std::getline(in, line);) {
      // Only the first equals sign splits the line, so a value such as "a=b" stays whole; lines
      // without one are skipped.
      const std::size_t equals = line.find('=');
      if (equals != std::string::npos)
        values_[line.substr(0, equals)] = utf8ToWideLenient(line.substr(equals + 1)).c_str();
    }
  }
  ~BenchServer() {
    const std::string script = std::string(PXA_SOURCE_DIR) + "/tools/pg-test-server/pg-test-server";
    std::system((script + " stop '" + nativePath(folder_.path()) + "'").c_str());
  }
  bool ok() const { return ok_; }
  GisConnectionProperties properties() {
    // operator[] adds an empty value for a key that was not read, which is why this method cannot
    // be const.
    return {values_["host"], values_["port"], values_["database"], values_["user"],
            values_["password"], L""};
  }

 private:
  TemporaryFolder folder_{L"pxa-pg-bench"};
  std::map<std::string, CString> values_;
  bool ok_ = false;
};

void PostgisClasses(benchmark::State& state) {
  // A static server starts at the first call, serves any later one and is stopped by its
  // destructor when the program ends.
  static BenchServer server;
  if (!server.ok()) {
    state.SkipWithError("no PostGIS server");
    for (auto _ : state) {}
    return;
  }
  int run = 0;
  for (auto _ : state) {
    CString error;
    auto workspace = GisWorkspace::OpenFromProperties(server.properties(), error);
    // The database outlives a round, so names must differ: run0_class0 to run0_class99, then
    // run1_class0. Connecting is part of the measured time here.
    const CString prefix = CString(L"run") + CString(std::to_wstring(run++)) + L"_class";
    if (!workspace || !makeClasses(*workspace, prefix)) state.SkipWithError("refused");
  }
}
BENCHMARK(PostgisClasses)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
