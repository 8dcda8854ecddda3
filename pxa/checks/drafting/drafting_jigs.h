// The drafting jigs the main module's commands start: the arc-length dimension, the north arrow
// and the tree-species label.
#pragma once

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

namespace pxa {

// An arc or a polyline's arc segment in plan: counter-clockwise from start to end (radians).
struct PlanArc {
  AcGePoint3d center;
  double radius = 0;
  double start = 0;
  double end = 0;
  double sweep() const;
  double length() const { return radius * sweep(); }
};

// The arc of a polyline segment from p to q with its bulge; false for a straight one.
bool arcOfBulge(const AcGePoint3d& p, const AcGePoint3d& q, double bulge, PlanArc& arc);

// Asks for an arc or an arc segment of a polyline and places a dimension of its length on the
// layer of key DM-ARC: a dimension arc where the user drags it, its two extension lines and the
// length with the precision's decimals; the options 字体高度(H) and 精度(P) change the values.
class DimArcLenJig {
 public:
  double m_textHeight = 3.5;
  int m_precision = 2;
  // 1 when a dimension was placed.
  int run();
};

// Inserts the block 指北针 of the library drawing "system" on the layer of key TX-TUK, scaled by
// the drawing scale, at the point dragged and turned to the direction dragged (90 degrees on
// Enter).
class CompassJig {
 public:
  int run();
};

// Asks for a tree block and places its block name as a text that follows the cursor, with a leader
// from the block; without a block picked the go-on flag becomes 0.
class TxtDimJig {
 public:
  AcDbObjectId m_style;
  CString m_layer;
  double m_height = 3.5;
  int m_goOn = 1;
  void run();
};

}  // namespace pxa
