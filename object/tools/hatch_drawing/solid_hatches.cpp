/*
 * Turns a closed polyline or an ordered run of curves into a solid hatch on a land-use layer. For
 * curves, the points and bulges are gathered first and drawn as dashes, which stay up while the
 * code is asked for; a second drawing clears them, and only then is the hatch made. Both
 * makeSolidHatch overloads go through newSolidHatch and appendSolid, and the one taking a boundary
 * falls back on the one taking vertices. The last code answered is kept in hatchDrawingMemory
 * between calls.
 */
#include "object/tools/hatch_drawing/solid_hatches.h"

#include <cmath>
#include <memory>

#include "host/db/polyline.h"
#include "host/ed/grread.h"
#include "object/tools/hatch_drawing/hatch_drawing_commands.h"
#include "object/tools/hatch_drawing/hatch_drawing_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/road_outlines.h"

namespace object {
namespace {

constexpr double kClosedGap = 0.001;
constexpr int kLeastOutlinePoints = 4;

// Evaluates the hatch on the layer and appends it; a failed append deletes it.
bool appendSolid(std::unique_ptr<AcDbHatch> hatch, const CString& layer) {
  hatch->setLayer(layer.GetString());
  hatch->evaluateHatch();
  AcDbObjectId id;
  if (!M_Append(hatch.get(), id)) return false;
  // After a successful append the database owns the hatch, so it is released and closed; deleting
  // it here would destroy a resident object.
  hatch.release()->close();
  return true;
}

std::unique_ptr<AcDbHatch> newSolidHatch() {
  auto hatch = std::make_unique<AcDbHatch>();
  hatch->setPattern(AcDbHatch::kPreDefined, L"SOLID");
  hatch->setDatabaseDefaults();
  hatch->setAssociative(false);
  return hatch;
}

void drawPiece(const AcGePoint3d& from, const AcGePoint3d& to) {
  const ads_point a = {from.x, from.y, from.z}, b = {to.x, to.y, to.z};
  // Colour -1 draws by inverting what is on the screen, which is why drawing the same piece twice
  // restores it.
  acedGrDraw(a, b, -1, 0);
}

}  // namespace

bool PromptLandUseCode(CString& layer) {
  HatchDrawingMemory& memory = hatchDrawingMemory();
  CString code;
  // Returning here leaves the layer unset and skips the update of the remembered code, so callers
  // must not use the layer on false.
  if (!M_GetStr(kLandUseCode, memory.landUseCode, code, 0) || code.IsEmpty()) return false;
  code.MakeUpper();
  memory.landUseCode = code;
  layer = M_GetLayerText(L"YD-" + code, 1);
  return true;
}

void DashOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  double viewSize = 0;
  M_GetSysVar(L"VIEWSIZE", viewSize);
  const double step = viewSize / 100;
  AcDbPolyline outline;
  for (int i = 0; i < points.length(); ++i)
    outline.addVertexAt(unsigned(i), points[i], i < bulges.length() ? bulges[i] : 0);
  outline.setClosed(true);
  double end = 0, length = 0;
  // The step stays 0 when VIEWSIZE gives nothing, and dividing by it below would fail.
  if (step <= 0 || outline.getEndParam(end) != Acad::eOk ||
      outline.getDistAtParam(end, length) != Acad::eOk)
    return;
  // Rounding down leaves a last part shorter than a step undrawn. A length of 40 at step 0.5 gives
  // 80 points, and the odd ones each end a dash, so 40 dashes.
  const int pieces = int(std::floor(length / step));
  AcGePoint3d previous;
  for (int i = 0; i < pieces; ++i) {
    AcGePoint3d point;
    outline.getPointAtDist(i * step, point);
    if (i % 2 == 1) drawPiece(previous, point);
    previous = point;
  }
}

bool isClosedOutline(AcDbObjectId id) {
  Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
  if (!polyline) return false;
  if (polyline->isClosed()) return true;
  AcGePoint3d start, end;
  polyline->getStartPoint(start);
  polyline->getEndPoint(end);
  return start.distanceTo(end) < kClosedGap;
}

bool OutlineOfCurves(const AcDbObjectIdArray& curves, AcGePoint2dArray& points,
                     AcGeDoubleArray& bulges) {
  const int n = curves.length();
  for (int i = 0; i < n; ++i) {
    AcArray<AcGePoint2d> piecePoints;
    AcArray<double> pieceBulges;
    double area = 0;
    // The modulo wraps the neighbours round: with four curves, the first is cut against the fourth
    // and the second.
    M_OpenMyObj(curves[(i + n - 1) % n], curves[i], curves[(i + 1) % n], piecePoints, pieceBulges,
                area, 1);
    for (int k = 0; k < piecePoints.length(); ++k) {
      points.append(piecePoints[k]);
      bulges.append(k < pieceBulges.length() ? pieceBulges[k] : 0);
    }
  }
  if (points.length() < kLeastOutlinePoints) return false;
  // The vertex loop has to end where it starts, so the first point is repeated with a straight
  // segment unless the ends already lie within the gap.
  if (points.first().distanceTo(points.last()) > kClosedGap) {
    points.append(points.first());
    bulges.append(0);
  }
  return true;
}

bool MakeHatchFromCurves(const AcDbObjectIdArray& curves) {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (!OutlineOfCurves(curves, points, bulges)) return false;
  DashOutline(points, bulges);
  CString layer;
  const bool coded = PromptLandUseCode(layer);
  // Runs before the answer is tested, so a cancel clears the dashes too; it must get the same
  // points and bulges as the first call.
  DashOutline(points, bulges);
  return coded && makeSolidHatch(layer, points, bulges);
}

// The polyline's own id as the loop; one whose ends only nearly meet (which the host does not
// take as a loop of its own) lends its vertices instead.
bool makeSolidHatch(const CString& layer, AcDbObjectId boundary) {
  std::unique_ptr<AcDbHatch> hatch = newSolidHatch();
  AcDbObjectIdArray loop;
  loop.append(boundary);
  if (hatch->appendLoop(AcDbHatch::kExternal, loop) == Acad::eOk) {
    hatch->setAssociative(false);
    return appendSolid(std::move(hatch), layer);
  }
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  {
    Opened<AcDbPolyline> polyline(boundary, AcDb::kForRead);
    if (!polyline) return false;
    for (unsigned i = 0; i < polyline->numVerts(); ++i) {
      AcGePoint2d point;
      double bulge = 0;
      polyline->getPointAt(i, point);
      polyline->getBulgeAt(i, bulge);
      points.append(point);
      bulges.append(bulge);
    }
  }
  return makeSolidHatch(layer, points, bulges);
}

bool makeSolidHatch(const CString& layer, const AcGePoint2dArray& points,
                    const AcGeDoubleArray& bulges) {
  std::unique_ptr<AcDbHatch> hatch = newSolidHatch();
  if (hatch->appendLoop(AcDbHatch::kExternal, points, bulges) != Acad::eOk) return false;
  return appendSolid(std::move(hatch), layer);
}

}  // namespace object
