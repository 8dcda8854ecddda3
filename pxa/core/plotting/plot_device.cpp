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

int InstallPlotterFiles(const CString& valueName, const CString& packageName) {
  CString why;
  return M_UnpackPlotFiles(valueName, packageName, why);
}

bool EnsurePlotDevice(AcDbPlotSettings* settings, const CString& device) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (HasPlotDevice(settings, device)) return true;
    InstallPlotterFiles(L"PrinterConfigDir", L"plotsty.dat");
    InstallPlotterFiles(L"PrinterDescDir", L"plotpmp.dat");
  }
  return false;
}

}  // namespace pxa
