// The aspect and slope of every terrain triangle: filled in the colour of its compass class
// (平地 and eight sectors, each on its layer "DX-坡向%s"), an arrow the way the slope faces, or a
// label "i=%.2f%%" turned to that way.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"

namespace text {

struct AspectClass {
  const wchar_t* name;
  int colour;  // colour index
};
// 平地 below 0.01 %, else the sector of the aspect (π/8 on each side of a compass direction).
AspectClass AspectClassOf(double slope, double aspect);

enum class AspectDrawing { kArrow = 0, kLabel = 1, kClassFill = 2 };

// At the triangle's plan centroid; 1 when its entity was appended (nothing for corners on one
// line in plan).
int DrawTriangleAspect(const CString& layer, const AcGePoint3d& c0, const AcGePoint3d& c1,
                       const AcGePoint3d& c2, double h, AspectDrawing kind);
int DrawAspectArrow(const AcGePoint3d& centre, double aspect, const CString& layer, double h);
int DrawSlopeLabel(const AcGePoint3d& centre, double slope, double aspect, const CString& layer,
                   double h);
int FillAspectClass(const AcGePoint3d& c0, const AcGePoint3d& c1, const AcGePoint3d& c2,
                    double slope, double aspect);

// Every triangle of the drawing's terrain drawn the one way, on the layer of the key (made once
// the terrain is triangulated; none: the current layer); false when it ends early.
bool DrawTerrainAspects(const wchar_t* layerKey, AspectDrawing kind);

}  // namespace text
