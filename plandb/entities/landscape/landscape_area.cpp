/*
 * Keeps a picture fitted and clipped to an entity's first outline and chooses what is drawn for
 * each kind of regeneration. The world draw decides between picture, plan and 3D view; for the
 * picture it raises imgdrawflg and leaves the drawing to the viewport draw, which lowers the flag
 * again. Extents, snaps and intersections are answered from temporary copies of the outlines, not
 * from the picture. The placement setters are disabled here, so M_SetImageClip reaches the raster
 * image through qualified base calls.
 */
#include "plandb/entities/landscape/landscape_area.h"

#include "host/db/extents.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/rastervariables.h"
#include "host/gi/draw.h"
#include "host/gi/mapper.h"
#include "host/gi/traits.h"
#include "plandb/entities/landscape/outline_loops.h"
#include "plandb/entities/landscape/picture_fit.h"
#include "plandb/entities/landscape/polyline_sampling.h"

namespace plandb {

namespace {
// Finer than kAreaSampleStep, so the clip follows arcs more closely than samples taken at that
// step.
constexpr double kClipStep = 1.0;
constexpr auto kRenderTiling = static_cast<AcGiMapper::Tiling>(4);
}  // namespace

// Works on the first outline alone; further outlines do not alter the clip. With no outline, or
// one of fewer than three vertices, the former placement and clip stay as they are.
void LandscapeArea::M_SetImageClip() {
  const AcGeVector2d natural = landscape::naturalPictureSize(imageSize());
  const auto outlines = outlineCopies();
  if (outlines.empty() || !outlines.front() || outlines.front()->numVerts() < 3) return;
  const AcDbPolyline* outline = outlines.front().get();
  AcGePoint3dArray samples;
  GetArcPlineVertex(outline, kClipStep, samples);
  AcDbExtents extents;
  if (outline->getGeomExtents(extents) != Acad::eOk) return;
  const landscape::PicturePlacement placed =
      landscape::fitPicture(extents.minPoint(), extents.maxPoint(), natural);
  // The qualified calls are needed because this class's own overrides do nothing. The orientation
  // must come before the transform is read, since the pixel-to-model transform depends on it; its
  // inverse then turns the model samples into pixel positions for the clip.
  AcDbRasterImage::setOrientation(placed.origin, placed.u, placed.v);
  AcGeMatrix3d toModel;
  if (getPixelToModelTransform(toModel) != Acad::eOk) return;
  const AcGePoint2dArray clip = landscape::pixelClip(samples, toModel.inverse());
  if (clip.length() > 0) AcDbRasterImage::setClipBoundary(kPoly, clip);
}

// A path ending in pictures\grass.jpg gives "grass.jpg" with its quotes; a definition that cannot
// be opened gives the two quotes alone.
CString LandscapeArea::M_GetImageDefName() const {
  Opened<AcDbRasterImageDef> def(imageDefId(), AcDb::kForRead);
  if (!def) return L"\"\"";
  const std::wstring path = def->sourceFileName();
  const std::size_t slash = path.find_last_of(L"\\/");
  const std::wstring name = slash == std::wstring::npos ? L"" : path.substr(slash + 1);
  return CString(L"\"") + CString(name.c_str()) + L"\"";
}

// Earlier contents of `points` are dropped, which lets M_SetImageClip use the samples as one
// complete boundary.
int LandscapeArea::GetArcPlineVertex(const AcDbPolyline* polyline, double step,
                                     AcGePoint3dArray& points) const {
  return landscape::samplePolyline(polyline, step, points, landscape::Samples::kReplace);
}

int LandscapeArea::getPlinePts(const AcDbPolyline* polyline, AcGePoint2dArray& points,
                               AcGeDoubleArray& bulges) const {
  return landscape::closedLoop(polyline, points, bulges);
}

int LandscapeArea::M_IsInnerPline(const AcDbEntity* curve, const AcDbPolyline* polyline) const {
  return landscape::startsInside(curve, polyline);
}

void LandscapeArea::M_DrawRasterImage(AcGiViewportDraw* draw) {
  if (!draw) return;
  // An entity that is not in a drawing yet has no database, so the working one supplies the raster
  // variables.
  AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
  // Must stay a named local: its destructor puts the frame setting back once drawImage has
  // returned.
  ImageFrameOverride frame(db, frameShown());
  drawImage(draw->geometry());
}

// Reports success without moving anything, so a caller carries on while the fitted placement
// stays. The two clip setters below do the same.
Adesk::Boolean LandscapeArea::setOrientation(const AcGePoint3d&, const AcGeVector3d&,
                                             const AcGeVector3d&) {
  return true;
}

Acad::ErrorStatus LandscapeArea::setClipBoundaryToWholeImage(AcGeVector2d&) { return Acad::eOk; }

Acad::ErrorStatus LandscapeArea::setClipBoundary(ClipBoundaryType, const AcGePoint2dArray&) {
  return Acad::eOk;
}

void LandscapeArea::setDisplayOpt(ImageDisplayOpt, Adesk::Boolean) {}

// Adds the read check and leaves the work to the raster image.
Adesk::UInt8* LandscapeArea::getScanLines(int firstRow, int numRows) const {
  assertReadEnabled();
  return AcDbRasterImage::getScanLines(firstRow, numRows);
}

int LandscapeArea::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  return M_DrawPxaEnt(draw, entities, 1);
}

