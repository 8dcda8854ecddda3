/*
 * Stores the clip of a block reference, files it to DWG and DXF, and turns it into a boundary in
 * block coordinates. setDefinition checks and stores the plane, outline and distances, while the
 * inverse block transform is set separately. clipBoundary combines that transform with
 * getClipSpaceToWCS to map block points into the clip plane. DXF input goes through setDefinition,
 * but DWG input fills the members directly, so clipBoundary checks the outline again.
 * acdbOpenSpatialFilter finds the filter through the reference's extension dictionary.
 */
#include "host/db/spatialfilter.h"

#include <cmath>
#include <cwchar>
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/opened.h"
#include "host/gi/clipboundary.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbSpatialFilter, AcDbFilter, 0, 0, 0, L"SPATIAL_FILTER", nullptr)

namespace {
// dwgInFields refuses a higher number with eMakeMeProxy, so raise it whenever the filed layout
// changes.
constexpr Adesk::UInt16 kFilingVersion = 1;
// Most boundary points a damaged file may claim.
constexpr int kMostPoints = 1 << 20;

// An empty list passes; having too few points is left to acgiIsValidClipBoundary.
bool allFinite(const AcGePoint2dArray& points) {
  for (const AcGePoint2d& p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}
}  // namespace

Acad::ErrorStatus AcDbSpatialFilter::setDefinition(const AcGePoint2dArray& points,
                                                   const AcGeVector3d& normal, double elevation,
                                                   double frontClip, double backClip,
                                                   bool enabled) {
  // Tested before assertWriteEnabled and before any member changes, so a refused definition leaves
  // the former clip whole.
  if (!allFinite(points) || !acgiIsValidClipBoundary(points) || normal.isZeroLength())
    return Acad::eInvalidInput;
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  points_ = points;
  // Kept at unit length, so (0, 0, 2) is stored as (0, 0, 1) and the elevation is a true distance
  // along it.
  normal_ = normal.normal();
  elevation_ = elevation;
  front_ = frontClip;
  back_ = backClip;
  // A huge distance means that side is not clipped: 5.0 turns it on, while the default 1e300
  // leaves it off. Infinity and NaN also fail the comparison and count as off.
  frontOn_ = std::fabs(frontClip) < 1e299;
  backOn_ = std::fabs(backClip) < 1e299;
  enabled_ = enabled;
  return Acad::eOk;
}

// The on flags are not handed out: a new filter gives 1e300 and -1e300, which setDefinition would
// again take as off.
Acad::ErrorStatus AcDbSpatialFilter::getDefinition(AcGePoint2dArray& points, AcGeVector3d& normal,
                                                   double& elevation, double& frontClip,
                                                   double& backClip, bool& enabled) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  points = points_;
  normal = normal_;
  elevation = elevation_;
  frontClip = front_;
  backClip = back_;
  enabled = enabled_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpatialFilter::getOriginalInverseBlockXform(AcGeMatrix3d& xform) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  xform = inverseBlock_;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpatialFilter::setOriginalInverseBlockXform(const AcGeMatrix3d& xform) {
  return writeField(inverseBlock_, xform);
}

Acad::ErrorStatus AcDbSpatialFilter::getClipSpaceToWCS(AcGeMatrix3d& xform) const {
  if (Acad::ErrorStatus es = assertReadEnabled(); es != Acad::eOk) return es;
  xform.setToPlaneToWorld(normal_);
  // The right-hand factor acts first, so a point is lifted along the plane's own z and then turned
  // into the world. With normal (1, 0, 0) and elevation 5, the clip origin lands at (5, 0, 0).
  xform = xform * AcGeMatrix3d::translation(AcGeVector3d(0, 0, elevation_));
  return Acad::eOk;
}

// Block coordinates go to the world of the moment the clip was set, then into its plane.
bool AcDbSpatialFilter::clipBoundary(AcGiClipBoundary& boundary) const {
  AcGeMatrix3d clipToWorld;
  if (getClipSpaceToWCS(clipToWorld) != Acad::eOk || !enabled_) return false;
  boundary.points = points_;
  // Read from the right: undoing the inverse gives the block transform of that time, then the
  // world point goes into the clip plane. For a block then inserted at (10, 0, 0), with a Z normal
  // and elevation 5, block point (1, 2, 0) becomes (11, 2, 0) and then (11, 2, -5).
  boundary.toClipSpace = clipToWorld.inverse() * inverseBlock_.inverse();
  // The outline may come from dwgInFields, which doesn't validate it. The boundary is already
  // filled here even if the result is false, so callers must go by the result.
  return acgiIsValidClipBoundary(points_);
}

Acad::ErrorStatus AcDbSpatialFilter::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbFilter::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kFilingVersion);
  filer->writeUInt32(static_cast<Adesk::UInt32>(points_.length()));
  for (const AcGePoint2d& p : points_) filer->writePoint2d(p);
  filer->writeVector3d(normal_);
  // The values carry no tags, so the order here and in the two lines around it must match
  // dwgInFields exactly. Both distances are written even when off.
  for (double d : {elevation_, front_, back_}) filer->writeDouble(d);
  for (bool b : {enabled_, frontOn_, backOn_}) filer->writeBool(b);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->writeDouble(inverseBlock_(r, c));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpatialFilter::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbFilter::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kFilingVersion) return Acad::eMakeMeProxy;
  Adesk::UInt32 count = 0;
  if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
  // Bounds the count before the loop, so a damaged one can't make the array grow without limit.
  if (count > kMostPoints) return Acad::eInvalidInput;
  // append adds to what is there, so points from an earlier definition must go first.
  points_.setLogicalLength(0);
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    filer->readPoint2d(&p);
    points_.append(p);
  }
  filer->readVector3d(&normal_);
  for (double* d : {&elevation_, &front_, &back_}) filer->readDouble(d);
  for (bool* b : {&enabled_, &frontOn_, &backOn_}) filer->readBool(b);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) filer->readDouble(&inverseBlock_(r, c));
  return filer->filerStatus();
}

