// The grass edge: a polyline along a boundary that sprouts tufts on the outer side, one repeat
// of the tuft profile every 20 tooth lengths; and which way a boundary turns.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

class AcDbCurve;

namespace text {

// The most repeats of the profile one edge takes.
constexpr int kMostTuftRepeats = 100;

// The repeats along a boundary of the length: whole part of (length / (20 · tooth) + 1).
int tuftRepeats(double length, double tooth);

// The points of the edge along the curve of the length, the tufts to the right of its direction
// when it turns counterclockwise, else to the left.
AcGePoint2dArray grassEdgePoints(const AcDbCurve& curve, double length, double tooth,
                                 bool counterClockwise);

// 1 when the curve turns counterclockwise (its inside to the left of its direction), else 0.
int IsCurveCounterClockwise(const AcDbCurve& curve, double length);
// +1 when positive offset distances go to the inside of the closed curve, -1 otherwise.
int GetInwardOffsetSign(const AcDbCurve& curve);

// The edge along the curve (only read), appended on the layer by layer; with the hatch flag
// also its hatch. 1 when the edge (and the hatch asked for) were added. A boundary of more than
// 100 repeats is refused with "\n面积太大，绘制失败!".
int DrawGrassEdge(const CString& layer, const AcDbCurve* curve, double tooth, bool hatch);
// DrawGrassEdge without hatch along a polyline of the outline (its first point repeated last).
int DrawGrassEdgeOnOutline(const CString& layer, const AcGePoint2dArray& points,
                           const AcGeDoubleArray& bulges, double tooth);

}  // namespace text
