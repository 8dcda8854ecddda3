/*
 * Changes and measures raster images given by object id, and prepares the geometry for clipping
 * and zooming. The functions open the objects they need themselves, so a caller should not hold
 * the same image open around a call that writes. An id of the wrong kind ends in a quiet return, 0
 * or false. GetCurvePolygon yields a closed outline in drawing coordinates, the form SetImageClip
 * converts to pixels, and the zoom functions index their corners in the order ImageBoundary
 * returns them.
 */
#include "vexo/furniture/images/image_tools.h"

#include <algorithm>

#include "host/db/curve.h"
#include "host/db/rasterimage.h"
#include "host/ed/command.h"
#include "host/ed/findfile.h"
#include "host/ed/ssfilter.h"
#include "host/ed/ssget.h"
#include "host/ge/matrix3d.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/registry_folders.h"
#include "vexo/furniture/images/images_commands.h"

namespace vexo {
namespace {

// In drawing units: ends no farther apart than this count as already joined.
constexpr double kClosingGap = 0.001;

// Compares the object's own class, not its ancestors, so an image of a derived class is refused.
bool isImage(const AcDbObject& object) {
  return rxEqualNoCase(object.isA()->name(), L"AcDbRasterImage");
}

bool isDefinition(const AcDbObject& object) {
  return rxEqualNoCase(object.isA()->name(), L"AcDbRasterImageDef");
}

// Takes one option only; the combined choice is handled in SetImageDisplay before this is called.
// An unknown choice falls back to show.
AcDbRasterImage::ImageDisplayOpt displayOption(int choice) {
  switch (choice) {
    case kImageShowUnaligned: return AcDbRasterImage::kShowUnAligned;
    case kImageClip: return AcDbRasterImage::kClip;
    case kImageTransparent: return AcDbRasterImage::kTransparent;
    default: return AcDbRasterImage::kShow;
  }
}

}  // namespace

void RepathImage(AcDbObjectId image, const CString& folder) {
  AcDbObjectId definitionId;
  {
    // The inner block closes the image before its definition is opened for writing.
    Opened<AcDbRasterImage> opened(image, AcDb::kForRead);
    if (!opened || !isImage(*opened.get())) return;
    definitionId = opened->imageDefId();
  }
  Opened<AcDbRasterImageDef> definition(definitionId, AcDb::kForWrite);
  if (!definition || !isDefinition(*definition.get())) return;
  const CString path = folder + M_GetFileName(definition->sourceFileName());
  wchar_t found[1024];
  // The search serves as a test that comes before any change; the path built above is what gets
  // stored, not the one found.
  if (acedFindFile(path, found) != RTNORM) return;
  definition->setSourceFileName(path);
  // Loads after the path is set, so that the picture is read from the new file.
  definition->load();
}

void SetImageDisplay(AcDbObjectId image, int choice, bool on) {
  Opened<AcDbRasterImage> opened(image, AcDb::kForWrite);
  if (!opened || !isImage(*opened.get())) return;
  if (choice == kImageShowTransparent) {
    opened->setDisplayOpt(AcDbRasterImage::kShow, on);
    opened->setDisplayOpt(AcDbRasterImage::kTransparent, on);
    return;
  }
  opened->setDisplayOpt(displayOption(choice), on);
}

void SetSelectedImagesDisplay(int choice, bool on) {
  const wchar_t* prompts[2] = {kPickImages, L""};
  ResbufChain filter(acutBuildList(RTDXF0, L"IMAGE", 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) SetImageDisplay(id, choice, on);
}

int GetImageWidth(AcDbObjectId image, double& width) {
  Opened<AcDbRasterImage> opened(image, AcDb::kForRead);
  if (!opened || !isImage(*opened.get())) return 0;
  AcGePoint3d origin;
  AcGeVector3d u, v;
  opened->getOrientation(origin, u, v);
  // The u vector spans the whole bottom edge, so its length is right for a turned image too: u =
  // (3, 4, 0) gives 5.
  width = u.length();
  return 1;
}

int GetCurvePolygon(AcDbObjectId curve, AcGePoint2dArray& polygon) {
  Opened<AcDbCurve> opened(curve, AcDb::kForRead);
  if (!opened) return 0;
  AcGePoint3dArray points;
  M_GetCurvePts(opened.get(), points);
  // An open triangle grows from 3 points to 4, and a closed one already has 4, so the test for
  // more than 3 below accepts a triangle. A plain line ends with 3 and is refused.
  if (points.length() >= 2 && points.first().distanceTo(points.last()) > kClosingGap)
    points.append(points.first());
  // Earlier contents are dropped only once the curve has opened; on the early return the caller's
  // array is unchanged.
  polygon.setLogicalLength(0);
  for (const AcGePoint3d& p : points) polygon.append(AcGePoint2d(p.x, p.y));
  return polygon.length() > 3 ? 1 : 0;
}

int SetImageClip(AcDbObjectId image, const AcGePoint2dArray& polygon) {
  Opened<AcDbRasterImage> opened(image, AcDb::kForWrite);
  if (!opened) return 0;
  AcGeMatrix3d pixelToModel;
  if (opened->getPixelToModelTransform(pixelToModel) != Acad::eOk) return 0;
  // The host gives the transform from pixels to the drawing, while the clip boundary is wanted in
  // pixels, hence the inverse.
  const AcGeMatrix3d modelToPixel = pixelToModel.inverse();
  AcGePoint2dArray pixels;
  for (const AcGePoint2d& p : polygon) {
    const AcGePoint3d q = AcGePoint3d(p.x, p.y, 0).transformBy(modelToPixel);
    pixels.append(AcGePoint2d(q.x, q.y));
  }
  // Checked before the image is touched, so too short a polygon leaves an existing clip in place.
  // After the reset below the old clip is gone, even if the host refuses the new one.
  if (pixels.length() <= 2) return 0;
  opened->setClipBoundaryToWholeImage();
  return opened->setClipBoundary(AcDbRasterImage::kPoly, pixels) == Acad::eOk ? 1 : 0;
}

bool ImageBoundary(AcDbObjectId image, AcGePoint3dArray& vertices) {
  Opened<AcDbRasterImage> opened(image, AcDb::kForRead);
  if (!opened || !isImage(*opened.get())) return false;
  AcGePoint3dArray corners;
  if (opened->getVertices(corners) != Acad::eOk || corners.length() < 4) return false;
  // The host lists lower left, upper left, upper right, lower right.
  vertices = corners;
  return true;
}

void ZoomWindowOfCorner(const AcGePoint3dArray& v, int mode, AcGePoint3d& from, AcGePoint3d& to) {
  // The window is sized by the diagonal: 100 units give a square of 15, laid inward from the
  // corner in modes 0 to 2.
  const double b = v[0].distanceTo(v[2]);
  const double c = 0.15 * b;
  switch (mode) {
    case 0: from = v[0], to = AcGePoint3d(v[0].x + c, v[0].y + c, 0); break;
    case 1: from = v[2], to = AcGePoint3d(v[2].x - c, v[2].y - c, 0); break;
    case 2: from = v[3], to = AcGePoint3d(v[3].x - c, v[3].y + c, 0); break;
    default:
      // For an 80 by 60 image at the origin b is 100, and the window runs from (80, -20) to (120,
      // 80), along the right edge and 20 past it at top and bottom.
      from = AcGePoint3d(v[0].x + 0.8 * b, v[0].y - 0.2 * b, 0);
      to = AcGePoint3d(v[1].x + 1.2 * b, v[1].y + 0.2 * b, 0);
      break;
  }
}

void ZoomImageCorner(const AcGePoint3dArray& vertices, int mode) {
  AcGePoint3d from, to;
  ZoomWindowOfCorner(vertices, mode, from, to);
  const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  plandb::SavedModes modes;
  acedCommand(RTSTR, L"_.zoom", RTSTR, L"w", RTPOINT, a, RTPOINT, b, RTNONE);
}

}  // namespace vexo
