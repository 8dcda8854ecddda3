// Filing of planar outlines (regions, hatch loops) through the DWG filer.
#pragma once

#include "host/base/status.h"
#include "host/ge/region_outline.h"

class AcDbDwgFiler;

void writeOutline(AcDbDwgFiler* filer, const Outline& outline);
// Reads what writeOutline wrote; stops at the filer's first failure.
Acad::ErrorStatus readOutline(AcDbDwgFiler* filer, Outline& outline);
