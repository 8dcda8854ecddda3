// The dimension writers: radius and width dimensions as their texts and as one polyline of their
// lines and arrowheads, and slope arrows as the outlines of their three-vertex polylines.
#pragma once

#include "gisexport/planning/classes/kind_target.h"
#include "host/db/entity.h"
#include "host/gis/gis_types.h"

namespace gisexport::planning {

// The text of a dimension's own pieces; the later one wins.
struct DimText {
  CString text;
  double height = 0;
};

// The single-line and multiline texts among the entity's pieces, each through OutText or OutMText.
int OutDimTexts(const KindTarget& target, AcDbObjectId entity);
// Adds the entity's lines and the outlines of its solids (corners 0, 1, 2, 3, 0) as paths of the
// polyline; nested polylines and block references are searched the same way, their texts unused;
// arcs are left out. 1 when a path was added.
int CollectDimPaths(const AcDbEntity* entity, GisGeometry& polyline, DimText& text);
// One polyline feature per dimension, also without any path; `DimWidth` " " for an empty text and
// `TextHgt` 3.5 for a height of 0 or less.
int OutDimLines(const KindTarget& target, AcDbObjectId entity);
// One polyline feature per three-vertex polyline piece: the shaft and the arrowhead outlined by the
// head's start width; the piece's own attributes.
int OutSlopeArrows(const KindTarget& target, AcDbObjectId entity);

}  // namespace gisexport::planning
