// AcDbWipeout: a mask that hides what is drawn below it: a raster image without a picture
// whose clip boundary (in its pixel coordinates, the frame being one pixel) is filled with the
// background colour and outlined by its frame.
#pragma once

#include "host/db/rasterimage.h"

class AcDbDatabase;

class AcDbWipeout : public AcDbRasterImage {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbWipeout);
  AcDbWipeout() = default;

  // The background colour that masks fill with in pictures (white paper).
  static constexpr std::uint32_t kBackground = 0xFFFFFF;

  // Masks the closed outline (world points, z dropped): the frame becomes a square of the
  // larger side of the outline's box, its top edge on the box's top edge; the outline, in
  // pixel coordinates, the polygon clip boundary; "show" on. eInvalidInput for fewer than three
  // points or an outline without extent (nothing changed).
  Acad::ErrorStatus setOutline(const AcGePoint2dArray& outline);

  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  // The filled outline, then its frame while "show" is on.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Whole masks: the outline and frame as a polygon and a polyline.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
};

// Whether the drawing's masks draw their frames (WIPEOUT Frames ON or OFF). Kept with the
// drawing, in its named objects dictionary; on for a drawing that never set it (or none).
bool acdbWipeoutFramesShown(AcDbDatabase* db);
Acad::ErrorStatus acdbSetWipeoutFramesShown(AcDbDatabase* db, bool shown);
