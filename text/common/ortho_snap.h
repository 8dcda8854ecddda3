// The orthogonal snap of the drawing jigs: a point held on the axes of a frame turned to a
// reference direction.
#pragma once

#include "host/ge/point2d.h"

namespace text {

enum class OrthoMode {
  kFree,     // onto the nearer axis: the smaller frame component becomes 0 (x when equal)
  kClosing,  // onto the x axis: the point projected on the reference line
};

// The point snapped in the frame at the base whose x axis has the reference angle (radians).
AcGePoint2d ConstrainOrtho(const AcGePoint2d& base, const AcGePoint2d& point,
                           double referenceAngle, OrthoMode mode);

}  // namespace text
