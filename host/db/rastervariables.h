// AcDbRasterVariables: the drawing's settings for its raster images (whether their frames show
// and the quality they draw at), kept in the named objects dictionary and filed with the drawing.
#pragma once

#include "host/db/object.h"

class AcDbDatabase;

class AcDbRasterVariables : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRasterVariables);
  static constexpr Adesk::UInt16 kVersion = 1;
  // Frames hidden, shown and plotted, shown but not plotted.
  enum FrameSettings {
    kImageFrameInvalid = -1,
    kImageFrameOff = 0,
    kImageFrameAbove = 1,
    kImageFrameBelow = 2
  };
  enum ImageQuality { kImageQualityInvalid = -1, kImageQualityDraft = 0, kImageQualityHigh = 1 };

  AcDbRasterVariables() = default;

  FrameSettings imageFrame() const { return readField(frame_, kImageFrameInvalid); }
  // eInvalidInput (nothing changed) for a setting other than 0, 1 or 2.
  Acad::ErrorStatus setImageFrame(FrameSettings value);
  ImageQuality imageQuality() const { return readField(quality_, kImageQualityInvalid); }
  Acad::ErrorStatus setImageQuality(ImageQuality value);

  // Opens the drawing's raster variables (the working drawing when `db` is null), filing new
  // ones with the defaults (frame shown, high quality) when the drawing has none.
  static Acad::ErrorStatus openRasterVariables(AcDbRasterVariables*& vars, AcDb::OpenMode mode,
                                               AcDbDatabase* db = nullptr);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  FrameSettings frame_ = kImageFrameAbove;
  ImageQuality quality_ = kImageQualityHigh;
};

// The frame setting of the drawing's raster images without filing new variables: 1 (shown) for
// a drawing that has none (or no drawing).
AcDbRasterVariables::FrameSettings acdbRasterImageFrame(AcDbDatabase* db);
