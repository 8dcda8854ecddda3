// The highlight list: geometries drawn over the map after its layers, in symbols that grow with
// the scale denominator.
#pragma once

#include <vector>

#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"

// Geometry types by the GIS platform's numbers.
enum MapGeometryType {
  kMapPoint = 1,
  kMapMultipoint = 2,
  kMapPolyline = 3,
  kMapPolygon = 4,
};

struct MapGeometry {
  int type = 0;
  std::vector<AcGePoint3d> points;
};

// The symbol sizes at a scale denominator s: markers s × 0.005 and lines s × 0.0025, in points.
struct HighlightSymbols {
  double markerSize;
  double lineWidth;
};
HighlightSymbols highlightSymbolsAt(double scale);

// Appends the geometries to the list as the highlight symbols draw them at the scale: points in
// magenta markers, polylines in red, polygons filled magenta without outline; other types are
// not drawn. mapUnitsPerPoint turns the symbols' points into map units.
void drawHighlights(const std::vector<MapGeometry>& geometries, double scale,
                    double mapUnitsPerPoint, AcGiDisplayList& list);

// Appends a layer's selected features as the selection draws them: lines and outlines in cyan,
// 0.5 mm wide, points in cyan markers of the radius in map units.
void drawSelected(const std::vector<MapGeometry>& geometries, double markerRadius,
                  AcGiDisplayList& list);
