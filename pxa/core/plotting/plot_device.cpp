/*
 * Looks a device up by name in the host's plotter list and, while it is absent, alternates
 * installing packages with looking again.
 */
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
  // Repeated on each call so that a device installed by the previous attempt can show up.
  validator->refreshLists(settings);
  AcArray<const wchar_t*> devices;
  validator->plotDeviceList(devices);
  for (const wchar_t* name : devices)
    if (device.CompareNoCase(name) == 0) return true;
  return false;
}

bool EnsurePlotDevice(AcDbPlotSettings* settings, const CString& device, CString& why) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (HasPlotDevice(settings, device)) return true;
    why.Empty();
    // Written ahead of the next lookup: if that one succeeds, true is returned with this text
    // still in `why`.
    if (plandb::installPlotterPackages(why)) why = L"已安装绘图仪配置包, 但系统中仍没有该设备";
  }
  return false;
}

}  // namespace pxa
