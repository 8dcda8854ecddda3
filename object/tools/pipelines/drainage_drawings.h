// What a drainage or telecom plan carries besides the pipes: zone lines, manholes at the ends of
// the drains, and elevation labels.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point3d.h"

namespace object {

// Zone lines: 0 catchment (DrainOther 1), 1 sewage collection (DrainOther 2), 2 transmission
// zone (PowerOther 3).
void DrawZoneBoundary(int kind);

// What a zone line is drawn with.
struct ZoneLineStyle {
  CString layer;
  CString linetype;
  double width = 0.8;
  double linetypeScale = 0.5;
  CString label;
};
// One zone line picked point by point (U takes a point back, C closes, O makes curves zone lines):
// 1 when it was finished normally.
int DrawBoundaryByPoints(const ZoneLineStyle& style);
// Picked curves made zone lines; always 0.
int ConvertCurvesToBoundary(const ZoneLineStyle& style);

// Manholes at the ends of every drain of the six drainage layers.
void PlaceWells();
// The drains of one layer pulled back from their ends and a manhole at each end that has none.
void PlaceWellsOnLayer(const CString& key, double textHeight);
// The centres of the circles on the layer.
void CollectWellCentres(const CString& layer, AcGePoint3dArray& centres);

// Elevation labels picked one after another.
void DrawElevationLabels();
// A leader from the point to the position and along the text, and the text on it.
bool MakeElevationLabel(const CString& layer, const AcGePoint3d& point, const AcGePoint3d& at,
                        double height, const CString& text, AcDbObjectId style);

}  // namespace object
