// adjimg and adjimg3p: objects moved, scaled and turned from picked corners to their true
// coordinates; adjimg3p then clips the image to the corrected rectangle.
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "vexo/furniture/images/image_correction.h"
#include "vexo/furniture/images/image_tools.h"
#include "vexo/furniture/images/images_commands.h"

namespace vexo {
namespace {

// Fills the default argument of questions that offer no default.
const ads_point kOrigin = {0, 0, 0};

// A point from the user, with the default offered when `noDefault` is 0; false on cancel.
bool askPoint(const wchar_t* question, const ads_point defaultPoint, AcGePoint3d& point,
              int noDefault = 1) {
  ads_point answer;
  if (!M_GetPt(question, defaultPoint, answer, noDefault)) return false;
  M_ads_pt(answer, point);
  return true;
}

void toAds(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

// The host's move, scale and rotate of the correction on the selection or entity name given.
void applyCorrection(int type, const long* objects, const ImageCorrection& c) {
  // The order matters: the move brings the picked corner to its true place, and the scaling and
  // turning about that place leave it there. With from (10, 10), to (100, 200), scale 2 and 90
  // degrees, the point (15, 10) goes to (105, 200), then (110, 200), then (100, 210).
  ads_point from, to;
  toAds(c.from, from);
  toAds(c.to, to);
  acedCommand(RTSTR, L"_.move", type, objects, RTSTR, L"", RTPOINT, from, RTPOINT, to, RTNONE);
  acedCommand(RTSTR, L"_.scale", type, objects, RTSTR, L"", RTPOINT, to, RTREAL, c.scale, RTNONE);
  acedCommand(RTSTR, L"_.rotate", type, objects, RTSTR, L"", RTPOINT, to, RTREAL, c.degrees,
              RTNONE);
}

}  // namespace

// All four points are asked before the objects, and nothing changes until the selection is known
// to hold something, so a cancel at any question leaves the drawing as it was.
void adjimg() {
  AcGePoint3d p1, q1, p2, q2;
  if (!askPoint(kPickLowerLeft, kOrigin, p1) || !askPoint(kLowerLeftTrue, kOrigin, q1) ||
      !askPoint(kPickUpperRight, kOrigin, p2) || !askPoint(kUpperRightTrue, kOrigin, q2, 0))
    return;
  SelectionSetGuard selection;
  if (acedSSGet(nullptr, nullptr, nullptr, nullptr, selection.name()) != RTNORM) return;
  Adesk::Int32 count = 0;
  if (acedSSLength(selection.name(), &count) != RTNORM || count == 0) return;
  const ImageCorrection correction = TwoPointCorrection(p1, p2, q1, q2);
  plandb::SavedModes modes;
  applyCorrection(RTPICKS, selection.name(), correction);
}

// Guides the user round the image corner by corner, zooming to each one before its question. The
// boundary is read first because the zooms need it, and an entity without one ends the command
// before its display is changed.
void adjimg3p() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickImageToCorrect, picked, at) != RTNORM) return;
  AcDbObjectId image;
  AcGePoint3dArray corners;
  if (acdbGetObjectId(image, picked) != Acad::eOk || !ImageBoundary(image, corners)) return;
  SetImageDisplay(image, kImageShowTransparent, true);
  ZoomImageCorner(corners, 0);
  AcGePoint3d p1, q1, p2, q2, p3;
  if (!askPoint(kPickLowerLeft, kOrigin, p1) || !askPoint(kLowerLeftTrue, kOrigin, q1)) return;
  ZoomImageCorner(corners, 1);
  if (!askPoint(kPickUpperRight, kOrigin, p2)) return;
  CorrectionMemory& size = correctionMemory();
  // The offered corner is the true lower left plus the size kept from the last run: with (500,
  // 300) and a kept size of 50 x 40 it is (550, 340).
  const ads_point offered = {q1.x + size.dx, q1.y + size.dy, 0};
  if (!askPoint(kUpperRightTrue, offered, q2, 0)) return;
  // The variable is a reference to the shared memory, so this stores the size that the next run
  // will offer.
  size = {q2.x - q1.x, q2.y - q1.y};
  ZoomImageCorner(corners, 2);
  if (!askPoint(kPickLowerRight, kOrigin, p3)) return;
  SetImageDisplay(image, kImageShow, false);
  ZoomImageCorner(corners, 3);
  const ImageCorrection correction = ThreePointCorrection(p1, p2, p3, q1, q2);
  // The true rectangle runs from the lower left over the upper left: for (0, 0) and (50, 40) it is
  // (0, 0), (0, 40), (50, 40), (50, 0). It fits the image only after the correction has been
  // applied.
  const ads_point c1 = {q1.x, q1.y, 0}, c2 = {q1.x, q2.y, 0}, c3 = {q2.x, q2.y, 0},
                  c4 = {q2.x, q1.y, 0};
  plandb::SavedModes modes;
  applyCorrection(RTENAME, picked, correction);
  // An old boundary has to go first, because the host would otherwise ask whether to delete it and
  // take the next answer for that question.
  acedCommand(RTSTR, L"_.imageclip", RTENAME, picked, RTSTR, L"delete", RTNONE);
  acedCommand(RTSTR, L"_.imageclip", RTENAME, picked, RTSTR, L"new", RTSTR, L"P", RTPOINT, c1,
              RTPOINT, c2, RTPOINT, c3, RTPOINT, c4, RTSTR, L"c", RTNONE);
}

}  // namespace vexo
