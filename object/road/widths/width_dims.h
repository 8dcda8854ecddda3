// Width dimensions across a road centre line, and the dispatcher that turns a road and a point
// into width dimensions or a section symbol.
#pragma once

#include "host/base/cstring.h"
#include "host/db/curve.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

namespace object {

// What M_DimRoadAtPoint makes.
enum RoadDimMode {
  kRedLineWidth = 0,
  kLaneWidths = 1,
  kAllWidths = 2,
  kSymbolByHand = 3,
  kSymbolAutomatic = 4,
};

// The arrow block of the width dimensions in the library "system".
inline constexpr const wchar_t* kWidthArrow = L"尺寸线";

// Dimensions of the road's strips across the foot, the first strips on the side at angle + 90
// degrees: the red-line width; the sidewalks and the kerb-to-kerb width; every strip. 1 when the
// road's parameter text gave strips, else 0.
int M_DimRoadRedWidth(const AcDbCurve* road, const CString& layer, const CString& arrow,
                      const AcGePoint3d& foot, double angle, int decimals, double h);
int M_DimRoadLaneWidths(const AcDbCurve* road, const CString& layer, const CString& arrow,
                        const AcGePoint3d& foot, double angle, int decimals, double h);
int M_DimRoadAllWidths(const AcDbCurve* road, const CString& layer, const CString& arrow,
                       const AcGePoint3d& foot, double angle, int decimals, double h);

// One width dimension, text height 0.8h; nothing when the points coincide. Always 1.
int M_MakeWidthDim(const CString& layer, const CString& arrow, const AcGePoint3d& p1,
                   const AcGePoint3d& p2, int decimals, double h);

// A road with positive RD-HXK and RD-CDK gets, at its foot from the point, the dimensions or
// section symbol of the mode; any other entity nothing.
void M_DimRoadAtPoint(const CString& layer, AcDbObjectId road, const AcGePoint3d& point,
                      int decimals, int mode);

// Where M_DimRoadStretches puts its items: the distances along the road at a share of every
// stretch between crossings (and the road's end) longer than 120. The distances need no order.
std::vector<double> stretchPlaces(std::vector<double> distances, double length, int mode);

// M_DimRoadAtPoint in every stretch of the road between the crossing points. 0 for no curve.
int M_DimRoadStretches(const CString& layer, AcDbObjectId road, const AcGePoint3dArray& crossings,
                       int decimals, int mode);

// The crossing points of every pair: road i's with every other road.
AcGePoint3dArray crossingsOf(const AcDbObjectIdArray& roads, int i);

}  // namespace object
