// IMAGECLIP: an image's clip boundary deleted, or set anew by a polygon;
// IMAGEFRAME: whether the drawing's image frames show.
#include <vector>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/db/rastervariables.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ge/matrix3d.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// The picked image, open for write; null when nothing or no image was picked.
Opened<AcDbRasterImage> pickedImage() {
  // A pick that hits nothing returns null silently; an object of another class fails the typed
  // open and is reported. The caller just has to test for null.
  ads_name picked;
  ads_point at;
  if (acedEntSel(L"\nSelect image to clip: ", picked, at) != RTNORM) return nullptr;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return nullptr;
  Opened<AcDbRasterImage> image(id, AcDb::kForWrite);
  if (!image) acutPrintf(L"\nThe object picked is no image.");
  return image;
}

// The points of a polygon from the user, until Enter or Close; empty when cancelled.
std::vector<AcGePoint3d> polygonPoints() {
  // Holds at least the first point from here on, so an empty result can only mean that the user
  // cancelled.
  std::vector<AcGePoint3d> points;
  ads_point p;
  if (acedGetPoint(nullptr, L"\nSpecify first point: ", p) != RTNORM) return {};
  points.push_back(pxaToPoint(p));
  for (;;) {
    // The keywords hold for one prompt only and must be set again on each turn.
    acedInitGet(0, L"Close Undo");
    ads_point last;
    pxaFromPoint(points.back(), last);
    const int rc = acedGetPoint(last, L"\nSpecify next point or [Close/Undo]: ", p);
    if (rc == RTNONE) return points;
    if (rc == RTKWORD) {
      wchar_t kw[16];
      acedGetInput(kw, 16);
      // Close and Enter give the same points: clipTo closes the ring itself, so the first point is
      // not repeated here.
      if (rxEqualNoCase(kw, L"Close")) return points;
      // Undo is the one keyword left. The first point stays, because the next prompt draws its
      // rubber band from points.back().
      if (points.size() > 1) points.pop_back();
      continue;
    }
    // Escape throws away all the points picked so far.
    if (rc != RTNORM) return {};
    points.push_back(pxaToPoint(p));
  }
}

// The polygon in the image's pixels, clipped to from now on.
bool clipTo(AcDbRasterImage& image, const std::vector<AcGePoint3d>& points) {
  // Counts points only; three points in one line pass here and are left to setClipBoundary to
  // judge.
  if (points.size() < 3) return false;
  AcGeMatrix3d pixelToModel;
  if (image.getPixelToModelTransform(pixelToModel) != Acad::eOk) return false;
  // The picks are in drawing coordinates but the boundary is stored in pixels. For an unrotated
  // image that starts at x = 10 with pixels 0.5 units wide, a pick at x = 15 becomes pixel x = 10.
  const AcGeMatrix3d modelToPixel = pixelToModel.inverse();
  AcGePoint2dArray pixels;
  for (const AcGePoint3d& p : points) {
    const AcGePoint3d q = AcGePoint3d(p.x, p.y, 0).transformBy(modelToPixel);
    pixels.append(AcGePoint2d(q.x, q.y));
  }
  // The ring is closed by repeating its first point, so a triangle is stored as four points.
  pixels.append(pixels.first());
  // The earlier boundary is dropped first, so the new polygon replaces it and is not combined with
  // it.
  image.setClipBoundaryToWholeImage();
  return image.setClipBoundary(AcDbRasterImage::kPoly, pixels) == Acad::eOk;
}

// Polygonal is the sole type offered, so the answer is not looked at; the prompt matters only in
// that Escape ends the command there.
void newBoundary(AcDbRasterImage& image) {
  acedInitGet(0, L"Polygonal");
  wchar_t kind[32] = L"Polygonal";
  const int rc = acedGetKword(L"\nEnter clipping type [Polygonal] <Polygonal>: ", kind);
  if (rc != RTNORM && rc != RTNONE) return;
  const std::vector<AcGePoint3d> points = polygonPoints();
  // Cancelled, so the boundary the image had is left untouched.
  if (points.empty()) return;
  if (!clipTo(image, points)) {
    acutPrintf(L"\nThe boundary needs three points that are not in one line.");
    pxaFailCommand();
  }
}

}  // namespace

namespace hostcmd {

void imageClipCommand() {
  if (!pxaWorkingDatabase()) return;
  // The image stays open for write through all the prompts that follow and is closed when this
  // goes out of scope.
  Opened<AcDbRasterImage> image = pickedImage();
  if (!image) return;
  acedInitGet(0, L"Delete New");
  wchar_t option[16] = L"New";
  const int rc =
      acedGetKword(L"\nEnter image clipping option [Delete/New boundary] <New>: ", option);
  if (rc != RTNORM && rc != RTNONE) return;
  // Deleting takes two steps: the boundary goes back to the whole image, and the clip display
  // option is switched off.
  if (rxEqualNoCase(option, L"Delete")) {
    image->setClipBoundaryToWholeImage();
    image->setDisplayOpt(AcDbRasterImage::kClip, false);
    return;
  }
  newBoundary(*image.get());
}

void imageFrameCommand() {
  if (!pxaWorkingDatabase()) return;
  AcDbRasterVariables* variables = nullptr;
  if (AcDbRasterVariables::openRasterVariables(variables, AcDb::kForWrite) != Acad::eOk) return;
  // Takes over the raw pointer, so each return below closes the object.
  Opened<AcDbRasterVariables> opened(variables);
  acedInitGet(0, L"ON OFF");
  wchar_t option[16] = L"";
  // Any setting other than off counts as ON for the default shown.
  const bool shown = opened->imageFrame() != AcDbRasterVariables::kImageFrameOff;
  const int rc = acedGetKword(shown ? L"\nEnter image frame setting [ON/OFF] <ON>: "
                                    : L"\nEnter image frame setting [ON/OFF] <OFF>: ",
                              option);
  if (rc != RTNORM && rc != RTNONE) return;
  // Enter keeps the state found above, since option holds no answer then; a keyword is ON or else
  // OFF.
  const bool on = rc == RTNONE ? shown : rxEqualNoCase(option, L"ON");
  opened->setImageFrame(on ? AcDbRasterVariables::kImageFrameAbove
                           : AcDbRasterVariables::kImageFrameOff);
}

}  // namespace hostcmd
