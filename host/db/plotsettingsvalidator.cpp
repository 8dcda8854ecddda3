/*
 * Changes plot settings only after checking the new value against its range or against the papers
 * of the named device. Setters that can affect scale or placement end in update, which works out
 * the scale and the centred origin again from the paper, margins, rotation and plot area. Origin,
 * view name and style sheet are stored without that step. The paper size and margins in the
 * settings are copies taken from the device's record when a paper is chosen.
 */
#include "host/db/plotsettingsvalidator.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "host/db/hostappservices.h"
#include "host/db/plotdevices.h"
#include "host/rx/nocase.h"

namespace {

// The device the settings name; "None" for a device the host has not got, so that its paper
// can still be chosen.
const AcDbPlotDevice* deviceOf(const AcDbPlotSettings* settings) {
  // The fallback is a built-in device, so the result is never null and callers use it without a
  // test.
  const AcDbPlotDevice* device = acdbFindPlotDevice(settings->plotCfgName().c_str());
  return device ? device : acdbFindPlotDevice(L"None");
}

// Must match the spelling that the built-in ISO papers are given, or setPlotCfgName falls through
// to a device's first paper.
constexpr const wchar_t* kDefaultMedia = L"ISO_A3_(420.00_x_297.00_MM)";

bool isQuarterTurn(AcDbPlotSettings::PlotRotation rotation) {
  return rotation == AcDbPlotSettings::k90degrees || rotation == AcDbPlotSettings::k270degrees;
}

}  // namespace

// An unknown device and one that plots nothing both give an empty string.
std::wstring acdbPlotDeviceExtension(const wchar_t* device) {
  const AcDbPlotDevice* found = acdbFindPlotDevice(device);
  return found ? found->format : L"";
}

