// The raster image entity: placement, clipping, display settings, drawing and filing.
#include "host/db/rasterimage.h"

#include <algorithm>
#include <cstring>

#include "host/db/database.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/db/rastervariables.h"
#include "host/db/symboltable.h"
#include "host/gi/clipboundary.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/image.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbRasterImage, AcDbEntity, 0, 0, 0, L"IMAGE", nullptr)

namespace {
// The points of a polygon without the closing repeat of its first.
AcGePoint2dArray openPolygon(const AcGePoint2dArray& points) {
  // Works on a copy, so the caller's points stay as they are. A, B, C, A becomes A, B, C. The
  // length test keeps a lone point, which equals itself, from being removed.
  AcGePoint2dArray open = points;
  if (open.length() > 1 && open[0].isEqualTo(open[open.length() - 1])) open.removeLast();
  return open;
}

// Clamps before narrowing: 300 becomes 100, where a bare cast to eight bits would give 44.
Adesk::Int8 percentOf(int value) { return static_cast<Adesk::Int8>(std::clamp(value, 0, 100)); }
}  // namespace

// Changes only the id and the cached size here. The reactor still hangs on the former definition
// until subClose moves it.
Acad::ErrorStatus AcDbRasterImage::setImageDefId(AcDbObjectId definition) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  definition_ = definition;
  if (Opened<AcDbRasterImageDef> def(definition, AcDb::kForRead); def) {
    // A definition without a usable size leaves the last known one in place, so the size stays fit
    // to divide by.
    AcGeVector2d pixels = def->size();
    if (pixels.x > 0 && pixels.y > 0) size_ = pixels;
  }
  // Linking waits for the close because the reactor needs a database to live in and this image's
  // id as its owner; a new image may have neither yet.
  relink_ = true;
  return Acad::eOk;
}

// Outside a database the flag stays set, so an image that is closed before it is added gets its
// link at a later close.
void AcDbRasterImage::subClose() {
  if (relink_ && isDBRO()) relinkReactor(linkedDefinition_);
  AcDbEntity::subClose();
}

// Takes the old link apart, then builds the new one. The former definition comes in as an argument
// because definition_ already holds the new id by now.
void AcDbRasterImage::relinkReactor(AcDbObjectId oldDefinition) {
  // Cleared before anything can fail, so a definition that cannot be opened is not tried again at
  // each close.
  relink_ = false;
  if (!reactor_.isNull()) {
    if (Opened<AcDbRasterImageDef> old(oldDefinition, AcDb::kForWrite); old)
      old->removePersistentReactor(reactor_);
    if (Opened<AcDbObject> reactor(reactor_, AcDb::kForWrite); reactor) reactor->erase();
    reactor_.setNull();
  }
  linkedDefinition_ = definition_;
  Opened<AcDbRasterImageDef> def(definition_, AcDb::kForWrite);
  // Without a definition to attach to, the image is left with no reactor.
  if (!def) return;
  auto* reactor = new AcDbRasterImageDefReactor;
  AcDbObjectId id;
  // Once added, the reactor belongs to the database and must be closed, not deleted. If adding
  // fails it is still ours, hence the delete.
  if (database()->addAcDbObject(id, reactor) != Acad::eOk) {
    delete reactor;
    return;
  }
  reactor->setOwnerId(objectId());
  reactor->close();
  // The id is recorded on both sides only after the reactor is in the database, so neither side
  // names an object that was not added.
  def->addPersistentReactor(id);
  reactor_ = id;
}

Acad::ErrorStatus AcDbRasterImage::subErase(bool erasing) {
  if (!reactor_.isNull()) {
    // Asks for erased objects as well: when the image is brought back, with erasing false, its
    // reactor is erased at that moment and must still open.
    Opened<AcDbObject> reactor(reactor_, AcDb::kForWrite, true);
    if (reactor) reactor->erase(erasing);
  }
  return AcDbEntity::subErase(erasing);
}

Adesk::Boolean AcDbRasterImage::setOrientation(const AcGePoint3d& origin, const AcGeVector3d& u,
                                               const AcGeVector3d& v) {
  // The cross product is zero for parallel edges, such as (4,0,0) and (2,0,0). They span no area,
  // and the pixel transform would have no normal. The edges need not be perpendicular. The test
  // comes before any assignment, so a refusal leaves the old placement whole.
  if (u.isZeroLength() || v.isZeroLength() || u.crossProduct(v).isZeroLength()) return false;
  if (assertWriteEnabled() != Acad::eOk) return false;
  origin_ = origin;
  u_ = u;
  v_ = v;
  return true;
}

