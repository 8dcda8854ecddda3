// A planar face of a region as points along its loops and as triangles that cover it, for
// drawing it as a shell and writing it as mesh faces.
#pragma once

#include <array>
#include <vector>

#include "host/ge/point2d.h"
#include "host/ge/region.h"

// The loop's vertices with its arcs sampled within the chord tolerance, not closed by the
// first point again.
std::vector<AcGePoint2d> sampledLoop(const Outline& loop, double chordTolerance);

// Triangles that cover the face (its holes left out), each counter-clockwise; empty when the
// face cannot be triangulated.
std::vector<std::array<AcGePoint2d, 3>> faceTriangles(const RegionFace& face,
                                                      double chordTolerance);
