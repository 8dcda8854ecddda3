// What a plot engine plots: a layout and the settings it plots with (the layout's own or an
// override), checked against the devices by the plot-info validator.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/db/plotsettings.h"

class AcPlPlotInfo {
 public:
  AcPlPlotInfo() = default;
  AcPlPlotInfo(const AcPlPlotInfo& other);
  AcPlPlotInfo& operator=(const AcPlPlotInfo& other);

  void setLayout(AcDbObjectId layoutId);
  AcDbObjectId layout() const { return layout_; }
  // A copy of the settings is kept; null plots with the layout's own.
  void setOverrideSettings(const AcDbPlotSettings* settings);
  const AcDbPlotSettings* overrideSettings() const { return override_.get(); }
  // The settings the plot uses once validated; null before.
  const AcDbPlotSettings* validatedSettings() const { return validated_.get(); }
  bool isValidated() const { return validated_ != nullptr; }

 private:
  friend class AcPlPlotInfoValidator;
  AcDbObjectId layout_;
  std::unique_ptr<AcDbPlotSettings> override_, validated_;
};

class AcPlPlotInfoValidator {
 public:
  enum MatchingPolicy {
    kMatchDisabled = 1,
    kMatchEnabled = 2,
    kMatchEnabledCustom = 3,
    kMatchEnabledTmpCustom = 4
  };
  void setMediaMatchingPolicy(MatchingPolicy policy) { policy_ = policy; }
  MatchingPolicy matchingPolicy() const { return policy_; }
  // The settings of the layout (or the override) made plottable: an unknown device is refused
  // (eInvalidPlotSettings); a media the device has not got is matched to the nearest size when
  // matching is enabled, else refused.
  Acad::ErrorStatus validate(AcPlPlotInfo& info);

 private:
  MatchingPolicy policy_ = kMatchDisabled;
};

// A page as the engine is told of it; the host needs nothing of it.
class AcPlPlotPageInfo {};
