// The standard layer table editor opening on a table of 5,000 rows: the file read, the rows
// sorted by key and the list filled (goal: well under a second).
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "host/base/paths.h"
#include "host/win/dialog_runner.h"
#include "host/win/registry.h"
#include "layer/layers/dialogs/set_lay_prm.h"
#include "layer/layers/layer_table.h"

namespace {

// An installation folder named in a registry of its own, holding the table; made once, since the
// enabler keeps the installation folder it has read for the rest of the run.
struct Installation {
  TemporaryFolder dist{L"layer-bench"};
  TemporaryFile registryFile{L"", L"layer-bench-registry"};
  bool written = false;

  Installation() {
    setenv("PXA_REGISTRY", nativePath(registryFile.path()).c_str(), 1);
    reloadRegistry();
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6");
    key.setString(L"pxadir", dist.path());
    makeFolders(joinPath(dist.path(), L"data/Code2011"));
    layer::LayerTable table;
    std::srand(7);
    for (int i = 0; i < 5000; ++i) {
      CString name;
      name.Format(L"YD-%05d-%c", std::rand() % 100000, wchar_t(L'A' + i % 26));
      table.add(name, name, 0xC3000000 | DWORD(1 + i % 255), L"CONTINUOUS");
    }
    CString why;
    written = layer::saveLayerTable(layer::layerFilePath(), table, why);
  }
};

void BM_EditorOpensOn5000Rows(benchmark::State& state) {
  static Installation installation;
  if (!installation.written) {
    state.SkipWithError("the table could not be written");
    return;
  }
  for (auto _ : state) {
    QueuedActions actions{L"click cancel"};
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner installed(runner);
    layer::CSetLayPrm dialog;
    dialog.DoModal();
    benchmark::DoNotOptimize(dialog.table().size());
  }
}
BENCHMARK(BM_EditorOpensOn5000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
