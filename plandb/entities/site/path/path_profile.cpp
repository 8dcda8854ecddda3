// The path's longitudinal profile shown in place of its plan: one station per vertex, drawn or,
// for explode, made as lightweight polylines and texts on the path's layer; its snap points, and
// the vertex elevations set from a curve drawn across it.
#include <cmath>
#include <memory>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/helpers/profile_frame.h"
#include "plandb/helpers/text_styles.h"

namespace profile = plandb::profile;

namespace {

// The plan's fill has the same number, but the two are not drawn together, since the profile takes
// the plan's place.
constexpr std::intptr_t kWayTextMarker = 3;
// Turns a height measured on the profile back into an elevation. Were the exaggeration 10, a point
// 25 above the origin would stand for 2.5.
constexpr double kWayFromProfile = 1 / profile::kExaggeration;

// A curve that only touches a vertical there (runs along it) does not cross it: a tangent meets
// the vertical twice at one point.
bool touchesVertical(const AcDbCurve& curve, const AcGePoint3d& at) {
  AcGeVector3d along;
  if (curve.getFirstDeriv(at, along) != Acad::eOk || along.length() == 0) return false;
  // The tolerance is relative to the tangent's length, so the curve's parametrisation does not
  // matter: (0, 5) counts as vertical, (1, 1) does not. A tangent that is missing or has no length
  // counts as a crossing.
  return std::abs(along.x) <= 1e-9 * along.length();
}

}  // namespace

void AcdbPxaxgWay::M_GetSectionPts(AcGePoint3dArray& stations, AcGePoint3d& origin) const {
  assertReadEnabled();
  profile::stationsOf(m_.vertices, stations, origin);
}

void AcdbPxaxgWay::M_MakeVertSection(AcGiWorldDraw* draw, AcDbVoidPtrArray& entities) const {
  AcGePoint3dArray stations;
  AcGePoint3d origin;
  M_GetSectionPts(stations, origin);
  bool first = true;
  for (const profile::Piece& p : profile::layout(stations, origin, m_.name)) {
    if (p.kind == profile::Piece::kText)
      makeText(draw, p.position, p.text, p.height, 0, p.colour, entities);
    else
      profileLine(draw, p.points, p.colour, entities);
    // While dragged, the profile line alone.
    if (first && draw && draw->isDragging()) return;
    // Reached only when the whole profile is wanted; a drag has returned after the first piece.
    first = false;
  }
}

void AcdbPxaxgWay::makeLine(AcGiWorldDraw* draw, int count, const AcGePoint3d* points,
                            std::uint16_t colour) const {
  plandb::makeLine(draw, count, points, colour);
}

void AcdbPxaxgWay::profileLine(AcGiWorldDraw* draw, const AcGePoint3dArray& points,
                               std::uint16_t colour, AcDbVoidPtrArray& entities) const {
  if (draw) {
    makeLine(draw, points.length(), points.asArrayPtr(), colour);
    return;
  }
  auto line = std::make_unique<AcDbPolyline>();
  for (const AcGePoint3d& p : points) line->addVertexAt(line->numVerts(), AcGePoint2d(p.x, p.y));
  line->setColorIndex(colour);
  line->setLayer(layerId());
  entities.append(line.release());
}

void AcdbPxaxgWay::makeText(AcGiWorldDraw* draw, const AcGePoint3d& position, const CString& text,
                            double height, double angle, std::uint16_t colour,
                            AcDbVoidPtrArray& entities) const {
  if (!draw) {
    auto made = std::make_unique<AcDbText>(position, text.GetString(), AcDbObjectId::kNull, height,
                                           angle);
    made->setWidthFactor(1.0);
    made->setColorIndex(colour);
    made->setLayer(layerId());
    entities.append(made.release());
    return;
  }
  // No text style is named, so the style is put together for this text from the font, the height
  // and a width factor of 1.
  const AcGiTextStyle style =
      plandb::styleOfRecord(database(), AcDbObjectId::kNull, L"宋体", height, 1.0);
  draw->subEntityTraits().setColor(colour);
  draw->subEntityTraits().setSelectionMarker(kWayTextMarker);
  const AcGeVector3d direction(height * std::cos(angle), height * std::sin(angle), 0);
  // Without the low bit the text is drawn by the call that takes height, width and slant directly
  // and needs no style.
  if (style.loadStyleRec(database()) & 1)
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, text.GetString(), -1, false,
                          style);
  else
    draw->geometry().text(position, AcGeVector3d::kZAxis, direction, height, 1.0, 0.0,
                          text.GetString());
}

// Uses the same stations and origin as the drawing, so the snap points fall on the profile shown.
void AcdbPxaxgWay::M_getInterPoints(AcGePoint3dArray& points) const {
  AcGePoint3dArray stations;
  AcGePoint3d origin;
  M_GetSectionPts(stations, origin);
  profile::snapPoints(stations, origin, points);
}

// Sets each vertex's elevation from where the curve crosses the vertical at its station. A vertex
// keeps its elevation when the curve misses that vertical, meets it more than once or runs along
// it there.
void AcdbPxaxgWay::M_MoveSectPoint(const AcDbCurve* curve) {
  assertWriteEnabled();
  if (!inProfile() || !curve) return;
  AcGePoint3dArray stations;
  AcGePoint3d origin;
  // Taken once, before the loop changes any elevation, so all crossings are measured from the same
  // origin.
  profile::stationsOf(m_.vertices, stations, origin);
  // Station i must belong to vertex i, so nothing is changed if the counts differ.
  if (stations.length() != m_.vertices.length()) return;
  for (int i = 0; i < stations.length(); ++i) {
    const double x = origin.x + stations[i].x;
    const AcDbLine vertical(AcGePoint3d(x, origin.y, 0), AcGePoint3d(x, origin.y + 1, 0));
    AcGePoint3dArray crossings;
    // Only the vertical, one unit long, is extended without limit; the curve is not, so it has to
    // reach across a station itself to move its vertex.
    if (vertical.intersectWith(curve, AcDb::kExtendThis, crossings) == Acad::eOk &&
        crossings.length() == 1 && !touchesVertical(*curve, crossings[0]))
      m_.vertices[i].z = (crossings[0].y - origin.y) * kWayFromProfile;
  }
}
