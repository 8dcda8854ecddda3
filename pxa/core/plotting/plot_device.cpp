#include "pxa/core/plotting/plot_device.h"

#include "host/db/hostappservices.h"
#include "host/db/plotsettingsvalidator.h"
#include "plandb/helpers/plotter_profile.h"

namespace pxa {
namespace {

constexpr int kAttempts = 5;

}  // namespace

bool HasPlotDevice(AcDbPlotSettings* settings, const CString& device) {
  AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
  validator->refreshLists(settings);
  AcArray<const wchar_t*> devices;
  validator->plotDeviceList(devices);
  for (const wchar_t* name : devices)
    if (device.CompareNoCase(name) == 0) return true;
  return false;
}

// A failed install is not told: the dialog opens with an empty paper list.
bool EnsurePlotDevice(AcDbPlotSettings* settings, const CString& device) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (HasPlotDevice(settings, device)) return true;
    CString why;
    plandb::installPlotterPackages(why);
  }
  return false;
}

}  // namespace pxa
