// The layouts of the four courts: the court inside its boundary lines, grown by a surround.
#pragma once

#include "plandb/entities/site/courts/court.h"

namespace plandb::courts {

// Width and length inside the boundary lines, surround beyond the end and the side lines.
struct CourtSizes {
  double width, length, endDepth, sideDepth;
};

// The four dashed edges of the surround, then the four boundary lines, from the +y end clockwise.
void appendBoundary(const CourtSizes& s, Markings& markings);
// Markings 0 to 7 are the surround's edge and the boundary, the rest is the court's own.
constexpr int kFirstInnerMarking = 8;

LocalRect courtOuter(const CourtSizes& s);
// The surround and the court surface, then a band on the boundary and on each inner marking.
void courtModel(const Court& court, AcGiViewportDraw* draw, const CourtSizes& s,
                const Markings& markings);

}  // namespace plandb::courts
