// Plane geometry the drawing commands share: turns, bulges of arcs by their defining points.
#pragma once

#include <cmath>

#include "host/ge/point2d.h"
#include "host/ge/vector2d.h"

// The signed angle that turns a onto b, in (-pi, pi].
inline double pxaTurn(const AcGeVector2d& a, const AcGeVector2d& b) {
  return std::atan2(a.crossProduct(b), a.dotProduct(b));
}

// An angle brought into [0, 2 pi).
inline double pxaPositiveAngle(double angle) {
  angle = std::fmod(angle, 2 * M_PI);
  return angle < 0 ? angle + 2 * M_PI : angle;
}

// The end of a sweep from `start` brought into [start, start + 2 pi]: a sweep of more than a turn
// is one turn, and an end before the start is turned forward by whole turns. Takes constant time
// whatever the angles (a file may hold any).
inline double pxaSweepEnd(double start, double end) {
  const double turn = 2 * M_PI;
  if (end - start > turn) return start + turn;
  if (end < start) end += std::ceil((start - end) / turn) * turn;
  if (end < start) end += turn;  // rounding of far-off angles
  return end - start > turn ? start + turn : end;
}

// The bulge (tan of a quarter of the signed sweep) of the arc over a chord that leaves along the
// tangent: the tangent turns onto the chord by half the sweep.
inline double pxaBulgeLeaving(const AcGeVector2d& tangent, const AcGeVector2d& chord) {
  return std::tan(pxaTurn(tangent, chord) / 2);
}

// The bulge of the arc over a chord that arrives along the tangent.
inline double pxaBulgeArriving(const AcGeVector2d& chord, const AcGeVector2d& tangent) {
  return std::tan(pxaTurn(chord, tangent) / 2);
}

// The bulge of the arc from start to end that leaves start along the tangent.
inline double pxaBulgeFromTangent(const AcGeVector2d& tangent, const AcGePoint2d& start,
                                  const AcGePoint2d& end) {
  return pxaBulgeLeaving(tangent, end - start);
}

// The bulge of the arc from start through middle to end.
inline double pxaBulgeThrough(const AcGePoint2d& start, const AcGePoint2d& middle,
                              const AcGePoint2d& end) {
  double sweep = 2 * (M_PI - (start - middle).angleTo(end - middle));
  bool counterClockwise = (end - start).crossProduct(middle - start) < 0;
  return std::tan((counterClockwise ? sweep : -sweep) / 4);
}

// An included angle as typed, in [0, 2 pi): above 180 degrees it is the clockwise angle below
// zero, as every arc option of ARC and PLINE takes it.
inline double pxaIncludedAngle(double typed) { return typed > M_PI ? typed - 2 * M_PI : typed; }

// The bulge of an arc of a signed sweep.
inline double pxaBulgeOfSweep(double sweep) { return std::tan(sweep / 4); }

// The signed sweep of an arc of a bulge (tan of a quarter of the sweep).
inline double pxaSweepOfBulge(double bulge) { return 4 * std::atan(bulge); }

// The arc a bulge (not 0) raises on a chord of a length (not 0): its radius, and the signed
// distance of its centre from the chord's middle, to the left of the chord when positive.
struct PxaBulgeBend {
  double radius;
  double centreOffset;
};
inline PxaBulgeBend pxaBulgeBend(double chord, double bulge) {
  // Sagitta h, on the right of the chord for a positive bulge, and the signed radius r.
  const double h = bulge * chord / 2;
  const double r = (chord * chord / 4 + h * h) / (2 * h);
  return {std::fabs(r), r - h};
}

// The signed area between an arc and its chord: positive for a counter-clockwise arc.
inline double pxaArcSegmentArea(double radius, double sweep) {
  const double t = std::fabs(sweep);
  return std::copysign(radius * radius / 2 * (t - std::sin(t)), sweep);
}

// The sweep of the minor arc of a radius over a chord, counter-clockwise (a negative chord turns
// it clockwise); false when the chord is longer than the diameter.
inline bool pxaSweepOfChord(double chord, double radius, double& sweep) {
  if (!(radius > 0) || std::fabs(chord) > 2 * radius) return false;
  sweep = 2 * std::asin(chord / (2 * radius));
  return true;
}

// The length of the chord of an arc of a radius and a signed sweep.
inline double pxaChordOfSweep(double radius, double sweep) {
  return 2 * radius * std::sin(std::fabs(sweep) / 2);
}

// A point turned about a centre by a signed angle.
inline AcGePoint2d pxaTurned(const AcGePoint2d& p, const AcGePoint2d& centre, double angle) {
  return AcGePoint2d(p).rotateBy(angle, centre);
}

// The unit vector at an angle from the X axis.
inline AcGeVector2d pxaDirection(double angle) {
  return AcGeVector2d(std::cos(angle), std::sin(angle));
}
