#include "host/plot/plotconfig.h"

#include "host/db/hostappservices.h"
#include "host/db/plotsettingsvalidator.h"
#include "host/rx/nocase.h"

Acad::ErrorStatus AcPlPlotConfigManager::setCurrentConfig(AcPlPlotConfig*& config,
                                                          const wchar_t* deviceName) {
  config = nullptr;
  AcArray<const wchar_t*> devices;
  acdbHostApplicationServices()->plotSettingsValidator()->plotDeviceList(devices);
  for (const wchar_t* device : devices) {
    if (!deviceName || !rxEqualNoCase(device, deviceName)) continue;
    current_ = std::make_unique<AcPlPlotConfig>(device, acdbPlotDeviceExtension(device));
    config = current_.get();
    return Acad::eOk;
  }
  return Acad::eInvalidInput;
}

AcPlPlotConfigManager* acplPlotConfigManager() {
  static AcPlPlotConfigManager manager;
  return &manager;
}
