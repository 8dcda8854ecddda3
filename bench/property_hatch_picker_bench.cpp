// The hatch-pattern picker opening on the shipped pattern file and slide library: every pattern's
// slide read and drawn as a 32 × 32 icon, the given pattern selected and previewed (aim below
// 0.1 s).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "host/base/paths.h"
#include "host/win/registry.h"
#include "plandb/helpers/process_state.h"
#include "property/framework/hatch_picker/get_pat_name_dlg.h"

namespace {

// The shipped installation as the registry and the file search name it, for the run.
class ShippedInstallation {
 public:
  ShippedInstallation() {
    const CString dist = CString(PXA_SOURCE_DIR) + L"/dist";
    setenv("PXA_REGISTRY", nativePath(registry_.path()).c_str(), 1);
    setenv("PXA_DIST", nativePath(dist.GetString()).c_str(), 1);
    reloadRegistry();
    plandb::resetProcessState();
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6");
    key.setString(L"pxadir", dist.GetString());
  }

 private:
  TemporaryFile registry_{L"", L"hatch-picker-bench"};
};

void BM_HatchPickerOpensOnTheShippedLibrary(benchmark::State& state) {
  ShippedInstallation installation;
  int listed = 0;
  for (auto _ : state) {
    property::CGetPatNameDlg dlg;
    dlg.m_patName = L"NET";
    dlg.createWindow();
    dlg.OnInitDialog();
    listed = dlg.m_list.GetItemCount();
    dlg.DestroyWindow();
  }
  if (listed == 0) state.SkipWithError("the picker listed no pattern");
  state.counters["patterns"] = listed;
}
BENCHMARK(BM_HatchPickerOpensOnTheShippedLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