// After the points: 210 normal, 11 origin, 71 shown, 72 and 40 front, 73 and 41 back, then
// twelve 40 groups of the inverse block transform and twelve of the clip transform (3 rows).
Acad::ErrorStatus AcDbSpatialFilter::dxfInFields(AcDbDxfFiler* filer) {
  // setDefinition asserts write access itself, but only when its input is valid and before the
  // transform is assigned below; asking here also refuses early, before groups are consumed.
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  AcGePoint2dArray points;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  AcGePoint3d origin;
  double matrices[24] = {};
  int matrixValues = 0;
  bool front = false, back = false, enabled = true;
  double frontDistance = 1e300, backDistance = -1e300;
  Acad::ErrorStatus es = acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10:
        // Points past the limit are dropped and reading goes on.
        if (points.length() < kMostPoints)
          points.append(AcGePoint2d(group.resval.rpoint[0], group.resval.rpoint[1]));
        break;
      case 210: normal = acdbDxfVector(group); break;
      case 11: origin = acdbDxfPoint(group); break;
      case 71: enabled = group.resval.rint != 0; break;
      case 72: front = group.resval.rint != 0; break;
      case 73: back = group.resval.rint != 0; break;
      case 41: backDistance = group.resval.rreal; break;
      case 40:
        // Group 40 has two uses, told apart by order: with 72 on, the first one is the front
        // distance and the next go to the matrices; with 72 off, the first is already matrix value
        // 0. So 72 must come before it. Values past the 24th are ignored.
        if (front && frontDistance == 1e300 && matrixValues == 0)
          frontDistance = group.resval.rreal;
        else if (matrixValues < 24)
          matrices[matrixValues++] = group.resval.rreal;
        break;
      default: break;
    }
    return Acad::eOk;
  });
  if (es != Acad::eOk) return es;
  // setDefinition refuses a zero normal, so a file holding one gets the Z axis instead.
  if (normal.isZeroLength()) normal = AcGeVector3d::kZAxis;
  if (Acad::ErrorStatus defined =
          setDefinition(points, normal, origin.z, front ? frontDistance : 1e300,
                        back ? backDistance : -1e300, enabled);
      defined != Acad::eOk)
    return defined;
  AcGeMatrix3d inverse;
  // With fewer than 12 values the transform keeps its default. The values come row by row, so row
  // 1, column 3, the y shift, is value 7. The last 12 are read but not used, since
  // getClipSpaceToWCS derives that transform from normal and elevation.
  if (matrixValues >= 12)
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) inverse(r, c) = matrices[r * 4 + c];
  inverseBlock_ = inverse;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSpatialFilter::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbFilter");
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbSpatialFilter");
  filer->writeInt16(70, static_cast<Adesk::Int16>(points_.length()));
  for (const AcGePoint2d& p : points_) filer->writePoint2d(10, p);
  filer->writeVector3d(210, normal_);
  filer->writePoint3d(11, AcGePoint3d(0, 0, elevation_));
  filer->writeInt16(71, enabled_ ? 1 : 0);
  filer->writeInt16(72, frontOn_ ? 1 : 0);
  // Written just when 72 is 1, because the reader would otherwise take this 40 as the first matrix
  // value.
  if (frontOn_) filer->writeDouble(40, front_);
  filer->writeInt16(73, backOn_ ? 1 : 0);
  if (backOn_) filer->writeDouble(41, back_);
  AcGeMatrix3d clip;
  getClipSpaceToWCS(clip);
  // The inverse block transform must come first, as the reader keeps the first 12 values. The cast
  // gives both pointers one type, which the braced list needs.
  for (const AcGeMatrix3d* m : {&inverseBlock_, static_cast<const AcGeMatrix3d*>(&clip)})
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) filer->writeDouble(40, (*m)(r, c));
  return filer->filerStatus();
}

namespace {
int gXclipFrame = 0;
}  // namespace

int acdbXclipFrame() { return gXclipFrame; }
void acdbSetXclipFrame(int frame) { gXclipFrame = frame; }

// Takes the first entry that opens as a spatial filter, and the caller must close it. The enabled
// flag is not looked at here; clipBoundary returns false for a filter that is off.
AcDbSpatialFilter* acdbOpenSpatialFilter(const AcDbBlockReference* reference) {
  if (!reference || reference->extensionDictionary().isNull()) return nullptr;
  Opened<AcDbDictionary> extension(reference->extensionDictionary(), AcDb::kForRead);
  AcDbObjectId filtersId;
  if (!extension || extension->getAt(L"ACAD_FILTER", filtersId) != Acad::eOk) return nullptr;
  extension.close();
  Opened<AcDbDictionary> filters(filtersId, AcDb::kForRead);
  if (!filters) return nullptr;
  std::unique_ptr<AcDbDictionaryIterator> it(filters->newIterator());
  for (; !it->done(); it->next()) {
    AcDbSpatialFilter* filter = nullptr;
    // Entries of another class fail this typed open and are passed over.
    if (acdbOpenObject(filter, it->objectId(), AcDb::kForRead) == Acad::eOk) return filter;
  }
  return nullptr;
}
