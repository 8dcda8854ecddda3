// The annotation marks: coordinate markers (two texts "X=" and "Y=" over a shelf line) and
// elevation marks (a block with a "标高" attribute over a solid triangle).
#pragma once

#include <vector>

#include "gisexport/planning/classes/kind_target.h"
#include "host/db/blockreference.h"
#include "host/gis/gis_types.h"

namespace gisexport::planning {

// A coordinate marker read from its pieces: "X=" gives the point's Y and "Y=" its X.
struct CoordMark {
  AcGePoint3d point;                 // z 0
  AcGePoint3d shelfStart, shelfEnd;  // the horizontal line
  double textHeight = 0;             // of the "X=" text
};
// 1 when exactly three matches (an "X=" text, a "Y=" text, a horizontal line, any case; later
// matches replacing earlier ones) were found, the vertices point, shelf start, shelf end appended.
int GetCoordMark(const AcDbEntity* marker, CoordMark& mark, std::vector<GisPoint>& vertices);
int OutCoordLine(const KindTarget& target, AcDbObjectId entity);
// The marker's texts as points.
int OutCoordText(const KindTarget& target, AcDbObjectId entity);

// An elevation mark: the last attribute tagged "标高" of a block reference.
struct ElevMark {
  AcGePoint3d blockPosition, attributePosition;
  double textHeight = 0;
  double elevation = 0;
};
int GetElevMark(const AcDbEntity* entity, ElevMark& mark);
// The first three corners of the last exploded solid whose corners all read, added as a ring.
int AddSolidRing(const AcDbEntity* entity, GisGeometry& polygon);
int OutElevText(const KindTarget& target, AcDbObjectId entity);
int OutElevSymbol(const KindTarget& target, AcDbObjectId entity);

}  // namespace gisexport::planning
