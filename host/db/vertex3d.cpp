/*
 * Files a 3D vertex as its position and one type byte, and maps the type to and from DXF flag
 * bits.
 */
#include "host/db/vertex3d.h"

#include "host/db/filer/dwgfiler.h"

namespace {
enum VertexFlags { kFitVertex = 8, kControlPoint = 16 };
}  // namespace

Acad::ErrorStatus acdbOutVertex3d(AcDbDwgFiler* filer, const AcGePoint3d& position,
                                  AcDb::Vertex3dType type) {
  filer->writePoint3d(position);
  filer->writeUInt8(static_cast<Adesk::UInt8>(type));
  return filer->filerStatus();
}

Acad::ErrorStatus acdbInVertex3d(AcDbDwgFiler* filer, AcGePoint3d& position,
                                 AcDb::Vertex3dType& type) {
  AcGePoint3d read;
  Adesk::UInt8 kind = 0;
  filer->readPoint3d(&read);
  filer->readUInt8(&kind);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (kind > AcDb::k3dFitVertex) return Acad::eInvalidInput;
  // The outputs are set only after both reads and the range check pass, so a failure leaves the
  // caller's values as they were.
  position = read;
  type = static_cast<AcDb::Vertex3dType>(kind);
  return Acad::eOk;
}

int acdbVertex3dDxfFlags(AcDb::Vertex3dType type) {
  return type == AcDb::k3dFitVertex       ? kFitVertex
         : type == AcDb::k3dControlVertex ? kControlPoint
                                          : 0;
}

// The control bit is tested first, so flags with both bits (24) give a control vertex; bits other
// than these two are ignored.
AcDb::Vertex3dType acdbVertex3dTypeOfDxfFlags(int flags) {
  return flags & kControlPoint ? AcDb::k3dControlVertex
         : flags & kFitVertex  ? AcDb::k3dFitVertex
                               : AcDb::k3dSimpleVertex;
}
