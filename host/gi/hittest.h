// Hit tests: whether what a display list drew meets a pick box, a crossing window or polygon,
// or a fence line, in world x and y.
#pragma once

#include <vector>

#include "host/gi/displaylist.h"

// An area of the XY plane: a closed polygon (a box is its four corners) or an open fence line.
struct AcGiHitArea {
  struct Point {
    double x, y;
  };
  std::vector<Point> points;
  bool closed = true;
  static AcGiHitArea box(double minX, double minY, double maxX, double maxY);
};

// The index of the first primitive whose drawn shape meets the area, or -1. Lines and curves
// count by their path (arcs and circles as chords that stray at most deviation; wide polyline
// segments with their width), filled polygons, circles, shells and meshes by what they cover,
// images and texts by their boxes; a closed area also holds what lies wholly inside it.
int acgiFirstHit(const AcGiDisplayList& list, const AcGiHitArea& area, double deviation);
// The index of the last primitive (the one drawn on top) that meets the area where its clip
// regions let it show, or -1. A clipped primitive counts only when the centre of the area's box
// lies inside its clip region and every region around that.
int acgiLastHit(const AcGiDisplayList& list, const AcGiHitArea& area, double deviation);
