// Arrowheads of dimensions and leaders: the standard shapes by name, at unit size with the tip
// at the origin and pointing along +X (the line comes from -X).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ge/matrix3d.h"

class AcDbEntity;

// Upper case with the leading underscore of the standard names; "" for the default (closed
// filled) arrowhead. Another name (a block of the drawing) is given back as it is.
std::wstring acdbArrowheadCanonicalName(const wchar_t* name);
bool acdbIsStandardArrowhead(const std::wstring& canonicalName);
// The shapes of a standard arrowhead placed by `place` (size, direction, tip); nothing for
// "_NONE" or a name that is not standard.
// Where a unit arrowhead goes: its tip at `tip`, pointing along the unit `x` in the plane of
// `normal`, scaled to `size`.
AcGeMatrix3d acdbArrowheadPlace(const AcGePoint3d& tip, const AcGeVector3d& x,
                                const AcGeVector3d& normal, double size);
void acdbArrowheadEntities(const std::wstring& canonicalName, const AcGeMatrix3d& place,
                           std::vector<std::unique_ptr<AcDbEntity>>& out);
