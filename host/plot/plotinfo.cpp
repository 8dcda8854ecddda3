/*
 * Holds what is to be plotted and turns it into settings a device can carry out. The validator
 * copies the override, or else the layout's own settings, applies device and media to the copy and
 * stores it in the info only when all succeeded. The engine reads that stored copy, so validate
 * must run again after the layout or override changes.
 */
#include "host/plot/plotinfo.h"

#include <cmath>

#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/db/plotsettingsvalidator.h"

namespace {
// Null comes back both for null settings and for a failed copy, so callers test only the result.
std::unique_ptr<AcDbPlotSettings> copyOf(const AcDbPlotSettings* settings) {
  if (!settings) return nullptr;
  auto copy = std::make_unique<AcDbPlotSettings>(settings->modelType());
  return copy->copyFrom(settings) == Acad::eOk ? std::move(copy) : nullptr;
}
}  // namespace

AcPlPlotInfo::AcPlPlotInfo(const AcPlPlotInfo& other)
    : layout_(other.layout_),
      override_(copyOf(other.override_.get())),
      validated_(copyOf(other.validated_.get())) {}

AcPlPlotInfo& AcPlPlotInfo::operator=(const AcPlPlotInfo& other) {
  if (this == &other) return *this;
  layout_ = other.layout_;
  override_ = copyOf(other.override_.get());
  validated_ = copyOf(other.validated_.get());
  return *this;
}

void AcPlPlotInfo::setLayout(AcDbObjectId layoutId) {
  layout_ = layoutId;
  // The checked settings belonged to the former layout; dropping them makes the engine refuse the
  // info until it is validated again.
  validated_.reset();
}

void AcPlPlotInfo::setOverrideSettings(const AcDbPlotSettings* settings) {
  override_ = copyOf(settings);
  validated_.reset();
}

Acad::ErrorStatus AcPlPlotInfoValidator::validate(AcPlPlotInfo& info) {
  // Dropped first, so a failed validation cannot leave an older result in place.
  info.validated_.reset();
  Opened<AcDbLayout> layout(info.layout_, AcDb::kForRead);
  if (!layout) return layout.status();
  std::unique_ptr<AcDbPlotSettings> settings =
      copyOf(info.override_ ? info.override_.get() : layout.get());
  if (!settings) return Acad::eInvalidPlotSettings;
  settings->setModelType(layout->modelType());
  AcDbPlotSettingsValidator* validator = acdbHostApplicationServices()->plotSettingsValidator();
  // Copied out before the validator starts changing the settings they come from.
  const std::wstring device = settings->plotCfgName(), media = settings->canonicalMediaName();
  if (validator->setPlotCfgName(settings.get(), device.c_str()) != Acad::eOk)
    return Acad::eInvalidPlotSettings;
  if (validator->setCanonicalMediaName(settings.get(), media.c_str()) != Acad::eOk) {
    if (policy_ == kMatchDisabled) return Acad::eInvalidPlotSettings;
    // The device's media nearest in size to the paper asked for.
    double width = 0, height = 0;
    if (Opened<AcDbLayout> source(info.layout_, AcDb::kForRead); source)
      source->getPlotPaperSize(width, height);
    // The override's paper size replaces the layout's.
    if (info.override_) info.override_->getPlotPaperSize(width, height);
    AcArray<const wchar_t*> names;
    validator->canonicalMediaNameList(settings.get(), names);
    double best = INFINITY;
    std::wstring nearest;
    for (const wchar_t* name : names) {
      // Each media is tried on a copy, leaving the real settings alone until the nearest is known.
      auto candidate = copyOf(settings.get());
      validator->setCanonicalMediaName(candidate.get(), name);
      double w = 0, h = 0;
      candidate->getPlotPaperSize(w, h);
      // For 210 by 297, a paper of 216 by 279 is 6 + 18 = 24 away. On a tie the earlier name
      // stays, as only a smaller distance replaces it.
      const double distance = std::fabs(w - width) + std::fabs(h - height);
      if (distance < best) {
        best = distance;
        nearest = name;
      }
    }
    if (nearest.empty() ||
        validator->setCanonicalMediaName(settings.get(), nearest.c_str()) != Acad::eOk)
      return Acad::eInvalidPlotSettings;
  }
  info.validated_ = std::move(settings);
  return Acad::eOk;
}
