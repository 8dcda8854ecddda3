/*
 * Builds a roundabout from concentric circles by cutting the drawing's road lines and joining them
 * to the outer rings. M_MakeRoundabout draws the circles, splits the edge and red lines at the
 * middle ring, splits the two outer rings at the centre lines, and then hands the pieces that meet
 * to the corner operation. The order matters, because the fillets work on the ids that both splits
 * collect. The splits find their lines by layer, so they also come across the new circles.
 */
#include "object/road/junctions/roundabout.h"

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "object/road/junctions/corners.h"
#include "object/road/junctions/junctions_commands.h"
#include "object/road/junctions/line_ops.h"
#include "object/road/road_layers/road_layers.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Appends each piece and keeps its id; a piece that cannot be appended is deleted.
void appendPieces(AcDbVoidPtrArray& pieces, AcDbObjectIdArray& ids) {
  for (void* object : pieces) {
    auto* piece = static_cast<AcDbEntity*>(object);
    AcDbObjectId id;
    // Once appended, the piece belongs to the database and is only closed; until then it is this
    // function's to delete.
    if (M_Append(piece, id)) {
      piece->close();
      ids.append(id);
    } else {
      delete piece;
    }
  }
}

bool meets(AcDbObjectId a, AcDbObjectId b) {
  Opened<AcDbEntity> first(a, AcDb::kForRead), second(b, AcDb::kForRead);
  AcGePoint3dArray points;
  return first && second &&
         M_IntersectWith(first.get(), second.get(), AcDb::kOnBothOperands, points) &&
         !points.isEmpty();
}

}  // namespace

int M_MakeCirclePline(const CString& layer, const AcGePoint3d& c, double r, AcDbObjectId& id) {
  auto* circle = new AcDbPolyline(3);
  circle->setDatabaseDefaults();
  // The bulge is the tangent of a quarter of the arc's angle, so 1 makes a half circle. For centre
  // 0,0 and radius 40 one arc runs from -40,0 to 40,0 and the next one back to -40,0.
  circle->addVertexAt(0, {c.x - r, c.y}, 1);
  circle->addVertexAt(1, {c.x + r, c.y}, 1);
  circle->addVertexAt(2, {c.x - r, c.y}, 0);
  circle->setElevation(0);
  circle->setLayer(layer.GetString());
  circle->setConstantWidth(0);
  if (!M_Append(circle, id)) {
    delete circle;
    return 0;
  }
  circle->setClosed(true);
  circle->close();
  return 1;
}

int M_CutLinesAtRing(AcDbObjectId ringId, AcDbObjectId islandId, const CString& layer,
                     AcDbObjectIdArray& kept) {
  Opened<AcDbCurve> ring(ringId, AcDb::kForRead), island(islandId, AcDb::kForRead);
  if (!ring || !island) return 0;
  int split = 0;
  for (AcDbObjectId id : layerLines(layer)) {
    // The island is on the edge layer, so a pass over that layer finds it. The kerb circle is
    // found as well, but with a lane above 0 it lies outside the ring, meets it nowhere and stays
    // whole.
    if (id == ringId || id == islandId) continue;
    Opened<AcDbCurve> line(id, AcDb::kForWrite);
    AcGePoint3dArray points;
    if (!line) continue;
    M_IntersectWith(line.get(), ring.get(), AcDb::kOnBothOperands, points);
    AcDbVoidPtrArray pieces;
    if (points.isEmpty() || !M_BreakCurByPts(line.get(), points, pieces)) continue;
    const CString tag = sideTagOf(line.get());
    for (void* object : pieces) {
      auto* piece = static_cast<AcDbCurve*>(object);
      // The pieces keep the line's side tag, as the pieces of a split at the centre lines do.
      if (!tag.IsEmpty()) M_AddXdata(piece, L"RD-ID1", tag);
      AcGePoint3d touch;
      AcDbObjectId pieceId;
      // With radii 40 and 50, a straight line through the centre and out on both sides gives three
      // pieces: the two outside the ring stay, the middle one crosses the island and is deleted.
      if (!M_GetCornerPoint(piece, island.get(), 0, touch) && M_Append(piece, pieceId)) {
        piece->close();
        kept.append(pieceId);
      } else {
        delete piece;
      }
    }
    // The line goes last, since its pieces and its tag are both read from it.
    line->erase();
    split = 1;
  }
  return split;
}

