// Small pieces the building's files share: polylines from point lists, packed colours, the span
// of a window on its wall and the walk over a shell face list.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/db/adesk.h"
#include "host/db/polyline.h"
#include "host/ge/gearrays.h"
#include "host/gi/color.h"
#include "plandb/entities/building/building_records.h"

namespace plandb::building {

// A new polyline through the points with their bulges (the lists must be of equal length).
std::unique_ptr<AcDbPolyline> newPolyline(const AcGePoint2dArray& points,
                                          const AcGeDoubleArray& bulges, bool closed);

// A new polyline with the vertices, bulges, widths, closing, elevation, thickness and normal of
// another.
std::unique_ptr<AcDbPolyline> copyOf(const AcDbPolyline& source);

// The true colour of a colour word packed as red + 256 green + 65536 blue.
AcCmEntityColor packedColour(Adesk::UInt32 packed);
// A colour index's palette colour packed as red + 256 green + 65536 blue (0 outside 1 to 255).
Adesk::UInt32 packedOfIndex(int index);

// Where a window lies along a wall of `length`: pushed back inside past its end, cut to a wall
// narrower than it, moved to the start from a negative start.
struct Span {
  double a = 0, b = 0;
};
Span windowSpan(double start, double width, double length);

// A sloped roof counts, and is written out, where it stands this high above the top floor.
inline constexpr double kSlopeLevel = 2.2;

// The part of a closed ring at or above the level: crossings cut in where an edge passes it,
// repeated points removed.
AcGePoint3dArray partAtOrAbove(const AcGePoint3dArray& ring, double level);

// The balconies that stand for their group: the first record of each group number, groups in
// the order they first appear.
template <class Visit>
void forFirstOfGroups(const std::vector<BalconyParm>& balconies, Visit visit) {
  std::vector<Adesk::UInt16> seen;
  for (const BalconyParm& balcony : balconies) {
    if (std::find(seen.begin(), seen.end(), balcony.group) != seen.end()) continue;
    seen.push_back(balcony.group);
    visit(balcony);
  }
}

// Calls visit(first, count, present) for each loop of a shell face list: first is the index of
// its first vertex index, count its signed count and present how many of its |count| indices the
// list still holds (fewer only for a last loop that runs past the end).
template <class Visit>
void forEachLoop(const AcGeIntArray& faces, Visit visit) {
  for (int i = 0; i < faces.length();) {
    const long long n = std::llabs(static_cast<long long>(faces[i]));
    const int left = faces.length() - i - 1;
    visit(i + 1, faces[i], n < left ? static_cast<int>(n) : left);
    if (n > left) return;
    i += static_cast<int>(n) + 1;
  }
}

}  // namespace plandb::building
