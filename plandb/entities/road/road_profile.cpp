// The road's longitudinal profile: stations and elevations of the centre line drawn ten times
// exaggerated upwards in a frame with station labels, elevation ticks, axis captions and a title,
// and the frame's snap points.
#include "host/gi/draw.h"
#include "plandb/entities/road/road.h"
#include "plandb/helpers/profile_frame.h"

namespace {

AcCmColor indexColour(std::uint16_t index) {
  AcCmColor c;
  c.setColorIndex(static_cast<std::int16_t>(index));
  return c;
}

}  // namespace

void AcdbPxaxgRoad::M_GetSectionPts(AcGePoint3dArray& points, AcGePoint3d& base) const {
  plandb::profile::stationsOf(data().cenpts, points, base);
}

void AcdbPxaxgRoad::M_DrawRoadSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& ents) const {
  AcGePoint3dArray pts;
  AcGePoint3d b;
  M_GetSectionPts(pts, b);
  bool first = true;
  for (const plandb::profile::Piece& p : plandb::profile::layout(pts, b, data().name)) {
    if (p.kind == plandb::profile::Piece::kText)
      M_DrawText(draw, p.position, p.text, p.height, 0, indexColour(p.colour), ents);
    else
      M_DrawLine(draw, p.points.length(), p.points.asArrayPtr(), indexColour(p.colour), ents);
    // While dragged, the profile line alone.
    if (first && draw && draw->isDragging()) return;
    first = false;
  }
}

void AcdbPxaxgRoad::M_getInterPoints(AcGePoint3dArray& points) const {
  AcGePoint3dArray pts;
  AcGePoint3d b;
  M_GetSectionPts(pts, b);
  plandb::profile::snapPoints(pts, b, points);
}
