// Which classes the POLYLINE and VERTEX records of DXF become, by their flags (group 70), and
// how a vertex read from DXF joins its polyline.
#pragma once

#include "host/db/vertexlist.h"

class AcRxClass;

// A 3D polyline (flag 8), a polygon mesh (flag 16), a polyface mesh (flag 64) or else a 2D
// polyline.
AcRxClass* acdbPolylineClassOfDxfFlags(int polylineFlags);
// The vertex class of a polyline of those flags: in a polyface mesh a record flagged 128 without
// 64 is a face record. Null when the polyline has no class.
AcRxClass* acdbVertexClassOfDxfFlags(int polylineFlags, int vertexFlags);
// Appends a vertex (or face record) to a 2D or 3D polyline or a mesh of its kind;
// eWrongObjectType when they do not belong together (the vertex is then not taken).
Acad::ErrorStatus acdbAppendDxfVertex(AcDbEntity* polyline, AcDbVertex* vertex);