void LandscapeArea::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  // The flag spans the whole proxy save, so plan code called from within it can tell that it is
  // being saved.
  m_saveasflg = 1;
  saveAsProxy(*this, mode, st);
  m_saveasflg = 0;
}

// Returning false asks the host to call the viewport draw; true says that the world draw has done
// everything. The flag is cleared first, so a picture request left from an earlier draw cannot
// survive an aborted or different regeneration.
bool LandscapeArea::subWorldDraw(AcGiWorldDraw* mode) {
  imgdrawflg = 0;
  if (!mode || mode->regenAbort()) return true;
  AcDbVoidPtrArray none;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
      if (imageShown()) {
        // The picture is drawn per viewport, so this only leaves the request and returns false to
        // have subViewportDraw called.
        imgdrawflg = 1;
        return false;
      }
      M_DrawPxaEnt(mode, none, 1);
      return true;
    case kAcGiHideOrShadeCommand: return false;
    // The mapper has to be in the traits before the viewport draw produces the faces it applies
    // to.
    case kAcGiShadedDisplay: setRenderMapper(mode); return false;
    case kAcGiSaveWorldDrawForProxy: M_DrawPxaEnt(mode, none, 0); return true;
    default: return true;
  }
}

void LandscapeArea::setRenderMapper(AcGiWorldDraw* mode) const {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  // Without tiling the mapper keeps its default in both directions; only the box projection is
  // set.
  if (tilesRenderMapper()) {
    mapper.setUTiling(kRenderTiling);
    mapper.setVTiling(kRenderTiling);
  }
  mode->subEntityTraits().setMapper(&mapper);
}

// Takes up the request left by subWorldDraw and lowers the flag after drawing; with the flag down
// the base class draws.
void LandscapeArea::subViewportDraw(AcGiViewportDraw* mode) {
  if (imgdrawflg == 1) {
    M_DrawRasterImage(mode);
    imgdrawflg = 0;
    return;
  }
  SiteImageEntity::subViewportDraw(mode);
}

// Without outlines the caller's extents are left untouched. Otherwise they are started afresh and
// grown by each outline that can report its own, while null outlines and those that fail are
// passed over.
Acad::ErrorStatus LandscapeArea::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  const auto outlines = outlineCopies();
  if (outlines.empty()) return Acad::eOk;
  extents = AcDbExtents();
  for (const auto& outline : outlines) {
    AcDbExtents one;
    if (outline && outline->getGeomExtents(one) == Acad::eOk) extents.addExt(one);
  }
  return Acad::eOk;
}

// Every outline adds its snap points to the same arrays. The result is eOk whatever the single
// outlines return, so one without a match does not hide the others.
Acad::ErrorStatus LandscapeArea::subGetOsnapPoints(
    AcDb::OsnapMode mode, std::intptr_t gsSelectionMark, const AcGePoint3d& pickPoint,
    const AcGePoint3d& lastPoint, const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
    AcDbIntArray& geomIds) const {
  assertReadEnabled();
  for (const auto& outline : outlineCopies())
    if (outline)
      outline->getOsnapPoints(mode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                              geomIds);
  return Acad::eOk;
}

// Intersections of all the outlines gather in `points`; an outline that fails does not stop the
// rest.
Acad::ErrorStatus LandscapeArea::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (const auto& outline : outlineCopies())
    if (outline) outline->intersectWith(other, type, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

// The same gathering, with the intersections worked out on the given plane.
Acad::ErrorStatus LandscapeArea::subIntersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                                  const AcGePlane& projPlane,
                                                  AcGePoint3dArray& points,
                                                  std::intptr_t thisGsMarker,
                                                  std::intptr_t otherGsMarker) const {
  assertReadEnabled();
  for (const auto& outline : outlineCopies())
    if (outline)
      outline->intersectWith(other, type, projPlane, points, thisGsMarker, otherGsMarker);
  return Acad::eOk;
}

ImageFrameOverride::ImageFrameOverride(AcDbDatabase* db, bool shown) : db_(db) {
  AcDbRasterVariables* vars = nullptr;
  if (AcDbRasterVariables::openRasterVariables(vars, AcDb::kForWrite, db_) != Acad::eOk) return;
  // The old setting must be read before it is overwritten, and read_ tells the destructor that
  // saved_ holds a real value.
  saved_ = vars->imageFrame();
  read_ = true;
  vars->setImageFrame(shown ? AcDbRasterVariables::kImageFrameAbove
                            : AcDbRasterVariables::kImageFrameOff);
  vars->setImageQuality(AcDbRasterVariables::kImageQualityHigh);
  // Closed at once rather than held for the object's lifetime, so the variables can be opened
  // again while the images draw and by the destructor.
  vars->close();
}

// Does nothing when the constructor could not open the variables, since saved_ would then be just
// its initial 0.
ImageFrameOverride::~ImageFrameOverride() {
  if (!read_) return;
  AcDbRasterVariables* vars = nullptr;
  if (AcDbRasterVariables::openRasterVariables(vars, AcDb::kForWrite, db_) != Acad::eOk) return;
  vars->setImageFrame(static_cast<AcDbRasterVariables::FrameSettings>(saved_));
  vars->close();
}

}  // namespace plandb
