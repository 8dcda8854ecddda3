// AcDbWipeout: a mask that hides what is drawn below it: a raster image without a picture
// whose clip boundary (in its pixel coordinates, the frame being one pixel) is filled with the
// background colour and outlined by its frame.
#pragma once

#include "host/db/rasterimage.h"

class AcDbWipeout : public AcDbRasterImage {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbWipeout);
  AcDbWipeout() = default;

  // The background colour that masks fill with in pictures (white paper).
  static constexpr std::uint32_t kBackground = 0xFFFFFF;

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The filled outline, then its frame while "show" is on.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Whole masks: the outline and frame as a polygon and a polyline.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
};
