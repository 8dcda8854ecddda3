// The plot configuration of a device and the manager that makes one current: what the host's
// file devices can do (they always plot to a file, of their own extension).
#pragma once

#include <memory>
#include <string>

#include "host/base/status.h"

class AcPlPlotConfig {
 public:
  enum PlotToFileCapability { kNoPlotToFile = 0, kPlotToFileAllowed = 1, kMustPlotToFile = 2 };
  explicit AcPlPlotConfig(std::wstring device, std::wstring extension)
      : device_(std::move(device)), extension_(std::move(extension)) {}
  const std::wstring& deviceName() const { return device_; }
  // "None" plots nothing; the others write files only.
  PlotToFileCapability plotToFileCapability() const {
    return extension_.empty() ? kNoPlotToFile : kMustPlotToFile;
  }
  // With its leading dot (".pdf"); empty for "None".
  const std::wstring& getDefaultFileExtension() const { return extension_; }

 private:
  std::wstring device_, extension_;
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