// Everything is checked before the first change: the device must exist and have papers, and a
// paper that is named must be one of them.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotCfgName(AcDbPlotSettings* settings,
                                                            const wchar_t* device,
                                                            const wchar_t* mediaName) {
  const AcDbPlotDevice* found = acdbFindPlotDevice(device);
  if (!settings || !found || found->media.empty() ||
      (mediaName && *mediaName && !acdbFindPlotMedia(found, mediaName)))
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  // Stored before the paper is set, because setCanonicalMediaName looks the paper up on the device
  // the settings name.
  settings->values_.device = found->stored;
  // The order of choice is the paper asked for, the one already set, the A3 default, and last the
  // device's first paper. Only a paper not asked for can be replaced this way.
  std::wstring media = mediaName && *mediaName ? mediaName : settings->values_.media;
  if (!acdbFindPlotMedia(found, media.c_str()))
    media =
        acdbFindPlotMedia(found, kDefaultMedia) ? kDefaultMedia : found->media.front().canonical;
  return setCanonicalMediaName(settings, media.c_str());
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCanonicalMediaName(AcDbPlotSettings* settings,
                                                                   const wchar_t* mediaName) {
  if (!settings) return Acad::eInvalidInput;
  const AcDbPlotMedia* media = acdbFindPlotMedia(deviceOf(settings), mediaName);
  if (!media) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  auto& v = settings->values_;
  // Takes the device's own spelling, since the name was matched without regard to case.
  v.media = media->canonical;
  v.paper[0] = media->width;
  v.paper[1] = media->height;
  // A device record has one margin for all four sides, while the settings keep them apart.
  std::fill(std::begin(v.margins), std::end(v.margins), media->margin);
  return update(settings);
}

// A centred plot with a known area loses this origin at the next update, which places it anew.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotOrigin(AcDbPlotSettings* settings, double x,
                                                           double y) {
  if (!settings || !std::isfinite(x) || !std::isfinite(y)) return Acad::eInvalidInput;
  return settings->writeField(settings->values_.origin, AcGePoint2d(x, y));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotPaperUnits(
    AcDbPlotSettings* settings, AcDbPlotSettings::PlotPaperUnits units) {
  if (!settings || units < AcDbPlotSettings::kInches || units > AcDbPlotSettings::kPixels)
    return Acad::eInvalidInput;
  // The write runs first and its status goes into update, so a refused write comes back unchanged
  // and nothing is worked out. The setters below use the same form.
  return update(settings, settings->writeField(settings->values_.units, units));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotRotation(
    AcDbPlotSettings* settings, AcDbPlotSettings::PlotRotation rotation) {
  if (!settings || rotation < AcDbPlotSettings::k0degrees ||
      rotation > AcDbPlotSettings::k270degrees)
    return Acad::eInvalidInput;
  return update(settings, settings->writeField(settings->values_.rotation, rotation));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotCentered(AcDbPlotSettings* settings,
                                                             bool centered) {
  if (!settings) return Acad::eInvalidInput;
  return update(settings, settings->setFlag(AcDbPlotSettings::kCentered, centered));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotType(AcDbPlotSettings* settings,
                                                         AcDbPlotSettings::PlotType type) {
  if (!settings || type < AcDbPlotSettings::kDisplay || type > AcDbPlotSettings::kLayout)
    return Acad::eInvalidInput;
  // Model settings have no layout sheet to plot, so this type is refused for them.
  if (type == AcDbPlotSettings::kLayout && settings->modelType()) return Acad::eInvalidInput;
  return update(settings, settings->writeField(settings->values_.plotType, type));
}

// The corners may come in any order: (10, 5) and (2, 8) are stored as (2, 5) and (10, 8). plotArea
// relies on this sorting.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotWindowArea(AcDbPlotSettings* settings,
                                                               double xmin, double ymin,
                                                               double xmax, double ymax) {
  if (!settings || !std::isfinite(xmin) || !std::isfinite(ymin) || !std::isfinite(xmax) ||
      !std::isfinite(ymax))
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  settings->values_.windowMin.set(std::min(xmin, xmax), std::min(ymin, ymax));
  settings->values_.windowMax.set(std::max(xmin, xmax), std::max(ymin, ymax));
  return update(settings);
}

// No update is needed, since plotArea gives no area for a view and the name changes neither scale
// nor origin.
Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotViewName(AcDbPlotSettings* settings,
                                                             const wchar_t* viewName) {
  if (!settings) return Acad::eInvalidInput;
  return settings->writeField(settings->values_.view, std::wstring(viewName ? viewName : L""));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setUseStandardScale(AcDbPlotSettings* settings,
                                                                 bool useStandard) {
  if (!settings) return Acad::eInvalidInput;
  return update(settings, settings->setFlag(AcDbPlotSettings::kUseStandardScale, useStandard));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCustomPrintScale(AcDbPlotSettings* settings,
                                                                 double numerator,
                                                                 double denominator) {
  // Written as a negated comparison so that NaN is refused too.
  if (!settings || !(numerator > 0) || !(denominator > 0) || !std::isfinite(numerator) ||
      !std::isfinite(denominator))
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  settings->values_.numerator = numerator;
  settings->values_.denominator = denominator;
  // While the standard scale flag is on, a standard ratio, or a fit with a known area, replaces
  // the two numbers just set.
  return update(settings);
}

// A ratio of 0 marks a type missing from the scale table; fit also gives 0, so it is let through
// by name.
Acad::ErrorStatus AcDbPlotSettingsValidator::setStdScaleType(AcDbPlotSettings* settings,
                                                             AcDbPlotSettings::StdScaleType type) {
  if (!settings ||
      (type != AcDbPlotSettings::kScaleToFit && AcDbPlotSettings::stdScaleValue(type) == 0))
    return Acad::eInvalidInput;
  return update(settings, settings->writeField(settings->values_.stdScaleType, type));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCurrentStyleSheet(AcDbPlotSettings* settings,
                                                                  const wchar_t* styleSheet) {
  if (!settings) return Acad::eInvalidInput;
  return settings->writeField(settings->values_.styleSheet,
                              std::wstring(styleSheet ? styleSheet : L""));
}

// The array holds pointers into the device records, not copies. They outlast later readings
// because replaced records are kept.
Acad::ErrorStatus AcDbPlotSettingsValidator::plotDeviceList(AcArray<const wchar_t*>& devices) {
  devices.setLogicalLength(0);
  for (const AcDbPlotDevice* device : acdbPlotDevices()) devices.append(device->name.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::canonicalMediaNameList(
    const AcDbPlotSettings* settings, AcArray<const wchar_t*>& media) {
  media.setLogicalLength(0);
  if (!settings) return Acad::eInvalidInput;
  for (const AcDbPlotMedia& m : deviceOf(settings)->media) media.append(m.canonical.c_str());
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::getLocaleMediaName(const AcDbPlotSettings* settings,
                                                                const wchar_t* canonicalName,
                                                                std::wstring& localeName) {
  if (!settings) return Acad::eInvalidInput;
  const AcDbPlotMedia* media = acdbFindPlotMedia(deviceOf(settings), canonicalName);
  if (!media) return Acad::eInvalidInput;
  localeName = media->locale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::plotStyleSheetList(
    AcArray<const wchar_t*>& styleSheets) {
  styleSheets.setLogicalLength(0);  // the host plots in the drawing's colours
  return Acad::eOk;
}

// Margins are taken off before the turn, as they belong to the unturned sheet. A portrait A4 with
// 5 mm margins leaves 200 x 287, and a quarter turn makes that 287 x 200. Margins wider than the
// paper give 0, not a negative size.
void AcDbPlotSettingsValidator::printableSize(const AcDbPlotSettings* settings, double& width,
                                              double& height) {
  const auto& v = settings->values_;
  width = std::max(0.0, v.paper[0] - v.margins[0] - v.margins[2]);
  height = std::max(0.0, v.paper[1] - v.margins[1] - v.margins[3]);
  if (isQuarterTurn(v.rotation)) std::swap(width, height);
}

// Only a window or a layout has an area that the settings alone can tell; for display, extents,
// limits and view the result is false. A layout's area is the whole sheet, margins included,
// turned with the plot.
bool AcDbPlotSettingsValidator::plotArea(const AcDbPlotSettings* settings, AcGePoint2d& lo,
                                         AcGePoint2d& hi) {
  const auto& v = settings->values_;
  if (v.plotType == AcDbPlotSettings::kWindow) {
    lo = v.windowMin;
    hi = v.windowMax;
  } else if (v.plotType == AcDbPlotSettings::kLayout) {
    const bool turned = isQuarterTurn(v.rotation);
    lo.set(0, 0);
    hi.set(turned ? v.paper[1] : v.paper[0], turned ? v.paper[0] : v.paper[1]);
  } else {
    return false;
  }
  // An area without width or height counts as unknown, which keeps update from dividing by zero.
  return hi.x > lo.x && hi.y > lo.y;
}

// After a change that succeeded, a fit scale fills the printable area with the plot area and a
// centred plot sits in its middle.
Acad::ErrorStatus AcDbPlotSettingsValidator::update(AcDbPlotSettings* settings,
                                                    Acad::ErrorStatus change) {
  if (change != Acad::eOk) return change;
  auto& v = settings->values_;
  double width = 0, height = 0;
  printableSize(settings, width, height);
  AcGePoint2d lo, hi;
  const bool known = plotArea(settings, lo, hi);
  const bool standard = (v.flags & AcDbPlotSettings::kUseStandardScale) != 0;
  if (standard && v.stdScaleType == AcDbPlotSettings::kScaleToFit && known) {
    // The tighter direction decides. A window of 100 x 50 on 420 x 297 printable gives min(4.2,
    // 5.94) = 4.2.
    v.numerator = std::min(width / (hi.x - lo.x), height / (hi.y - lo.y));
    v.denominator = 1;
    // With no printable area left the ratio is 0, so 1 stands in to keep the scale positive.
    if (!(v.numerator > 0)) v.numerator = 1;
  } else if (standard && v.stdScaleType != AcDbPlotSettings::kScaleToFit) {
    // A custom scale reaches neither branch and keeps its own numerator and denominator.
    v.numerator = AcDbPlotSettings::stdScaleValue(v.stdScaleType);
    v.denominator = 1;
  }
  v.stdScale = v.numerator / v.denominator;
  if ((v.flags & AcDbPlotSettings::kCentered) && known) {
    const double scale = v.numerator / v.denominator;
    // Must follow the scale, which it uses. In the example above the plot is 420 x 210, so the
    // origin is (0, 43.5). It turns negative where the plot is larger than the printable area.
    v.origin.set((width - (hi.x - lo.x) * scale) / 2, (height - (hi.y - lo.y) * scale) / 2);
  }
  return Acad::eOk;
}

AcDbPlotSettingsValidator* AcDbHostApplicationServices::plotSettingsValidator() const {
  // One validator, built on the first call, serves every caller; the pointer is not the caller's
  // to delete.
  static AcDbPlotSettingsValidator validator;
  return &validator;
}
