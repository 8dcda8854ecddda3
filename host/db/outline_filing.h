// Filing of planar outlines (regions, hatch loops) through the DWG filer.
#pragma once

#include <vector>

#include "host/base/status.h"
#include "host/ge/region.h"
#include "host/ge/region_outline.h"

class AcDbDwgFiler;

void writeOutline(AcDbDwgFiler* filer, const Outline& outline);
// Reads what writeOutline wrote; stops at the filer's first failure.
Acad::ErrorStatus readOutline(AcDbDwgFiler* filer, Outline& outline);

// The faces of a region: their count, then each outer loop with its count of holes and the holes.
void writeRegionFaces(AcDbDwgFiler* filer, const std::vector<RegionFace>& faces);
// Reads what writeRegionFaces wrote; stops at the filer's first failure.
Acad::ErrorStatus readRegionFaces(AcDbDwgFiler* filer, std::vector<RegionFace>& faces);
