// Map shapes into display lists: lines in a colour and width, fills, markers, images.
#pragma once

#include <cstdint>
#include <vector>

#include "host/ge/point3d.h"
#include "host/gi/displaylist.h"

// colour 0xRRGGBB; width in millimetres (the nearest line weight, at most 2.11 mm).
void addMapLine(AcGiDisplayList& list, const std::vector<AcGePoint3d>& points,
                std::uint32_t color, double width, bool closed = false);
void addMapFill(AcGiDisplayList& list, const std::vector<AcGePoint3d>& outline,
                std::uint32_t color);
// A filled round marker of the radius in map units.
void addMapMarker(AcGiDisplayList& list, const AcGePoint3d& at, double radius,
                  std::uint32_t color);

// The line weight nearest to a width in millimetres.
AcGiLineWeight mapLineWeightOf(double millimetres);
