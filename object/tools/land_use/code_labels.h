// Land-use code labels: a circle and the code text on the layer of YD-CODE, tied in hollow mode
// to their hatch by a text-box loop and the xdata YD-CODE, YD-CIR and YD-OWN.
#pragma once

#include "host/db/curve.h"
#include "host/db/hatch.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace object {

// What a label is made with.
struct LabelStyle {
  CString layer;        // the layer of YD-CODE
  double height = 7;    // the text height; the circle's radius is 1.1 times it
  int hollow = 0;       // 1: tie the label to the hatch
  AcDbObjectId style;   // DIMHT
};

// The label's text for a hatch: the code of its layer ("0" for none), or the first two
// characters of its YD-TXT when it has one; upper-cased.
CString labelTextOf(const AcDbEntity* hatch);

// Labels the hatch at the point, dragged into place when asked (a drag not confirmed erases the
// label, 0). In hollow mode the result of tying the label; in solid mode 0, the label kept.
int LabelLandUseHatch(AcDbObjectId hatch, const LabelStyle& style, const AcGePoint3d& point,
                      bool drag);
// Appends the circle to the hatch as a text-box loop and writes the three xdata items; the
// result of the last write tried, false when the loop could not be appended.
bool LinkLabelToHatch(AcDbObjectId circle, AcDbObjectId hatch, const CString& textHandle,
                      const CString& circleHandle);

// The middle of the horizontal chord through the mean of the curve's points every 5 units (the
// wider pair of four crossings when the first is narrower); false when it cannot be found.
bool FindLabelPoint(const AcDbCurve* curve, AcGePoint3d& point);
// A land-use hatch labelled at the label point of its first external loop; false for none.
bool AutoLabelHatch(AcDbObjectId hatch, const LabelStyle& style);

// Removes the hatch's one text-box loop: false unless it had exactly one.
bool RemoveLabelLoop(AcDbObjectId hatch);
// Takes the drawing's land-use code reactor off the hatch.
void DetachCodeReactor(AcDbObjectId hatch);
// Erases the label text and circle that a hatch's own xdata name.
void DeleteHatchLabel(AcDbObjectId hatch);

// A code text gets the height; a polyline whose first segment is an arc is scaled about its
// centre to the radius 1.1 × height; false for anything else.
bool ScaleCodeLabel(AcDbObjectId entity, double height);

}  // namespace object
