// AcDbPlotSettingsValidator: changes plot settings only to what the plot device offers, and
// keeps what depends on them (paper size and margins, fit scale, centred origin) in step.
// The host's devices write files: PDF, PNG and SVG; "None" plots nothing.
#pragma once

#include "host/db/plotsettings.h"
#include "host/ge/acarray.h"

class AcDbPlotSettingsValidator {
 public:
  // A device of the list; a media name that the device has (else the settings keep theirs when
  // it has it, or take its first). eInvalidInput for an unknown device or media.
  Acad::ErrorStatus setPlotCfgName(AcDbPlotSettings* settings, const wchar_t* device,
                                   const wchar_t* mediaName = nullptr);
  Acad::ErrorStatus setCanonicalMediaName(AcDbPlotSettings* settings, const wchar_t* mediaName);
  Acad::ErrorStatus setPlotOrigin(AcDbPlotSettings* settings, double x, double y);
  Acad::ErrorStatus setPlotPaperUnits(AcDbPlotSettings* settings,
                                      AcDbPlotSettings::PlotPaperUnits units);
  Acad::ErrorStatus setPlotRotation(AcDbPlotSettings* settings,
                                    AcDbPlotSettings::PlotRotation rotation);
  Acad::ErrorStatus setPlotCentered(AcDbPlotSettings* settings, bool centered);
  Acad::ErrorStatus setPlotType(AcDbPlotSettings* settings, AcDbPlotSettings::PlotType type);
  // In the coordinates of the layout's display (paper coordinates in a paper layout).
  Acad::ErrorStatus setPlotWindowArea(AcDbPlotSettings* settings, double xmin, double ymin,
                                      double xmax, double ymax);
  Acad::ErrorStatus setPlotViewName(AcDbPlotSettings* settings, const wchar_t* viewName);
  Acad::ErrorStatus setUseStandardScale(AcDbPlotSettings* settings, bool useStandard);
  // Paper units (numerator) per drawing units (denominator), both above 0.
  Acad::ErrorStatus setCustomPrintScale(AcDbPlotSettings* settings, double numerator,
                                        double denominator);
  Acad::ErrorStatus setStdScaleType(AcDbPlotSettings* settings,
                                    AcDbPlotSettings::StdScaleType type);
  Acad::ErrorStatus setCurrentStyleSheet(AcDbPlotSettings* settings, const wchar_t* styleSheet);

  // The names handed out stay valid while the host runs.
  Acad::ErrorStatus plotDeviceList(AcArray<const wchar_t*>& devices);
  Acad::ErrorStatus canonicalMediaNameList(const AcDbPlotSettings* settings,
                                           AcArray<const wchar_t*>& media);
  // The name a person reads for a canonical name ("ISO A3 (420.00 x 297.00 mm)").
  Acad::ErrorStatus getLocaleMediaName(const AcDbPlotSettings* settings,
                                       const wchar_t* canonicalName, std::wstring& localeName);
  Acad::ErrorStatus plotStyleSheetList(AcArray<const wchar_t*>& styleSheets);
  // The lists are the host's own and never change: nothing to refresh.
  void refreshLists(const AcDbPlotSettings*) {}

  // The printable area of the settings' paper as rotated, in millimetres.
  static void printableSize(const AcDbPlotSettings* settings, double& width, double& height);
  // The plot area in drawing units: the window, or the whole paper for a layout (paper
  // space's origin is the paper's lower left corner); false
  // for the other plot types, whose area the drawing gives.
  static bool plotArea(const AcDbPlotSettings* settings, AcGePoint2d& lo, AcGePoint2d& hi);

 private:
  // Fit scale and centred origin after a change; the change's own error when it failed.
  Acad::ErrorStatus update(AcDbPlotSettings* settings, Acad::ErrorStatus change = Acad::eOk);
};

// The file extension a device writes (".pdf"), empty for "None" or an unknown device.
std::wstring acdbPlotDeviceExtension(const wchar_t* device);
