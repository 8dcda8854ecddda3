// The plot configuration of a device and the manager that makes one current: whether the device
// plots to a file and the file extension it proposes.
#pragma once

#include <memory>
#include <string>

#include "host/base/status.h"

class AcPlPlotConfig {
 public:
  enum PlotToFileCapability { kNoPlotToFile = 0, kPlotToFileAllowed = 1, kMustPlotToFile = 2 };
  AcPlPlotConfig(std::wstring device, PlotToFileCapability capability, std::wstring extension)
      : device_(std::move(device)), capability_(capability), extension_(std::move(extension)) {}
  const std::wstring& deviceName() const { return device_; }
  PlotToFileCapability plotToFileCapability() const { return capability_; }
  // With its leading dot (".pdf"); empty for "None".
  const std::wstring& getDefaultFileExtension() const { return extension_; }

 private:
  std::wstring device_;
  PlotToFileCapability capability_;
  std::wstring extension_;
};

class AcPlPlotConfigManager {
 public:
  // Makes the device current and hands out its configuration (owned by the manager);
  // eInvalidInput for a device the host has not got.
  Acad::ErrorStatus setCurrentConfig(AcPlPlotConfig*& config, const wchar_t* deviceName);
  AcPlPlotConfig* curPlotConfig() const { return current_.get(); }

 private:
  std::unique_ptr<AcPlPlotConfig> current_;
};

AcPlPlotConfigManager* acplPlotConfigManager();
