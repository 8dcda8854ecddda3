// Window markers on the outer walls of buildings: a stack of thin red solids, one per floor,
// standing 0.2 outside and inside the wall, numbered by placement ("itemnum") and floor ("floor").
#pragma once

#include "host/base/cstring.h"
#include "host/db/polyline.h"
#include "host/ge/point3d.h"

namespace pxa {

class CRizhao;

// The floors and sizes of the windows placed, kept while the module is loaded.
struct WindowParameters {
  int floors = 6;
  double floorHeight = 3.0;
  double sill = 0.8;
  double windowHeight = 1.5;
  double windowWidth = 1.8;
  double baseLevel = 0.0;
};
WindowParameters& windowParameters();

// The largest "itemnum" of the solids on the layer in the whole drawing; 0 when none.
int NextWindowNumber(const CString& layer);
// The stack at the distance from the segment's start along it, outside the polyline. True when
// anything was appended.
bool MakeWindowStack(const CString& layer, const AcDbPolyline& outline, double distance,
                     const AcGePoint3d& start, const AcGePoint3d& end,
                     const WindowParameters& parameters);
// The wall segment of the polyline nearest the picked point (world), oriented from its end nearer
// the pick, as start and end. False when the closest point lies on no line or arc segment.
bool WallNearPick(const AcDbPolyline& outline, const AcGePoint3d& picked, AcGePoint3d& start,
                  AcGePoint3d& end);
// Asks the distance along the wall nearest the pick and places the stack. True when a stack was
// requested.
bool PlaceWindowOnWall(const CString& layer, const AcDbPolyline& outline, const AcGePoint3d& picked,
                       const WindowParameters& parameters);

void PlaceWindows(CRizhao& panel);

}  // namespace pxa
