/*
 * Draws, explodes and files masks, and keeps the drawing-wide setting for showing their frames.
 * setOutline turns world points into a square image frame and a clip boundary in pixel
 * coordinates. Drawing and exploding both start from the vertices the raster image base gives
 * back, a closed ring whose last point repeats the first. The frame setting lives in a one-group
 * record in the named objects dictionary, which subWorldDraw consults each time it draws a mask
 * whose own show option is on.
 */
#include "host/db/wipeout.h"

#include <algorithm>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/opened.h"
#include "host/db/polyline3d.h"
#include "host/db/xrecord.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbWipeout, AcDbRasterImage, 0, 0, 0, L"WIPEOUT", nullptr)

namespace {

// The setting's record in the named objects dictionary: group 70, 1 shown, 0 not.
constexpr const wchar_t* kFramesKey = L"WIPEOUT_FRAMES";

}  // namespace

// Any failure on the way, from a missing entry to an unreadable record, counts as shown; only a
// leading group 70 with value 0 hides the frames.
bool acdbWipeoutFramesShown(AcDbDatabase* db) {
  if (!db) return true;
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
  AcDbObjectId id;
  if (!named || named->getAt(kFramesKey, id) != Acad::eOk) return true;
  Opened<AcDbXrecord> record(id, AcDb::kForRead);
  resbuf* chain = nullptr;
  if (!record || record->rbChain(chain) != Acad::eOk || !chain) return true;
  const bool shown = chain->restype != 70 || chain->resval.rint != 0;
  // The chain is this function's to release, so the answer is worked out before this line.
  acutRelRb(chain);
  return shown;
}

Acad::ErrorStatus acdbSetWipeoutFramesShown(AcDbDatabase* db, bool shown) {
  if (!db) return Acad::eNoDatabase;
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (!named) return named.status();
  // Zero initialisation leaves rbnext null, which makes this local value a complete chain of one
  // group.
  resbuf value{};
  value.restype = 70;
  value.resval.rint = shown ? 1 : 0;
  AcDbObjectId id;
  // An existing record is rewritten in place, so its object id stays the same.
  if (named->getAt(kFramesKey, id) == Acad::eOk) {
    Opened<AcDbXrecord> record(id, AcDb::kForWrite);
    if (!record) return record.status();
    return record->setFromRbChain(value);
  }
  auto* record = new AcDbXrecord;
  record->setFromRbChain(value);
  // A record that was not filed still belongs here and is deleted; a filed one is only closed.
  if (Acad::ErrorStatus es = named->setAt(kFramesKey, record, id); es != Acad::eOk) {
    delete record;
    return es;
  }
  record->close();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbWipeout::setOutline(const AcGePoint2dArray& outline) {
  if (outline.length() < 3) return Acad::eInvalidInput;
  AcGePoint2d low = outline[0], high = outline[0];
  for (const AcGePoint2d& p : outline) {
    low.set(std::min(low.x, p.x), std::min(low.y, p.y));
    high.set(std::max(high.x, p.x), std::max(high.y, p.y));
  }
  // For a box from (0,0) to (4,2) the side is 4 and the origin (0,-2), so the square's top edge
  // lies at y = 2, on the box's top edge.
  const double side = std::max(high.x - low.x, high.y - low.y);
  // Negated so that a NaN side is refused along with zero.
  if (!(side > 0)) return Acad::eInvalidInput;
  // Must precede the transform below, which is derived from this orientation.
  if (!setOrientation({low.x, high.y - side, 0}, {side, 0, 0}, {0, side, 0}))
    return Acad::eInvalidInput;
  AcGeMatrix3d toModel;
  if (Acad::ErrorStatus es = getPixelToModelTransform(toModel); es != Acad::eOk) return es;
  const AcGeMatrix3d toPixels = toModel.inverse();
  AcGePoint2dArray pixels;
  for (const AcGePoint2d& p : outline) {
    const AcGePoint3d q = AcGePoint3d(p.x, p.y, 0).transformBy(toPixels);
    pixels.append(AcGePoint2d(q.x, q.y));
  }
  if (Acad::ErrorStatus es = setClipBoundary(kPoly, pixels); es != Acad::eOk) return es;
  setDisplayOpt(kShow, true);
  return Acad::eOk;
}

bool AcDbWipeout::subWorldDraw(AcGiWorldDraw* mode) {
  AcGePoint3dArray outline;
  if (getVertices(outline) != Acad::eOk || outline.length() < 3) return true;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  // Colour and fill are saved because the mask changes both, and the frame must be drawn with the
  // entity's own.
  const AcCmEntityColor color = traits.trueColor();
  const AcGiFillType fill = traits.fillType();
  traits.setTrueColor(
      AcCmEntityColor((kBackground >> 16) & 0xFF, (kBackground >> 8) & 0xFF, kBackground & 0xFF));
  traits.setFillType(kAcGiFillAlways);
  // The polygon closes itself, so the repeated last point is left out: a four-cornered mask has
  // five vertices and passes 4. The polyline below needs all five to close.
  mode->geometry().polygon(static_cast<std::uint32_t>(outline.length() - 1), outline.asArrayPtr());
  traits.setTrueColor(color);
  traits.setFillType(fill);
  // Drawn after the fill, which would otherwise cover the inner half of the line.
  if (isSetDisplayOpt(kShow) && acdbWipeoutFramesShown(database()))
    mode->geometry().polyline(static_cast<std::uint32_t>(outline.length()), outline.asArrayPtr());
  return true;
}

Acad::ErrorStatus AcDbWipeout::subExplode(AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray outline;
  if (Acad::ErrorStatus es = getVertices(outline); es != Acad::eOk) return es;
  // The polyline is created closed, so keeping the repeated point would add a zero-length segment.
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
