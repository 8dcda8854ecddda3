// The terrain sample: a 10 × 10 earthwork grid of 20 m cells with existing and design
// elevations, a terrain mesh of 2,000 surveyed points, two faces and a tilted form.
#pragma once

#include "host/db/database.h"
#include "host/ge/gearrays.h"

namespace terrain_sample {

// The existing ground at a plan point: a gentle swell round 50 m.
double groundAt(double x, double y);
// The design level: a plane rising 1 in 100 eastwards from 50 m.
double designAt(double x, double y);
// `count` surveyed points, spread evenly but irregularly over the square of the side at (x0, y0).
AcGePoint3dArray surveyedPoints(int count, double x0, double y0, double side);

// Appends the cells, the mesh, the faces and the form to model space.
void addAll(AcDbDatabase& db);

}  // namespace terrain_sample
