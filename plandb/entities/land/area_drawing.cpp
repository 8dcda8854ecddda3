/*
 * Builds the hatches laid over a land outline and sends pieces either to the display or to an
 * explode. The hatch builders append loops as they come, so a caller closes each with closeLoop
 * first. The evaluated hatch belongs to the caller until drawOrKeep takes it, whichever way it
 * goes. No state is kept between calls.
 */
#include "plandb/entities/land/area_drawing.h"

#include <cmath>

#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/helpers/entity_parts.h"

namespace plandb::land {

namespace {

constexpr double kClosingGap = 0.0001;

void appendLoops(AcDbHatch& hatch, const std::vector<HatchLoop>& loops) {
  for (const HatchLoop& loop : loops) hatch.appendLoop(loop.type, loop.points, loop.bulges);
}

}  // namespace

void closeLoop(AcGePoint2dArray& points, AcGeDoubleArray& bulges) {
  // The emptiness test must come first, since first() and last() need a point. A single point is
  // at distance 0 and stays alone.
  if (points.isEmpty() || points.first().distanceTo(points.last()) <= kClosingGap) return;
  points.append(points.first());
  bulges.append(0.0);
}

std::unique_ptr<AcDbHatch> newColourFill(const std::vector<HatchLoop>& loops,
                                         Adesk::UInt32 packedColour) {
  auto fill = std::make_unique<AcDbHatch>();
  fill->setPattern(AcDbHatch::kPreDefined, L"solid");
  fill->setDatabaseDefaults();
  appendLoops(*fill, loops);
  fill->evaluateHatch(true);
  AcCmColor colour;
  colour.setColor(packedColour);
  // The colour is set after setDatabaseDefaults, which would otherwise replace it with the
  // database's current colour.
  fill->setColor(colour, true);
  return fill;
}

std::unique_ptr<AcDbHatch> newPatternHatch(const std::vector<HatchLoop>& loops,
                                           const CString& pattern, double scale,
                                           double angleDegrees) {
  auto hatch = std::make_unique<AcDbHatch>();
  appendLoops(*hatch, loops);
  // Angle and scale come before setPattern, which builds the pattern from them. The host wants
  // radians: 45 degrees becomes about 0.785.
  hatch->setPatternAngle(angleDegrees * M_PI / 180.0);
  hatch->setPatternScale(scale);
  hatch->setPattern(AcDbHatch::kPreDefined, pattern.GetString());
  hatch->evaluateHatch(true);
  hatch->setColorIndex(AcCmEntityColor::kACIforeground);
  return hatch;
}

void drawOrKeep(AcGiWorldDraw* draw, const AcDbEntity& owner, std::unique_ptr<AcDbEntity> entity,
                AcDbVoidPtrArray& pieces) {
  if (!draw) {
    pieces.append(entity.release());
    return;
  }
  draw->subEntityTraits().setSelectionMarker(0);
  plandb::drawAsPart(draw, *entity, owner);
}

void drawOutline(AcGiCommonDraw* draw, const AcDbPolyline& outline) {
  draw->subEntityTraits().setColor(AcCmEntityColor::kACIforeground);
  draw->subEntityTraits().setSelectionMarker(0);
  draw->rawGeometry()->pline(outline);
}

}  // namespace plandb::land
