// No-opening lines along the curbs near road junctions: by hand from one junction arc, for the
// whole drawing from the road classes, and the check of junction arcs without one.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/acarray.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "rgix/lines/no_opening/curb_lines.h"

namespace rgix {

// What the lines are drawn with: the 16 junction distances (none: every distance 0), the arc
// mode, the layer, the dimension text height and the line width.
struct NoOpeningStyle {
  AcArray<double> distances;
  int arcMode = 0;
  CString layer;
  double textHeight = 3.5;
  double lineWidth = 4.0;
};

class NoOpeningLines {
 public:
  explicit NoOpeningLines(const NoOpeningStyle& style) : style_(style) {}

  // The stretches leaving every junction arc of the curbs of the drawing, and the arcs.
  void GenerateAuto();
  // One junction arc picked with its curbs and a distance asked (remembered in `lastDistance`).
  void GenerateManual(double& lastDistance);
  // Marks every curb arc without an arc-shaped no-opening line over it; prints the count and
  // returns it.
  int CheckNoOpeningLines();

  // The distance along a road of rowClass from a crossing road of columnClass; 0 outside 2..5.
  double LookupDistance(double rowClass, double columnClass) const;
  // The lines and dimensions of the automatic action for one working polyline whose vertex
  // widths carry the road classes.
  void GenerateForPline(const CurbLine& line);

 private:
  struct StretchEnd {
    double distance = 0;  // required distance; 0: no line at this end
    double tangent = 0;   // tangent length of the junction there
    AcGePoint2d reference;
  };
  void DrawStretchEnds(const CurbLine& line, int a, const StretchEnd& start, int d,
                       const StretchEnd& end) const;
  void DrawLineAlong(const AcGePoint2dArray& points, double length, double extra,
                     const AcGePoint2d& reference, bool dimension) const;
  void DrawArcSegment(const CurbLine& line, int i) const;
  bool drawPolyline(const AcGePoint2dArray& points, double firstBulge) const;

  NoOpeningStyle style_;
};

// The classes of the roads of the curb's "RD-ID1" and "RD-ID2" (road code and two characters)
// in the road class table, 0 where not found; 1 when either was found.
int GetRoadClasses(const AcDbEntity* entity, const CStringArray& codes, const AcGeIntArray& classes,
                   int& class1, int& class2);

}  // namespace rgix
