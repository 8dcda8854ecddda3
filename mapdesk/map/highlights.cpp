/*
 * Turns loose geometries into display primitives in two fixed styles: highlights, whose sizes grow
 * with the scale denominator, and selected features, whose line width is constant. Both walk the
 * geometries in order, choose by the type number and append through the helpers of map_drawing, so
 * a later geometry is painted over an earlier one.
 */
#include "mapdesk/map/highlights.h"

#include "mapdesk/map/map_drawing.h"

namespace {
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr double kSelectedWidth = 0.5;  // millimetres
constexpr double kMillimetresPerPoint = 25.4 / 72;
}  // namespace

HighlightSymbols highlightSymbolsAt(double scale) { return {scale * 0.005, scale * 0.0025}; }

void drawHighlights(const std::vector<MapGeometry>& geometries, double scale,
                    double mapUnitsPerPoint, AcGiDisplayList& list) {
  const HighlightSymbols symbols = highlightSymbolsAt(scale);
  // At 1:1000 a marker is 5 points across; with 0.353 map units to a point its radius is 0.88 map
  // units.
  const double markerRadius = symbols.markerSize * mapUnitsPerPoint / 2;
  for (const MapGeometry& geometry : geometries) {
    switch (geometry.type) {
      case kMapPoint:
      case kMapMultipoint:
        for (const AcGePoint3d& point : geometry.points)
          addMapMarker(list, point, markerRadius, kMagenta);
        break;
      case kMapPolyline:
        // addMapLine takes millimetres and snaps them to a line weight: 1:1000 gives 2.5 points,
        // 0.88 mm, drawn as 0.90.
        addMapLine(list, geometry.points, kRed, symbols.lineWidth * kMillimetresPerPoint);
        break;
      case kMapPolygon:
        addMapFill(list, geometry.points, kMagenta);
        break;
      default:
        break;
    }
  }
}

void drawSelected(const std::vector<MapGeometry>& geometries, double markerRadius,
                  AcGiDisplayList& list) {
  for (const MapGeometry& geometry : geometries) {
    if (geometry.type == kMapPoint || geometry.type == kMapMultipoint) {
      for (const AcGePoint3d& point : geometry.points)
        addMapMarker(list, point, markerRadius, kCyan);
    } else if (geometry.type == kMapPolyline || geometry.type == kMapPolygon) {
      addMapLine(list, geometry.points, kCyan, kSelectedWidth, geometry.type == kMapPolygon);
    }
  }
}
