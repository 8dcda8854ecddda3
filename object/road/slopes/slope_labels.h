// Slope labels: the slope in percent, the length where asked, and an arrow pointing downhill,
// beside the line of two heights. Labels between elevation marks carry the marks' handles, the
// length, the mode and the slope (Id1 ... Id5) so that a changed mark rewrites them.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/db/text.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace object {

// Where a label stands for the line P1-P2: the angle its texts read at (P1 to P2, turned by 180
// degrees between 90 and 270) and the point `along` times h below that reading line from the
// anchor.
struct SlopePlace {
  AcGePoint3d anchor;
  double angle;
  AcGePoint3d below(double along, double h) const;
};
SlopePlace slopePlace(const AcGePoint3d& p1, const AcGePoint3d& p2, double share);

// The slope in percent between two heights over the length; 0 for a length of 0.
double slopeOf(double h1, double h2, double length);

// The texts of a label mode: 1 and 3 two texts (slope, then length), the others one; 2 and 3
// with the prefixes "L=" and "i=".
std::vector<CString> slopeTexts(int mode, double length, double slope);

int M_MakeLabelText(const AcGePoint3d& point, const CString& text, AcDbObjectId style,
                    const CString& layer, double h, double angle, ads_name made);

// One label between two marks (their handles given), anchored at 0.7 of the way to the second.
// With askSlope 1 the user may change the slope first (a cancel draws nothing).
void M_MakeSlopeLabel(const CString& layer, AcDbObjectId style, const AcGePoint3d& p1,
                      const AcGePoint3d& p2, double h1, double h2, double h, double length,
                      const CString& handle1, const CString& handle2, int askSlope, int mode);

// The label between the one mark at each point; nothing when either point has none or more.
void M_SlopeLabelByMarks(const AcGePoint3d& p1, const AcGePoint3d& p2, double length, double h,
                         AcDbObjectId style, const CString& layer, int mode);
// Labels between consecutive junctions inside the centre line more than 10 apart along it.
void M_SlopeLabelsAlongCurve(AcDbObjectId line, const AcGePoint3dArray& junctions, double h,
                             AcDbObjectId style, const CString& layer, int mode);

// The length along the curves the user picks in order between a start and an end point: 1, or
// 0 when the pick failed.
int M_GetPickedCurveLength(double& length);

// Rewrites the slope texts of the layer tied to the mark of the handle text.
void M_UpdateSlopeLabels(const CString& layer, const CString& handle);
// A label's text scaled about its arrow's point.
void M_ScaleSlopeText(AcDbText* text, double factor);
// A label's text written again with the prefixes.
void M_SetSlopePrefix(AcDbText* text, const CString& lengthPrefix, const CString& slopePrefix);

}  // namespace object
