// What the vertices in space of 3D polylines and polygon meshes share: their type and its filing.
#pragma once

#include "host/base/status.h"
#include "host/ge/point3d.h"

class AcDbDwgFiler;

namespace AcDb {
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
}  // namespace AcDb

// The position, then the type as one byte.
Acad::ErrorStatus acdbOutVertex3d(AcDbDwgFiler* filer, const AcGePoint3d& position,
                                  AcDb::Vertex3dType type);
// eInvalidInput (nothing taken) for a type that is none.
Acad::ErrorStatus acdbInVertex3d(AcDbDwgFiler* filer, AcGePoint3d& position,
                                 AcDb::Vertex3dType& type);
// The DXF VERTEX flags of a type (8 a fitted vertex, 16 a control point) and the type of flags.
int acdbVertex3dDxfFlags(AcDb::Vertex3dType type);
AcDb::Vertex3dType acdbVertex3dTypeOfDxfFlags(int flags);
