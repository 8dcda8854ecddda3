#include "host/db/wipeout.h"

#include "host/db/filer/dxffiler.h"
#include "host/db/polyline3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbWipeout, AcDbRasterImage, 0, 0, 0, L"WIPEOUT", nullptr)

bool AcDbWipeout::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3dArray outline;
  if (getVertices(outline) != Acad::eOk || outline.length() < 3) return true;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcCmEntityColor color = traits.trueColor();
  const AcGiFillType fill = traits.fillType();
  traits.setTrueColor(
      AcCmEntityColor((kBackground >> 16) & 0xFF, (kBackground >> 8) & 0xFF, kBackground & 0xFF));
  traits.setFillType(kAcGiFillAlways);
  mode->geometry().polygon(static_cast<std::uint32_t>(outline.length() - 1), outline.asArrayPtr());
  traits.setTrueColor(color);
  traits.setFillType(fill);
  if (isSetDisplayOpt(kShow))
    mode->geometry().polyline(static_cast<std::uint32_t>(outline.length()), outline.asArrayPtr());
  return true;
}

Acad::ErrorStatus AcDbWipeout::subExplode(AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray outline;
  if (Acad::ErrorStatus es = getVertices(outline); es != Acad::eOk) return es;
  if (outline.length() > 1) outline.removeAt(outline.length() - 1);
  auto* frame = new AcDb3dPolyline(AcDb::k3dSimplePoly, outline, true);
  frame->setPropertiesFrom(this);
  entities.append(frame);
  return Acad::eOk;
}

// The raster image's groups under the wipeout's own subclass marker, as other programs read it.
Acad::ErrorStatus AcDbWipeout::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbRasterImage::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbWipeout");
  return filer->filerStatus();
}
