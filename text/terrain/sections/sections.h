// The terrain section: ground heights sampled every step along a path, drawn with a vertical
// exaggeration inside a frame with distance ticks below and height ticks on the left.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

class AcDbCurve;

namespace text {

// Samples (x, y, station) at 0, step, 2 step … below the length and at the end; 1 when any (the
// length then written). The list is cleared first.
int SampleCurve(const AcDbCurve* curve, double step, double& length, AcGePoint3dArray& samples);

// The exaggerated height range of the ground heights g: lo and hi of g·e (widened by step ÷ 2
// each way when closer than 0.01), the base B = lo − (hi − lo) ÷ 4 and R = hi − lo.
struct SectionRange {
  double lo = 0, hi = 0, base = 0, range = 0;
};
SectionRange SectionRangeOf(const AcGePoint3dArray& grounds, double e, double step);

// A tick at Q: flag 0 a distance tick down labelled Qx − base, 1 a height tick left labelled
// base ÷ e ("" for e 0).
void DrawSectionTick(const CString& layer, const AcGePoint3d& q, double t, double base, double e,
                     int axis);

// Frame, profile and ticks at the insertion point; the samples carry their ground heights in
// `grounds` (x, y, g) beside their stations.
void DrawSection(const CString& layer, const AcGePoint3dArray& samples,
                 const AcGePoint3dArray& grounds, double length, double step, double e,
                 const AcGePoint3d& insertion);

}  // namespace text
