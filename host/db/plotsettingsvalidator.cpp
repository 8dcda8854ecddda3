#include "host/db/plotsettingsvalidator.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

#include "host/db/hostappservices.h"
#include "host/rx/nocase.h"

namespace {

struct Device {
  const wchar_t* name;    // as listed
  const wchar_t* stored;  // as the settings and DXF keep it
  const wchar_t* extension;
  double margin;  // millimetres on every side
};
constexpr Device kDevices[] = {
    {L"None", L"none_device", L"", 0},
    {L"PDF.pc3", L"PDF.pc3", L".pdf", 5},
    {L"PNG.pc3", L"PNG.pc3", L".png", 0},
    {L"SVG.pc3", L"SVG.pc3", L".svg", 5},
};

struct Media {
  const wchar_t* canonical;
  const wchar_t* locale;
  double width, height;  // millimetres
};
constexpr Media kMedia[] = {
    {L"ISO_A0_(841.00_x_1189.00_MM)", L"ISO A0 (841.00 x 1189.00 mm)", 841, 1189},
    {L"ISO_A0_(1189.00_x_841.00_MM)", L"ISO A0 (1189.00 x 841.00 mm)", 1189, 841},
    {L"ISO_A1_(594.00_x_841.00_MM)", L"ISO A1 (594.00 x 841.00 mm)", 594, 841},
    {L"ISO_A1_(841.00_x_594.00_MM)", L"ISO A1 (841.00 x 594.00 mm)", 841, 594},
    {L"ISO_A2_(420.00_x_594.00_MM)", L"ISO A2 (420.00 x 594.00 mm)", 420, 594},
    {L"ISO_A2_(594.00_x_420.00_MM)", L"ISO A2 (594.00 x 420.00 mm)", 594, 420},
    {L"ISO_A3_(297.00_x_420.00_MM)", L"ISO A3 (297.00 x 420.00 mm)", 297, 420},
    {L"ISO_A3_(420.00_x_297.00_MM)", L"ISO A3 (420.00 x 297.00 mm)", 420, 297},
    {L"ISO_A4_(210.00_x_297.00_MM)", L"ISO A4 (210.00 x 297.00 mm)", 210, 297},
    {L"ISO_A4_(297.00_x_210.00_MM)", L"ISO A4 (297.00 x 210.00 mm)", 297, 210},
};

const Device* deviceNamed(const std::wstring& name) {
  for (const Device& device : kDevices)
    if (rxEqualNoCase(name.c_str(), device.name) || rxEqualNoCase(name.c_str(), device.stored))
      return &device;
  return nullptr;
}

const Media* mediaNamed(const wchar_t* name) {
  for (const Media& media : kMedia)
    if (name && rxEqualNoCase(name, media.canonical)) return &media;
  return nullptr;
}

bool isQuarterTurn(AcDbPlotSettings::PlotRotation rotation) {
  return rotation == AcDbPlotSettings::k90degrees || rotation == AcDbPlotSettings::k270degrees;
}

}  // namespace

std::wstring acdbPlotDeviceExtension(const wchar_t* device) {
  const Device* found = device ? deviceNamed(device) : nullptr;
  return found ? found->extension : L"";
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotCfgName(AcDbPlotSettings* settings,
                                                            const wchar_t* device,
                                                            const wchar_t* mediaName) {
  const Device* found = device ? deviceNamed(device) : nullptr;
  if (!settings || !found || (mediaName && *mediaName && !mediaNamed(mediaName)))
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  settings->values_.device = found->stored;
  const wchar_t* media = mediaName && *mediaName ? mediaName : settings->values_.media.c_str();
  if (!mediaNamed(media)) media = kMedia[7].canonical;  // A3 landscape
  return setCanonicalMediaName(settings, media);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCanonicalMediaName(AcDbPlotSettings* settings,
                                                                   const wchar_t* mediaName) {
  const Media* media = mediaNamed(mediaName);
  if (!settings || !media) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  const Device* device = deviceNamed(settings->values_.device);
  const double margin = device ? device->margin : 0;
  auto& v = settings->values_;
  v.media = media->canonical;
  v.paper[0] = media->width;
  v.paper[1] = media->height;
  std::fill(std::begin(v.margins), std::end(v.margins), margin);
  return update(settings);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotOrigin(AcDbPlotSettings* settings, double x,
                                                           double y) {
  if (!settings || !std::isfinite(x) || !std::isfinite(y)) return Acad::eInvalidInput;
  return settings->writeField(settings->values_.origin, AcGePoint2d(x, y));
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotPaperUnits(
    AcDbPlotSettings* settings, AcDbPlotSettings::PlotPaperUnits units) {
  if (!settings || units < AcDbPlotSettings::kInches || units > AcDbPlotSettings::kPixels)
    return Acad::eInvalidInput;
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
  if (type == AcDbPlotSettings::kLayout && settings->modelType()) return Acad::eInvalidInput;
  return update(settings, settings->writeField(settings->values_.plotType, type));
}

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
  if (!settings || !(numerator > 0) || !(denominator > 0) || !std::isfinite(numerator) ||
      !std::isfinite(denominator))
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = settings->assertWriteEnabled(); es != Acad::eOk) return es;
  settings->values_.numerator = numerator;
  settings->values_.denominator = denominator;
  return update(settings);
}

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

Acad::ErrorStatus AcDbPlotSettingsValidator::plotDeviceList(AcArray<const wchar_t*>& devices) {
  devices.setLogicalLength(0);
  for (const Device& device : kDevices) devices.append(device.name);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::canonicalMediaNameList(
    const AcDbPlotSettings* settings, AcArray<const wchar_t*>& media) {
  media.setLogicalLength(0);
  if (!settings) return Acad::eInvalidInput;
  for (const Media& m : kMedia) media.append(m.canonical);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::getLocaleMediaName(const AcDbPlotSettings*,
                                                                const wchar_t* canonicalName,
                                                                std::wstring& localeName) {
  const Media* media = mediaNamed(canonicalName);
  if (!media) return Acad::eInvalidInput;
  localeName = media->locale;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::plotStyleSheetList(
    AcArray<const wchar_t*>& styleSheets) {
  styleSheets.setLogicalLength(0);  // the host plots in the drawing's colours
  return Acad::eOk;
}

void AcDbPlotSettingsValidator::printableSize(const AcDbPlotSettings* settings, double& width,
                                              double& height) {
  const auto& v = settings->values_;
  width = std::max(0.0, v.paper[0] - v.margins[0] - v.margins[2]);
  height = std::max(0.0, v.paper[1] - v.margins[1] - v.margins[3]);
  if (isQuarterTurn(v.rotation)) std::swap(width, height);
}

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
    v.numerator = std::min(width / (hi.x - lo.x), height / (hi.y - lo.y));
    v.denominator = 1;
    if (!(v.numerator > 0)) v.numerator = 1;
  } else if (standard && v.stdScaleType != AcDbPlotSettings::kScaleToFit) {
    v.numerator = AcDbPlotSettings::stdScaleValue(v.stdScaleType);
    v.denominator = 1;
  }
  v.stdScale = v.numerator / v.denominator;
  if ((v.flags & AcDbPlotSettings::kCentered) && known) {
    const double scale = v.numerator / v.denominator;
    v.origin.set((width - (hi.x - lo.x) * scale) / 2, (height - (hi.y - lo.y) * scale) / 2);
  }
  return Acad::eOk;
}

AcDbPlotSettingsValidator* AcDbHostApplicationServices::plotSettingsValidator() const {
  static AcDbPlotSettingsValidator validator;
  return &validator;
}
