// Offset curves. A positive distance offsets to the right of the direction of travel: outward
// for a counter-clockwise arc or circle, inward for a clockwise closed outline. Work is done
// relative to the curve's first point, so survey coordinates keep their precision.
#pragma once

#include <functional>
#include <vector>

#include "host/ge/region_outline.h"

class AcGeCurve3d;
#include "host/base/status.h"

// Default chord tolerance of the approximate offsets (ellipses, splines), in drawing units.
constexpr double kOffsetApproximationTolerance = 1e-4;

// The line segment moved sideways by distance.
void offsetLine(const AcGePoint2d& start, const AcGePoint2d& end, double distance,
                AcGePoint2d& newStart, AcGePoint2d& newEnd);

// Radius of a counter-clockwise arc or circle offset by distance; eInvalidInput when the
// offset would shrink it to nothing or turn it inside out.
Acad::ErrorStatus offsetRadius(double radius, double distance, double& newRadius);

// Offset of an outline whose segments are lines and arcs: arcs stay arcs, convex corners are
// extended to meet (arc-to-arc or sharp reversals are rounded), parts that come nearer the
// outline than the distance are trimmed away. May give several curves, or none when the
// distance swallows the outline (eInvalidInput then). A distance of 0 gives a copy.
Acad::ErrorStatus offsetOutline(const Outline& outline, double distance,
                                std::vector<Outline>& result);

// Approximate offset of a smooth curve given by its point at a parameter in [t0, t1] (closed when
// its ends meet): straight pieces within tolerance of the true offset curve.
Acad::ErrorStatus offsetSampledCurve(const std::function<AcGePoint2d(double)>& pointAt, double t0,
                                     double t1, bool closed, double distance, double tolerance,
                                     std::vector<Outline>& result);

// Approximate offset of an elliptical arc (counter-clockwise from startAngle to endAngle, angles
// as the ellipse's parameter); a full ellipse when the angles span 2 pi.
Acad::ErrorStatus offsetEllipse(const AcGePoint2d& center, const AcGeVector2d& majorAxis,
                                double radiusRatio, double startAngle, double endAngle,
                                double distance, double tolerance, std::vector<Outline>& result);

// Approximate offset of a bounded curve of the XY plane (ellipse, spline, ...) seen from +Z;
// eInvalidInput for an unbounded curve.
Acad::ErrorStatus offsetPlaneCurve(const AcGeCurve3d& curve, double distance, double tolerance,
                                   std::vector<Outline>& result);
