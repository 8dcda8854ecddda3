/*
 * Builds the filled and unfilled primitives that map layers and highlights are drawn with and adds
 * them to a display list with their traits. Colours come as 0xRRGGBB and line widths in
 * millimetres, which are matched to the host's fixed set of line weights. Geometry with too few
 * points is skipped without notice.
 */
#include "mapdesk/map/map_drawing.h"

#include <cmath>

namespace {

AcCmEntityColor trueColorOf(std::uint32_t rgb) {
  // The casts keep the low eight bits of each shift: 0xFF8000 gives 255, 128, 0.
  return AcCmEntityColor(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                         static_cast<std::uint8_t>(rgb));
}

constexpr AcGiLineWeight kMapLineWeights[] = {
    kLnWt000, kLnWt005, kLnWt009, kLnWt013, kLnWt015, kLnWt018, kLnWt020, kLnWt025,
    kLnWt030, kLnWt035, kLnWt040, kLnWt050, kLnWt053, kLnWt060, kLnWt070, kLnWt080,
    kLnWt090, kLnWt100, kLnWt106, kLnWt120, kLnWt140, kLnWt158, kLnWt200, kLnWt211};

AcGiCapturedTraits mapTraits(std::uint32_t color, AcGiLineWeight weight, bool filled) {
  AcGiCapturedTraits traits;
  traits.color = trueColorOf(color);
  traits.lineWeight = weight;
  traits.fillType = filled ? kAcGiFillAlways : kAcGiFillNever;
  return traits;
}

}  // namespace

AcGiLineWeight mapLineWeightOf(double millimetres) {
  const double hundredths = millimetres * 100;
  // Only a strictly smaller distance replaces the choice, so a tie goes to the lighter weight:
  // 0.45 mm gives 0.40, not 0.50. Widths above 2.11 mm stay at 2.11.
  AcGiLineWeight nearest = kLnWt000;
  for (AcGiLineWeight weight : kMapLineWeights)
    if (std::fabs(int(weight) - hundredths) < std::fabs(int(nearest) - hundredths)) nearest = weight;
  return nearest;
}

void addMapLine(AcGiDisplayList& list, const std::vector<AcGePoint3d>& points,
                std::uint32_t color, double width, bool closed) {
  if (points.size() < 2) return;
  AcGiPolylinePrimitive line{points};
  // An outline that already ends on its first point gets no second closing point.
  if (closed && !(points.front() == points.back())) line.points.push_back(points.front());
  list.add(std::move(line), mapTraits(color, mapLineWeightOf(width), false));
}

void addMapFill(AcGiDisplayList& list, const std::vector<AcGePoint3d>& outline,
                std::uint32_t color) {
  if (outline.size() < 3) return;
  list.add(AcGiPolygonPrimitive{outline}, mapTraits(color, kLnWt000, true));
}

void addMapMarker(AcGiDisplayList& list, const AcGePoint3d& at, double radius,
                  std::uint32_t color) {
  list.add(AcGiCirclePrimitive{at, radius}, mapTraits(color, kLnWt000, true));
}
