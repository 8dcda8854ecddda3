// The geometry of a spiked line: each segment an arc with a spike out of its middle.
#pragma once

#include "host/ge/point2d.h"

namespace object {

// The spike of the arc of angle theta from p1 to p2 turning counter-clockwise, its arc cut into
// n parts: s1 and s2 the ends of its base (2/n of the arc apart) and tip the point (1 + ratio)
// radii from the arc's centre at the arc's middle. False for n = 0, with nothing given.
bool M_SpikePoints(const AcGePoint2d& p1, const AcGePoint2d& p2, double theta, int n, double ratio,
                   AcGePoint2d& s1, AcGePoint2d& tip, AcGePoint2d& s2);

// The bulge of the arcs from a segment's ends to its spike's base, for n parts.
double M_SpikeBulge(double theta, int n);

}  // namespace object
