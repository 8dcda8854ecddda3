// ChgElev, DrawDgx, DrawSJDGX and GroupDgx: contours given elevations, drawn point by point,
// interpolated and numbered along a fence.
#include <cmath>
#include <cwctype>

#include "host/ed/prompts.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "text/common/entity_picks.h"
#include "text/common/sel_set.h"
#include "text/module_state.h"
#include "text/terrain/contours/contours_commands.h"
#include "text/terrain/contours/contours_memory.h"
#include "text/terrain/contours/curve_elevation.h"
#include "text/terrain/contours/middle_contour.h"

namespace text {
namespace {

// The type is whatever integer was entered; any value but 0 means DX-SDGX.
CString contourLayer(int type) { return M_GetLayerText(type != 0 ? L"DX-SDGX" : L"DX-DGX", 1); }

// Reads the keyword of the latest input call, so it has to run before the next prompt. Upper case
// makes "d" and "D" equal, and an empty keyword gives the null character, which matches no letter.
wchar_t keywordLetter() {
  wchar_t keyword[64] = {};
  acedGetInput(keyword);
  return static_cast<wchar_t>(std::towupper(keyword[0]));
}

// Selections of curves given elevations, the next one an interval higher, until the selection is
// cancelled or empty; a cancelled elevation changes nothing.
void elevationLoop(const wchar_t* prompt, const CString& layer, double& elevation, double interval) {
  for (;;) {
    AcDbObjectIdArray ids;
    if (selectIds(prompt, nullptr, ids) != RTNORM || ids.isEmpty()) return;
    double z = elevation;
    // A cancelled elevation leads back to the selection with the same default still on offer.
    if (!M_GetReal(kElevation, elevation, z, 0)) continue;
    for (AcDbObjectId id : ids) SetCurveElevation(id, layer, z);
    // The caller's variable moves on from the value entered, not from the default: with an
    // interval of 5, entering 12 offers 17 next.
    elevation = z + interval;
  }
}

// DrawDgx stops only at kEnd and asks for a new first point after kNoSpline, while DrawSJDGX stops
// at both.
enum class ContourDrawn { kContour, kNoSpline, kEnd };

// A contour through the first point and those picked after it, given the elevation asked. kEnd
// when the command ends there (the contour of a cancelled elevation is deleted).
ContourDrawn drawContour(const CString& layer, const AcGePoint3d& first, double& elevation,
                  double interval) {
  ads_point picked;
  if (acedGetPoint(nullptr, kNextContourPoint, picked) != RTNORM) return ContourDrawn::kEnd;
  AcGePoint3dArray fit;
  fit.append(first);
  AcGePoint3d second;
  M_ads_pt(picked, second);
  fit.append(second);
  // The spline is in the drawing from its second point on, so each way out below has to give it an
  // elevation or delete it.
  const AcDbObjectId spline = appendContourSpline(layer, fit);
  if (spline.isNull()) return ContourDrawn::kNoSpline;
  // The count is the index of the next fit point; 0 and 1 are already taken by the first two.
  for (int count = 2;; ++count) {
    // Keywords hold for one input call only, so they are set again before each point.
    acedInitGet(0, L"C c");
    const int rc = acedGetPoint(nullptr, kNextContourPointOrClose, picked);
    if (rc == RTNORM) {
      AcGePoint3d next;
      M_ads_pt(picked, next);
      SetSplineFitPoint(spline, count, next);
      continue;
    }
    // Closing adds the first point once more as the last fit point: after four points, 0 to 3, it
    // goes in at index 4. Enter or a cancel leaves the curve open, and the elevation is asked in
    // either case.
    if (rc == RTKWORD && keywordLetter() == L'C') SetSplineFitPoint(spline, count, first);
    break;
  }
  double z = elevation;
  if (!M_GetReal(kContourElevation, elevation, z, 0)) {
    M_DelEnt(spline, L"");
    return ContourDrawn::kEnd;
  }
  SetSplineElevation(spline, z);
  elevation = z + interval;
  return ContourDrawn::kContour;
}

// The fence's curves by their distance from the fence start, nearest first (a stable selection
// sort).
void sortByDistance(AcGeDoubleArray& distances, AcGeIntArray& indices) {
  for (int i = 0; i < distances.length(); ++i) {
    int smallest = i;
    for (int j = i + 1; j < distances.length(); ++j)
      if (distances[j] < distances[smallest]) smallest = j;
    std::swap(distances[i], distances[smallest]);
    // The index has to move with its distance, since it leads back to the curve. Distances 7, 3, 5
    // with indices 0, 1, 2 end as 3, 5, 7 with 1, 2, 0.
    std::swap(indices[i], indices[smallest]);
  }
}

}  // namespace

void ChgElev() {
  ContoursMemory& memory = remembered<ContoursMemory>();
  double interval = 5.0;
  CString prompt;
  prompt.Format(L"%s<%.2f>:", kIntervalOrType, interval);
  // Only a number or Enter leaves the loop for the selection, Enter keeping 5.00. T sets the
  // remembered type and asks for the interval again.
  for (;;) {
    acedInitGet(0, L"T t");
    double value = 0;
    const int rc = acedGetReal(prompt.GetString(), &value);
    if (rc == RTNORM) interval = value;
    if (rc == RTNORM || rc == RTNONE) break;
    if (rc != RTKWORD) return;
    int type = memory.chgElevType;
    if (!M_GetInt(kContourType, memory.chgElevType, type, 0)) return;
    memory.chgElevType = type;
  }
  // Elevation and interval start afresh with each run; only the type is remembered.
  double elevation = 0.0;
  elevationLoop(kSelectContours, contourLayer(memory.chgElevType), elevation, interval);
}

void DrawDgx() {
  ContoursMemory& memory = remembered<ContoursMemory>();
  CString prompt;
  prompt.Format(L"%s<%.2f>:", kIntervalOrBetween, memory.drawInterval);
  acedInitGet(0, L"D d T t");
  double value = 0;
  const int rc = acedGetReal(prompt.GetString(), &value);
  if (rc == RTNORM) memory.drawInterval = value;
  if (rc == RTKWORD) {
    if (keywordLetter() == L'D') {
      // Pairs are picked until one pick fails, and then the command ends without drawing point by
      // point.
      while (PickAdjacentContours()) {
      }
      return;
    }
    // After the type the command goes straight on to drawing with the remembered interval, which
    // is not asked again.
    int type = memory.drawType;
    if (!M_GetInt(kContourType, memory.drawType, type, 0)) return;
    memory.drawType = type;
  } else if (rc != RTNORM && rc != RTNONE) {
    return;
  }
  const CString layer = contourLayer(memory.drawType);
  for (;;) {
    ads_point picked;
    if (acedGetPoint(nullptr, kFirstContourPoint, picked) != RTNORM) return;
    AcGePoint3d first;
    M_ads_pt(picked, first);
    // The remembered elevation is passed by reference, so each finished contour raises the default
    // for the next one, in later runs too.
    if (drawContour(layer, first, memory.drawElevation, memory.drawInterval) == ContourDrawn::kEnd) return;
  }
}

void DrawSJDGX() {
  ContoursMemory& memory = remembered<ContoursMemory>();
  const CString layer = contourLayer(1);
  for (;;) {
    acedInitGet(0, L"O o D d");
    ads_point picked;
    const int rc = acedGetPoint(nullptr, kDesignFirstPoint, picked);
    if (rc == RTKWORD) {
      if (keywordLetter() == L'O')
        return elevationLoop(kSelectCurvesToConvert, layer, memory.designElevation,
                             memory.designInterval);
      // O has returned above, so the keyword left is D. A cancelled interval ends the command and
      // keeps the old one.
      double interval = memory.designInterval;
      if (!M_GetReal(kContourInterval, memory.designInterval, interval, 0)) return;
      memory.designInterval = interval;
      continue;
    }
    if (rc != RTNORM) return;
    AcGePoint3d first;
    M_ads_pt(picked, first);
    if (drawContour(layer, first, memory.designElevation, memory.designInterval) != ContourDrawn::kContour)
      return;
  }
}

void GroupDgx() {
  ContoursMemory& memory = remembered<ContoursMemory>();
  ads_point start;
  for (;;) {
    acedInitGet(0, L"T t");
    const int rc = acedGetPoint(nullptr, kFenceStartOrType, start);
    if (rc == RTNORM) break;
    if (rc != RTKWORD) return;
    int type = memory.groupType;
    if (!M_GetInt(kGroupType, memory.groupType, type, 0)) return;
    memory.groupType = type;
  }
  const CString layer = contourLayer(memory.groupType);
  ads_point end;
  if (acedGetPoint(start, kEndPoint, end) != RTNORM) return;
  double interval = memory.groupInterval;
  if (!M_GetReal(kGroupInterval, memory.groupInterval, interval, 0)) return;
  memory.groupInterval = interval;
  const ResbufChain fence(acutBuildList(RTPOINT, start, RTPOINT, end, 0));
  const ResbufChain filter(acutBuildList(-4, L"<OR", RTDXF0, L"line", RTDXF0, L"arc", RTDXF0,
                                         L"circle", RTDXF0, L"POLYLINE", RTDXF0, L"SPLINE", RTDXF0,
                                         L"ELLIPSE", RTDXF0, L"LWPOLYLINE", -4, L"OR>", 0));
  CSelSet crossed;
  if (crossed.Select(L"F", fence.get(), nullptr, filter.get()) != RTNORM) return;
  const AcDbObjectIdArray ids = crossed.ids();
  AcGePoint3d from, to;
  M_ads_pt(start, from);
  M_ads_pt(end, to);
  AcGeDoubleArray distances;
  AcGeIntArray indices;
  // The loop index is handed over so that, after sorting, indices still point into ids. Only
  // curves listed there are numbered.
  for (int i = 0; i < ids.length(); ++i) FenceHitDistance(ids[i], from, to, i, distances, indices);
  if (indices.isEmpty()) return;
  sortByDistance(distances, indices);
  double startZ = 0;
  // The curve nearest to the fence start offers its own elevation as the default for the first
  // contour.
  CurveStartElevation(ids[indices[0]], startZ);
  double first = startZ;
  int direction = memory.groupDirection;
  if (!M_GetReal(kStartContourElevation, startZ, first, 0) ||
      !M_GetInt(kUpOrDown, memory.groupDirection, direction, 0))
    return;
  memory.groupDirection = direction;
  // The direction alone decides the sign, whatever sign the interval was entered with: from 10
  // with -5, direction 0 gives 10, 15, 20 and any other value 10, 5, 0.
  const double step = direction == 0 ? std::fabs(interval) : -std::fabs(interval);
  for (int k = 0; k < indices.length(); ++k)
    SetCurveElevation(ids[indices[k]], layer, first + k * step);
}

}  // namespace text