void AcDbRasterImage::getOrientation(AcGePoint3d& origin, AcGeVector3d& u, AcGeVector3d& v) const {
  if (assertReadEnabled() != Acad::eOk) return;
  origin = origin_;
  u = u_;
  v = v_;
}

// With cachedValue true the definition is not opened and the stored size is returned at once.
// Otherwise the stored size is the fallback when the definition does not open or has no positive
// size.
AcGeVector2d AcDbRasterImage::imageSize(bool cachedValue) const {
  if (assertReadEnabled() != Acad::eOk) return AcGeVector2d();
  if (!cachedValue) {
    if (Opened<AcDbRasterImageDef> def(definition_, AcDb::kForRead); def) {
      AcGeVector2d pixels = def->size();
      if (pixels.x > 0 && pixels.y > 0) return pixels;
    }
  }
  return size_;
}

AcGeVector2d AcDbRasterImage::scale() const {
  return assertReadEnabled() == Acad::eOk ? AcGeVector2d(u_.length(), v_.length()) : AcGeVector2d();
}

Acad::ErrorStatus AcDbRasterImage::getPixelToModelTransform(AcGeMatrix3d& pixelToModel) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  AcGeVector2d pixels = imageSize();
  // Both sizes are divisors below. Written as a negated test, it turns away NaN as well as zero
  // and negative sizes.
  if (!(pixels.x > 0 && pixels.y > 0)) return Acad::eInvalidInput;
  // Pixel (x, y) lies at origin + u x / width + v (height - y) / height.
  AcGeVector3d across = u_ / pixels.x, down = -v_ / pixels.y, normal = u_.crossProduct(v_).normal();
  // Pixel rows count downwards from the upper edge, so the transform starts at the upper-left
  // corner and steps against v. With 200 by 100 pixels, origin (0,0,0), u (20,0,0) and v (0,10,0),
  // a pixel step is 0.1 and top is (0,10,0); pixel (50,20) lands at (5,8,0).
  AcGePoint3d top = origin_ + v_;
  pixelToModel = AcGeMatrix3d::kIdentity;
  // The columns are the images of the x, y and z axes and of the pixel origin; the bottom row
  // stays as in the identity. The normal in the third column keeps the matrix invertible, which
  // drawImage relies on for clipping.
  for (int r = 0; r < 3; ++r) {
    pixelToModel(r, 0) = across[r];
    pixelToModel(r, 1) = down[r];
    pixelToModel(r, 2) = normal[r];
    pixelToModel(r, 3) = top[r];
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::setClipBoundary(ClipBoundaryType type,
                                                   const AcGePoint2dArray& points) {
  AcGePoint2dArray open = openPolygon(points);
  // A rectangle needs two distinct corners, in either order; a polygon needs three points after
  // its closing repeat is gone and must pass the clipper's own check. kInvalid is refused, so this
  // method cannot be used to remove a boundary.
  bool valid = type == kRect   ? open.length() == 2 && !open[0].isEqualTo(open[1])
               : type == kPoly ? open.length() >= 3 && acgiIsValidClipBoundary(open)
                               : false;
  if (!valid) return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  clipType_ = type;
  clip_ = open;
  // The flag is separate from the boundary: switching kClip off through setDisplayOpt shows the
  // whole picture and keeps the points for later.
  display_ |= kClip;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::setClipBoundaryToWholeImage(AcGeVector2d& size) {
  // The size is handed back even when setting the boundary then fails.
  size = imageSize();
  AcGePoint2dArray corners;
  corners.append(AcGePoint2d(0, 0));
  corners.append(AcGePoint2d(size.x, size.y));
  return setClipBoundary(kRect, corners);
}

Acad::ErrorStatus AcDbRasterImage::setClipBoundaryToWholeImage() {
  AcGeVector2d size;
  return setClipBoundaryToWholeImage(size);
}

bool AcDbRasterImage::isClipped() const {
  // Needs both a boundary and the flag, so setting kClip on an image that has no boundary does not
  // clip it.
  return assertReadEnabled() == Acad::eOk && clipType_ != kInvalid && (display_ & kClip) != 0;
}

Acad::ErrorStatus AcDbRasterImage::getVertices(AcGePoint3dArray& vertices) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  // The points are appended to what the caller already has; this index marks where this outline
  // starts, so that it closes on its own first point.
  const int first = vertices.length();
  AcGeMatrix3d toModel;
  // If the pixel transform is not available, the outline falls back to the corners of the whole
  // picture.
  if (isClipped() && getPixelToModelTransform(toModel) == Acad::eOk) {
    AcGePoint2dArray pixels = clip_;
    if (clipType_ == kRect) {
      // The two corners may be any opposite pair, so they are sorted first. Pixel y grows
      // downwards, which makes y1 the lower edge: corners (80,10) and (20,60) give (20,60),
      // (20,10), (80,10), (80,60), that is lower-left, upper-left, upper-right, lower-right.
      double x0 = std::min(clip_[0].x, clip_[1].x), x1 = std::max(clip_[0].x, clip_[1].x);
      double y0 = std::min(clip_[0].y, clip_[1].y), y1 = std::max(clip_[0].y, clip_[1].y);
      pixels = {AcGePoint2d(x0, y1), AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1)};
    }
    for (int i = 0; i < pixels.length(); ++i) {
      AcGePoint3d p(pixels[i].x, pixels[i].y, 0);
      vertices.append(p.transformBy(toModel));
    }
  } else {
    for (const AcGePoint3d& p : {origin_, origin_ + v_, origin_ + u_ + v_, origin_ + u_})
      vertices.append(p);
  }
  // Appends a copy of the point, since growing the array may move the storage that vertices[first]
  // refers to.
  if (vertices.length() > first) vertices.append(AcGePoint3d(vertices[first]));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::setBrightness(Adesk::Int8 value) {
  // Values out of range are refused here and in the two setters below, whereas reading DXF pulls
  // them into range with percentOf.
  if (value < 0 || value > 100) return Acad::eInvalidInput;
  return writeField(brightness_, value);
}
Acad::ErrorStatus AcDbRasterImage::setContrast(Adesk::Int8 value) {
  if (value < 0 || value > 100) return Acad::eInvalidInput;
  return writeField(contrast_, value);
}
Acad::ErrorStatus AcDbRasterImage::setFade(Adesk::Int8 value) {
  if (value < 0 || value > 100) return Acad::eInvalidInput;
  return writeField(fade_, value);
}

void AcDbRasterImage::setDisplayOpt(ImageDisplayOpt option, Adesk::Boolean value) {
  // There is no status to return, so a call on an image not open for write has no effect.
  if (assertWriteEnabled() != Acad::eOk) return;
  display_ = value ? (display_ | option) : (display_ & ~option);
}

Adesk::Boolean AcDbRasterImage::isSetDisplayOpt(ImageDisplayOpt option) const {
  return (readField(display_) & option) != 0;
}

Adesk::UInt8* AcDbRasterImage::getScanLines(int firstRow, int numRows) const {
  if (assertReadEnabled() != Acad::eOk) return nullptr;
  Opened<AcDbRasterImageDef> def(definition_, AcDb::kForRead);
  const std::vector<std::uint32_t>* pixels = def ? def->pixels() : nullptr;
  if (!pixels) return nullptr;
  const auto width = static_cast<std::size_t>(def->size().x);
  // The row count comes from the pixels actually held, not from the definition's size, so the copy
  // below stays inside the buffer. A width of zero gives no rows and ends in null.
  const auto height = width ? pixels->size() / width : 0;
  // The signs are tested first so that the casts keep their values, and the sum is made in size_t
  // so that it cannot overflow an int. Of 100 rows, 10 from row 90 pass and 11 are refused.
  if (firstRow < 0 || numRows <= 0 ||
      static_cast<std::size_t>(firstRow) + static_cast<std::size_t>(numRows) > height)
    return nullptr;
  const std::size_t count = width * static_cast<std::size_t>(numRows);
  // The caller gets a copy of its own that outlasts the closing of the definition. It is made with
  // new[], which is why freeScanLines uses delete[].
  auto* lines = new Adesk::UInt8[count * 4];
  std::memcpy(lines, pixels->data() + width * static_cast<std::size_t>(firstRow), count * 4);
  return lines;
}

void AcDbRasterImage::freeScanLines(Adesk::UInt8* lines) const { delete[] lines; }

std::vector<std::uint32_t> AcDbRasterImage::shownPixels(
    const std::vector<std::uint32_t>& pixels) const {
  // At neutral settings the pixels are passed on unchanged, which skips the arithmetic.
  if (brightness_ == 50 && contrast_ == 50 && fade_ == 0) return pixels;
  const double gain = contrast_ / 50.0, lift = (brightness_ - 50) * 2.55, fade = fade_ / 100.0;
  auto adjust = [&](std::uint32_t channel) {
    // Contrast stretches about mid-grey, then brightness shifts by up to 127.5 either way. Channel
    // 100 at contrast 75, brightness 60 and fade 50 goes to 86.25, then 111.75, and fading halfway
    // to white gives 183.375, stored as 183.
    double c = (static_cast<double>(channel) - 127.5) * gain + 127.5 + lift;
    // Must come before the fade: from a value within 0 to 255 the fade stays within it, and a
    // larger result would spill into the neighbouring channel when shifted.
    c = std::clamp(c, 0.0, 255.0);
    return static_cast<std::uint32_t>(c + (255.0 - c) * fade + 0.5);
  };
  std::vector<std::uint32_t> shown(pixels.size());
  std::transform(pixels.begin(), pixels.end(), shown.begin(), [&](std::uint32_t p) {
    // Alpha is carried over as it is; the three colour channels are adjusted independently.
    return (p & 0xFF000000u) | (adjust((p >> 16) & 0xFF) << 16) | (adjust((p >> 8) & 0xFF) << 8) |
           adjust(p & 0xFF);
  });
  return shown;
}

bool AcDbRasterImage::subWorldDraw(AcGiWorldDraw* mode) {
  // Returning true afterwards tells the graphics system that no separate viewport draw is needed.
  drawImage(mode->geometry());
  return true;
}

void AcDbRasterImage::drawImage(AcGiGeometry& geometry) const {
  // The frame comes before the test of kShow, so a picture that is switched off still shows its
  // outline.
  if (acdbRasterImageFrame(database()) != AcDbRasterVariables::kImageFrameOff) {
    AcGePoint3dArray frame;
    getVertices(frame);
    geometry.polyline(static_cast<std::uint32_t>(frame.length()), frame.asArrayPtr());
  }
  if (!(display_ & kShow)) return;
  Opened<AcDbRasterImageDef> def(definition_, AcDb::kForRead);
  const std::vector<std::uint32_t>* pixels = def ? def->pixels() : nullptr;
  AcGeMatrix3d toModel;
  // A missing picture or an unusable size ends the drawing with the frame alone.
  if (!pixels || getPixelToModelTransform(toModel) != Acad::eOk) return;
  std::vector<std::uint32_t> shown = shownPixels(*pixels);
  AcGiImageBGRA32 picture;
  picture.width = static_cast<std::uint32_t>(def->size().x);
  picture.height = picture.width ? static_cast<std::uint32_t>(shown.size() / picture.width) : 0;
  // The picture only borrows the adjusted pixels, so shown has to live until the image call
  // returns.
  picture.pixels = shown.data();
  AcGiClipBoundary boundary;
  bool clipped = isClipped();
  if (clipped) {
    boundary.points = clip_;
    // The clip points are in pixels while the geometry is in drawing coordinates, so the clipper
    // gets the transform from the drawing back to pixels.
    boundary.toClipSpace = toModel.inverse();
    // From here on clipped says whether the boundary was really pushed, which keeps the pop below
    // paired with a push.
    clipped = geometry.pushClipBoundary(&boundary);
  }
  // The whole picture is passed with its full edges even when clipped; the pushed boundary does
  // the cutting.
  geometry.image(picture, origin_, u_, v_);
  if (clipped) geometry.popClipBoundary();
}

Acad::ErrorStatus AcDbRasterImage::subGetGeomExtents(AcDbExtents& extents) const {
  // The extents follow the outline, so parts of the picture outside an active clip boundary do not
  // count.
  AcGePoint3dArray vertices;
  if (Acad::ErrorStatus es = getVertices(vertices); es != Acad::eOk) return es;
  extents = AcDbExtents();
  for (int i = 0; i < vertices.length(); ++i) extents.addPoint(vertices[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::subTransformBy(const AcGeMatrix3d& xform) {
  // The edges are transformed as copies and checked first: a transform that flattens the picture
  // is refused with origin and edges untouched. As vectors they take no translation; only the
  // origin moves.
  AcGeVector3d u = u_, v = v_;
  u.transformBy(xform);
  v.transformBy(xform);
  if (u.isZeroLength() || v.isZeroLength() || u.crossProduct(v).isZeroLength())
    return Acad::eDegenerateGeometry;
  origin_.transformBy(xform);
  u_ = u;
  v_ = v;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                                    AcDbIntArray&) const {
  AcGePoint3dArray vertices;
  getVertices(vertices);
  // Stops before the closing repeat, so that the first corner does not get two grips. It also
  // holds for an empty outline.
  for (int i = 0; i + 1 < vertices.length(); ++i) points.append(vertices[i]);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRasterImage::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The order and widths from here on must match dwgInFields; a changed layout needs a higher
  // kVersion, which is what readers test first.
  filer->writeUInt16(kVersion);
  filer->writeHardPointerId(definition_);
  // A copy must not claim the reactor the original owns, so it is filed as null and the copy makes
  // its own when it is closed in a database.
  filer->writeHardOwnershipId(filer->filerType() == AcDb::kCopyFiler ? AcDbObjectId::kNull
                                                                     : reactor_);
  filer->writePoint3d(origin_);
  filer->writeVector3d(u_);
  filer->writeVector3d(v_);
  filer->writeVector2d(size_);
  filer->writeUInt16(display_);
  filer->writeInt8(brightness_);
  filer->writeInt8(contrast_);
  filer->writeInt8(fade_);
  filer->writeUInt8(static_cast<Adesk::UInt8>(clipType_));
  filer->writeUInt32(static_cast<Adesk::UInt32>(clip_.length()));
  for (int i = 0; i < clip_.length(); ++i) filer->writePoint2d(clip_[i]);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterImage::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A record of a later version may hold other fields, so it is handed over to be kept as a proxy
  // instead of being read wrongly.
  if (version > kVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId definition;
  AcDbHardOwnershipId reactor;
  Adesk::UInt8 clipType = 0;
  Adesk::UInt32 count = 0;
  filer->readHardPointerId(&definition);
  filer->readHardOwnershipId(&reactor);
  filer->readPoint3d(&origin_);
  filer->readVector3d(&u_);
  filer->readVector3d(&v_);
  filer->readVector2d(&size_);
  filer->readUInt16(&display_);
  filer->readInt8(&brightness_);
  filer->readInt8(&contrast_);
  filer->readInt8(&fade_);
  filer->readUInt8(&clipType);
  filer->readUInt32(&count);
  // The type and the point count are used only once the reads up to here are known to have worked.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Checked before the cast below, so clipType_ holds only values the enum names.
  if (clipType > kPoly) return Acad::eDwgObjectImproperlyRead;
  // The object may already hold a boundary; without this the new points would be added to the old
  // ones.
  clip_.setLogicalLength(0);
  for (Adesk::UInt32 i = 0; i < count; ++i) {
    AcGePoint2d p;
    // Each point is checked, so a count larger than the record holds ends at the first failed
    // read.
    if (filer->readPoint2d(&p) != Acad::eOk) return filer->filerStatus();
    clip_.append(p);
  }
  clipType_ = static_cast<ClipBoundaryType>(clipType);
  definition_ = definition;
  reactor_ = reactor;
  // The reactor just read is attached to this definition, so a later relink knows where to remove
  // it.
  linkedDefinition_ = definition;
  // A copy makes a reactor of its own once it is in a database, and so does a file's image of a
  // definition without one (its definition was read from DXF, which files no reactor).
  relink_ = filer->filerType() == AcDb::kCopyFiler ||
            (filer->filerType() == AcDb::kFileFiler && reactor_.isNull() && !definition_.isNull());
  return Acad::eOk;
}

// DXF keeps u and v per pixel and the clip points about pixel centres (corners at -0.5).
Acad::ErrorStatus AcDbRasterImage::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  // The same size divides u and v and goes out as group 13, so that a reader can multiply back: a
  // u of 20 over 200 pixels is written as 0.1.
  const AcGeVector2d pixels = imageSize();
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbRasterImage");
  filer->writeInt32(90, 0);
  filer->writePoint3d(10, origin_);
  filer->writeVector3d(11, u_ / pixels.x);
  filer->writeVector3d(12, v_ / pixels.y);
  filer->writePoint2d(13, AcGePoint2d(pixels.x, pixels.y));
  filer->writeObjectId(340, definition_);
  filer->writeInt16(70, static_cast<Adesk::Int16>(display_));
  filer->writeInt8(280, isClipped() ? 1 : 0);
  filer->writeInt8(281, brightness_);
  filer->writeInt8(282, contrast_);
  filer->writeInt8(283, fade_);
  filer->writeObjectId(360, reactor_);
  AcGePoint2dArray corners = clip_;
  // Without a boundary the whole picture is written as a rectangle, while group 280 says that
  // clipping is off. For 200 by 100 pixels the corners go out as (-0.5,-0.5) and (199.5,99.5).
  if (clipType_ == kInvalid) {
    corners.setLogicalLength(0);
    corners.append(AcGePoint2d(0, 0));
    corners.append(AcGePoint2d(pixels.x, pixels.y));
  }
  filer->writeInt16(71, clipType_ == kPoly ? kPoly : kRect);
  // A polygon is written closed.
  const int count = corners.length() + (clipType_ == kPoly ? 1 : 0);
  filer->writeInt32(91, count);
  for (int i = 0; i < count; ++i) {
    // The index wraps round to close a polygon: with three corners the count is 4, and i = 3 gives
    // corner 0 again.
    const AcGePoint2d& p = corners[i % corners.length()];
    filer->writePoint2d(14, AcGePoint2d(p.x - 0.5, p.y - 0.5));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRasterImage::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Edges, corners and clip type are gathered in locals and applied after the loop, so the result
  // does not depend on the order of the groups.
  AcGeVector3d perPixelU = u_, perPixelV = v_;
  AcGePoint2dArray corners;
  int clipType = kInvalid;
  bool clipping = false;
  // Only a definition already read is taken: a handle of the file may name another object here.
  // One further on in the file is taken when the reader reads the image again.
  auto definitionOf = [&](const resbuf& group) {
    if (filer->lastHandleNamedNothing() && filer->readsAgainLater()) filer->deferRead();
    const AcDbObjectId id = dxfObjectIdOf(filer, group);
    // Opening it as an image definition is the test: an id of any other class, or one that does
    // not open, turns into null.
    Opened<AcDbRasterImageDef> def(id, AcDb::kForRead);
    return def ? id : AcDbObjectId::kNull;
  };
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: origin_ = acdbDxfPoint(group); break;
      case 11: perPixelU = acdbDxfVector(group); break;
      case 12: perPixelV = acdbDxfVector(group); break;
      case 13:
        // A size that is not positive is ignored and the former one kept, since the edges are
        // scaled by it below.
        if (group.resval.rpoint[0] > 0 && group.resval.rpoint[1] > 0)
          size_ = AcGeVector2d(group.resval.rpoint[0], group.resval.rpoint[1]);
        break;
      case 340: definition_ = definitionOf(group); break;
      case 70: display_ = static_cast<Adesk::UInt16>(group.resval.rint); break;
      case 280: clipping = group.resval.rint != 0; break;
      case 281: brightness_ = percentOf(group.resval.rint); break;
      case 282: contrast_ = percentOf(group.resval.rint); break;
      case 283: fade_ = percentOf(group.resval.rint); break;
      case 71: clipType = group.resval.rint; break;
      case 14:
        // Undoes the half-pixel shift of dxfOutFields, so -0.5 becomes 0 again.
        corners.append(AcGePoint2d(group.resval.rpoint[0] + 0.5, group.resval.rpoint[1] + 0.5));
        break;
      case AcDb::kDxfSubclass:
        // Applies only to an object of a derived class, when the marker names that class. The
        // marker is pushed back so that the derived reader finds it first.
        if (isA() != AcDbRasterImage::desc() && group.resval.rstring &&
            acdbNamesEqual(group.resval.rstring, isA()->name())) {
          // The derived class's groups follow: they are its to read.
          filer->pushBackItem();
          return Acad::eEndOfObject;
        }
        break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
  // The end-of-object status served only to leave the loop at the derived class's marker; to the
  // caller it is success.
  if (es == Acad::eEndOfObject) es = Acad::eOk;
  if (es != Acad::eOk) return es;
  relink_ = !definition_.isNull();  // its own reactor once it is in a database
  // Back from edges per pixel to whole edges, now that group 13 has had its chance to set the
  // size.
  u_ = perPixelU * size_.x;
  v_ = perPixelV * size_.y;
  // Drops any former boundary first, so that a file without a usable one does not leave the old
  // one in force.
  clipType_ = kInvalid;
  clip_.setLogicalLength(0);
  // Going through setClipBoundary applies the same checks as for a caller, removes the closing
  // repeat of a polygon and sets kClip.
  if (clipping && (clipType == kRect || clipType == kPoly) &&
      setClipBoundary(static_cast<ClipBoundaryType>(clipType), corners) != Acad::eOk)
    clipType_ = kInvalid;  // a boundary this host cannot use: the whole picture shows
  // Group 70 may carry the clip flag although group 280 says off; 280 decides.
  if (!clipping) display_ &= ~kClip;
  return Acad::eOk;
}