int M_BreakRingAtCenters(AcDbObjectId ringId, const CString& centreLayer, AcDbObjectIdArray& ids) {
  Opened<AcDbCurve> ring(ringId, AcDb::kForWrite);
  if (!ring) return 0;
  AcGePoint3dArray points;
  for (AcDbObjectId id : layerLines(centreLayer)) {
    Opened<AcDbEntity> centre(id, AcDb::kForRead);
    // The middle ring is on the centre layer too, but with a lane above 0 its radius differs from
    // that of the ring being split, so it adds no crossing.
    if (centre) M_IntersectWith(ring.get(), centre.get(), AcDb::kOnBothOperands, points);
  }
  if (points.isEmpty()) return 0;
  // The ring's own split: a crossing at its start point splits it there too.
  AcDbVoidPtrArray pieces;
  if (ring->getSplitCurves(points, pieces) != Acad::eOk) {
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
    return 0;
  }
  // The caller's array may already hold ids, so only its growth shows that a piece was appended.
  const int before = ids.length();
  appendPieces(pieces, ids);
  ring->erase();
  return ids.length() > before ? 1 : 0;
}

int M_FilletRingLines(const AcDbObjectIdArray& lines, const AcDbObjectIdArray& ringPieces,
                      double radius) {
  // The radius is given, so the corner operation gets an empty road table and no records; the list
  // of corners is dropped on return.
  const RoadTable noRoads;
  const CrossingRecords noRecords;
  CornerList corners;
  int handed = 0;
  for (AcDbObjectId ring : ringPieces)
    for (AcDbObjectId line : lines) {
      if (!meets(ring, line)) continue;
      M_MakeJunctionCorner(noRoads, ring, line, radius, true, 0, 0, noRecords, corners);
      // Set whatever the corner operation returns: it tells of a pair handed over, not of a fillet
      // made.
      handed = 1;
    }
  return handed;
}

int M_MakeRoundabout(const RoundaboutSizes& s, const AcGePoint3d& p) {
  const RoadLayersMemory& layers = roadLayers();
  AcDbObjectId island, ring, kerb, red;
  // With the default sizes the four radii are 40, 50, 60 and 65; the one at 50 runs along the
  // middle of the lane.
  if (!M_MakeCirclePline(layers.edge, p, s.inner, island) ||
      !M_MakeCirclePline(layers.centre, p, s.inner + s.lane / 2, ring) ||
      !M_MakeCirclePline(layers.edge, p, s.inner + s.lane, kerb) ||
      !M_MakeCirclePline(layers.red, p, s.inner + s.lane + s.sidewalk, red))
    return 0;
  AcDbObjectIdArray edgePieces, redPieces, kerbPieces, redRingPieces;
  if (!M_CutLinesAtRing(ring, island, layers.edge, edgePieces) ||
      !M_CutLinesAtRing(ring, island, layers.red, redPieces))
    return 0;
  if (!M_BreakRingAtCenters(kerb, layers.centre, kerbPieces) ||
      !M_BreakRingAtCenters(red, layers.centre, redRingPieces))
    return 0;
  if (!M_FilletRingLines(edgePieces, kerbPieces, s.arc)) return 0;
  return M_FilletRingLines(redPieces, redRingPieces, s.arc);
}

void askRoundabouts() {
  RoundaboutSizes s;
  if (!M_GetReal(kIslandRadius, s.inner, s.inner, 0) ||
      !M_GetReal(kRingLaneWidth, s.lane, s.lane, 0) ||
      !M_GetReal(kRingSidewalkWidth, s.sidewalk, s.sidewalk, 0) ||
      !M_GetReal(kRingArcRadius, s.arc, s.arc, 0))
    return;
  plandb::SavedModes modes;
  for (;;) {
    M_SetOsMode(32);
    ads_point picked;
    const int rc = acedGetPoint(nullptr, kRoundaboutPoint, picked);
    // Mode 32 holds only while the point is picked, so the building steps run with 0.
    M_SetOsMode(0);
    if (rc != RTNORM) break;
    // The result is not looked at, so the prompt comes back after a roundabout that was not
    // completed; only an answer other than a point ends the loop.
    M_MakeRoundabout(s, {picked[0], picked[1], 0});
  }
}

}  // namespace object
