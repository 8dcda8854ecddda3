/*
 * Builds a configuration from the device found by name and keeps it as the single current one. A
 * successful switch destroys the previous configuration, ending the life of pointers to it; a
 * failed lookup leaves it current.
 */
#include "host/plot/plotconfig.h"

#include "host/db/plotdevices.h"

Acad::ErrorStatus AcPlPlotConfigManager::setCurrentConfig(AcPlPlotConfig*& config,
                                                          const wchar_t* deviceName) {
  config = nullptr;
  const AcDbPlotDevice* device = acdbFindPlotDevice(deviceName);
  if (!device) return Acad::eInvalidInput;
  current_ = std::make_unique<AcPlPlotConfig>(
      device->name, static_cast<AcPlPlotConfig::PlotToFileCapability>(device->plotToFile),
      device->extension);
  config = current_.get();
  return Acad::eOk;
}

AcPlPlotConfigManager* acplPlotConfigManager() {
  static AcPlPlotConfigManager manager;
  return &manager;
}
