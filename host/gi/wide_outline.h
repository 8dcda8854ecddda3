// The areas a wide lightweight polyline covers, as loops to fill together.
#pragma once

#include <vector>

#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"

// How far a mitred corner may reach from its vertex, in half widths; sharper corners are bevelled.
inline constexpr double kAcGiMitreLimit = 4.0;

// The loops covering the segments with width, all turning counter-clockwise about p.normal, so
// that filled together (non-zero winding) they make one area. Each segment is a band between its
// edges, narrowing from start to end width; consecutive straight segments of one constant width
// meet in a mitred corner (the closing segment meets the first when closed). Segments without
// width are left out.
std::vector<std::vector<AcGePoint3d>> acgiWideOutlines(const AcGiPlinePrimitive& p,
                                                       double deviation);
