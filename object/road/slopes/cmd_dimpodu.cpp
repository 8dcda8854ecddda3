// DimPodu: a slope label between two picked points, the heights from the design marks or typed.
#include <cmath>
#include <cwchar>

#include "host/ed/prompts.h"
#include "object/road/slopes/slope_labels.h"
#include "object/road/slopes/slopes_commands.h"
#include "object/road/slopes/slopes_memory.h"
#include "object/tools/annotations/radius_arrow.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

// The first text of a choice, and the length text that choice 3 adds.
CString firstText(int choice, double length, double slope) {
  // For length 50 and slope 1.2 the choices give "1.20%", "50.00 1.20%", "L=50.00 i=1.20%" and,
  // for 3 or any other number, "i=1.20%".
  CString text;
  switch (choice) {
    case 0: text.Format(L"%.2f%%", slope); break;
    case 1: text.Format(L"%.2f %.2f%%", length, slope); break;
    case 2: text.Format(L"L=%.2f i=%.2f%%", length, slope); break;
    default: text.Format(L"i=%.2f%%", slope); break;
  }
  return text;
}

// The first point, after any number of choices; false when the user ends.
bool askFirst(ads_point first) {
  for (;;) {
    // Keywords set by acedInitGet hold for the next input call only, so they are set again in each
    // pass.
    acedInitGet(0, L"P p");
    const int rc = acedGetPoint(nullptr, kSlopeFirstPoint, first);
    if (rc == RTNORM) return true;
    if (rc != RTKWORD) return false;
    int& choice = slopesMemory().dimPoduChoice;
    if (!M_GetInt(kSlopeLabelKind, choice, choice, 0)) return false;
  }
}

}  // namespace

void DimPodu() {
  const CString layer = M_GetLayerText(L"DM-POD", 1);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  double h = 3.5;
  M_GetTextHgt(h);
  // Built once before the loop. Without design height points the triangles stay empty and the
  // heights have to be typed.
  AcGePoint3dArray points, triangles;
  if (M_GetDimHgtPtData(points)) M_GetTrianglePts(points, triangles);
  for (;;) {
    ads_point a, b;
    if (!askFirst(a)) return;
    if (acedGetPoint(a, kSlopeSecondPoint, b) != RTNORM) return;
    // Heights are dropped here, so the length is the plan distance that a slope in percent is
    // based on.
    const AcGePoint3d p1(a[0], a[1], 0), p2(b[0], b[1], 0);
    const double length = p1.distanceTo(p2);
    if (length == 0) return;
    double h1 = 0, h2 = 0;
    if (!triangles.isEmpty()) {
      M_CalHgtByPt(triangles, p1, h1);
      M_CalHgtByPt(triangles, p2, h2);
    }
    // A height of 0 counts as not found. Both heights are then asked, with whatever was found
    // passed in as the starting value.
    if (h1 == 0 || h2 == 0) {
      if (!M_GetReal(kFirstPointHeight, h1, h1, 0) || !M_GetReal(kSecondPointHeight, h2, h2, 0))
        return;
    }
    // Heights 10 and 12 over a length of 100 give 2. A slope typed over it changes the text only;
    // the arrow still follows the two heights.
    double slope = slopeOf(h1, h2, length);
    if (!M_GetReal(kSlopeValue, slope, slope, 0)) return;
    const int choice = slopesMemory().dimPoduChoice;
    // The label is anchored halfway between the points, unlike M_MakeSlopeLabel, which uses 0.7 of
    // the way.
    const SlopePlace place = slopePlace(p1, p2, 0.5);
    ads_name made;
    if (!M_MakeLabelText(place.below(0.5, h), firstText(choice, length, slope), style, layer, h,
                         place.angle, made))
      return;
    // The length goes on the other side of the arrow: offsets 0.5, 1.0 and 2.5 times h for slope
    // text, arrow and length text.
    if (choice == 3) {
      CString second;
      second.Format(L"L=%.2f", length);
      M_MakeLabelText(place.below(2.5, h), second, style, layer, h, place.angle, made);
    }
    // Taken from the points rather than from place.angle, which may be turned by 180 degrees for
    // reading. Equal heights point from the first to the second.
    const AcGeVector3d downhill = h1 >= h2 ? p2 - p1 : p1 - p2;
    M_InsertArrowBlock(place.below(1.0, h), downhill.convert2d().angle(), layer, h, made);
  }
}

}  // namespace object
