// AcDbPlotSettings: how a layout or page setup plots: device, paper, area, scale, placement.
// Changed through AcDbPlotSettingsValidator, which checks the values against the device.
#pragma once

#include <string>

#include "host/db/object.h"
#include "host/ge/point2d.h"

class AcDbPlotSettings : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbPlotSettings);

  enum PlotPaperUnits { kInches = 0, kMillimeters = 1, kPixels = 2 };
  enum PlotRotation { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
  enum PlotType { kDisplay = 0, kExtents = 1, kLimits = 2, kView = 3, kWindow = 4, kLayout = 5 };
  // Standard scales by their DXF number; the metric ones and fit.
  enum StdScaleType {
    kScaleToFit = 0,
    k1_1 = 16,
    k1_2 = 17,
    k1_4 = 18,
    k1_8 = 19,
    k1_10 = 20,
    k1_16 = 21,
    k1_20 = 22,
    k1_30 = 23,
    k1_40 = 24,
    k1_50 = 25,
    k1_100 = 26,
    k2_1 = 27,
    k4_1 = 28,
    k8_1 = 29,
    k10_1 = 30,
    k100_1 = 31,
    k1000_1 = 32
  };
  // The ratio of a standard scale (paper units per drawing unit); 0 for fit or an unknown type.
  static double stdScaleValue(StdScaleType type);

  AcDbPlotSettings() = default;
  explicit AcDbPlotSettings(bool modelType) : modelType_(modelType) {}

  bool modelType() const { return readField(modelType_); }
  Acad::ErrorStatus setModelType(bool model) { return writeField(modelType_, model); }
  Acad::ErrorStatus getPlotSettingsName(const wchar_t*& name) const;
  std::wstring plotSettingsName() const { return readField(name_); }
  Acad::ErrorStatus setPlotSettingsName(const wchar_t* name);
  Acad::ErrorStatus getPlotCfgName(const wchar_t*& name) const;
  std::wstring plotCfgName() const { return readField(values_.device); }
  Acad::ErrorStatus getCanonicalMediaName(const wchar_t*& name) const;
  std::wstring canonicalMediaName() const { return readField(values_.media); }
  Acad::ErrorStatus getCurrentStyleSheet(const wchar_t*& name) const;
  std::wstring currentStyleSheet() const { return readField(values_.styleSheet); }
  Acad::ErrorStatus getPlotViewName(const wchar_t*& name) const;

  // Paper and margins in millimetres (left, bottom, right, top), as the device gives them.
  Acad::ErrorStatus getPlotPaperSize(double& width, double& height) const;
  Acad::ErrorStatus getPlotPaperMargins(double& left, double& bottom, double& right,
                                        double& top) const;
  // Offset of the plot from the printable area's lower left corner, in millimetres.
  Acad::ErrorStatus getPlotOrigin(double& x, double& y) const;
  Acad::ErrorStatus getPlotWindowArea(double& xmin, double& ymin, double& xmax, double& ymax) const;
  // Paper units (numerator) shown by drawing units (denominator).
  Acad::ErrorStatus getCustomPrintScale(double& numerator, double& denominator) const;
  PlotPaperUnits plotPaperUnits() const { return readField(values_.units); }
  PlotRotation plotRotation() const { return readField(values_.rotation); }
  PlotType plotType() const { return readField(values_.plotType); }
  StdScaleType stdScaleType() const { return readField(values_.stdScaleType); }
  Acad::ErrorStatus getStdScale(double& scale) const;
  bool useStandardScale() const { return flag(kUseStandardScale); }
  bool plotCentered() const { return flag(kCentered); }
  bool plotViewportBorders() const { return flag(kViewportBorders); }
  Acad::ErrorStatus setPlotViewportBorders(bool on) { return setFlag(kViewportBorders, on); }
  bool plotPlotStyles() const { return flag(kPlotPlotStyles); }
  Acad::ErrorStatus setPlotPlotStyles(bool on) { return setFlag(kPlotPlotStyles, on); }
  bool printLineweights() const { return flag(kPrintLineweights); }
  Acad::ErrorStatus setPrintLineweights(bool on) { return setFlag(kPrintLineweights, on); }
  bool drawViewportsFirst() const { return flag(kViewportsFirst); }
  Acad::ErrorStatus setDrawViewportsFirst(bool on) { return setFlag(kViewportsFirst, on); }

  // Copies the plot settings of another plot settings object (or layout): all but the name
  // when `other` is a layout, everything otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The plot settings' own DXF groups, after the AcDbPlotSettings marker; false for another group.
  bool dxfInPlotGroup(const resbuf& group);

 private:
  friend class AcDbPlotSettingsValidator;

  enum Flags : Adesk::UInt16 {
    kViewportBorders = 1,
    kShowPlotStyles = 2,
    kCentered = 4,
    kPlotHidden = 8,
    kUseStandardScale = 16,
    kPlotPlotStyles = 32,
    kScaleLineweights = 64,
    kPrintLineweights = 128,
    kViewportsFirst = 512,
    kModelType = 1024
  };
  Acad::ErrorStatus setFlag(Adesk::UInt16 flag, bool on);
  bool flag(Adesk::UInt16 which) const { return (readField(values_.flags) & which) != 0; }
  // The settings without the name and the model type.
  struct Values {
    std::wstring device = L"none_device", media = L"ISO_A3_(420.00_x_297.00_MM)", view, styleSheet;
    double margins[4] = {0, 0, 0, 0};
    double paper[2] = {420, 297};
    AcGePoint2d origin, windowMin, windowMax;
    double numerator = 1, denominator = 1, stdScale = 1;
    Adesk::UInt16 flags = kPrintLineweights | kPlotPlotStyles;
    PlotPaperUnits units = kMillimeters;
    PlotRotation rotation = k0degrees;
    PlotType plotType = kLayout;
    StdScaleType stdScaleType = k1_1;
  };
  Acad::ErrorStatus fileValues(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus unfileValues(AcDbDwgFiler* filer);

  std::wstring name_;
  bool modelType_ = false;
  Values values_;
};
