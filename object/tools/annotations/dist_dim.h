// A distance dimension between two points, its text the distance in metres with an optional
// prefix and suffix, and the prefix and suffix kept in the dimension's DIMPOST.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"

namespace object {

// A rotated dimension from p1 to p2 along their direction, its line through p2. The text is the
// distance divided by the divisor (when not 0) and by the drawing units per metre, with the
// decimals (a negative count taken as 0), between the prefix and the suffix; with either,
// DIMPOST holds prefix + "<>" + suffix. Arrowheads: the arrow block of the library "system", the
// host's own when it cannot be had. Style DIMST, text height h above the line, and the rest of
// the planning drawings' dimension variables. 1 with its name; 0 when the points coincide or the
// append fails.
int M_MakeDistDimWith(const CString& layer, const CString& prefix, const CString& suffix,
                      const CString& arrowBlock, const AcGePoint3d& p1, const AcGePoint3d& p2,
                      int decimals, double h, double divisor, ads_name made);
// M_MakeDistDimWith without prefix and suffix.
int M_MakeDistDim(const CString& layer, const CString& arrowBlock, const AcGePoint3d& p1,
                  const AcGePoint3d& p2, int decimals, double h, double divisor, ads_name made);

// The text of a distance as M_MakeDistDim writes it.
CString distanceText(double distance, int decimals, double divisor);

// The number with the decimals between the prefix and the suffix, copied as they are.
CString framedNumber(const CString& prefix, double value, int decimals, const CString& suffix);
// A DIMPOST split at its first "<>": the prefix before, the suffix after; both empty without one.
void splitDimpost(const CString& post, CString& prefix, CString& suffix);

}  // namespace object
