// What TRIM and EXTEND share: their edges and the implied edge mode.
#pragma once

#include "host/db/dbdefs.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"

class AcDbCurve;

// Every curve of the current space (the edges when none are selected).
AcDbObjectIdArray pxaCurrentSpaceCurves();

// Whether edges count with their extensions (lines endless, arcs whole circles): EDGEMODE 1.
bool pxaEdgesExtend();

// Asks Extend or No extend and keeps it in EDGEMODE.
void pxaAskEdgeMode();

// Prints the current settings and what to select (", Select cutting edges ..."), then the edges:
// those selected, or every curve of the current space for none. False when cancelled.
bool pxaAskEdges(const wchar_t* heading, AcDbObjectIdArray& edges);

// Where the curve meets the edges (itself aside), the edges and the curve extended as the mode
// says.
AcGePoint3dArray pxaEdgeCrossings(const AcDbCurve* curve, AcDbObjectId self,
                                  const AcDbObjectIdArray& edges, AcDb::Intersect mode);
