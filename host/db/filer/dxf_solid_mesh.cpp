/*
 * Writes a solid's mesh as a run of VERTEX records: positions first, then faces that name those
 * positions by their place in the run, so both loops must keep the mesh's order.
 */
#include "host/db/filer/dxf_solid_mesh.h"

#include "host/db/filer/dxffiler.h"
#include "host/db/solid3d.h"

namespace {

constexpr Adesk::Int16 kMeshVertex = 192;  // polyface mesh vertex with a position
constexpr Adesk::Int16 kFaceRecord = 128;

void recordHead(AcDbDxfFiler& out, const AcDb3dSolid& solid, AcDbHandle handle) {
  out.writeItem(0, L"VERTEX");
  out.writeItem(5, handle.text().c_str());
  out.writeObjectId(330, solid.objectId());
  out.writeItem(100, L"AcDbEntity");
  out.writeItem(8, solid.layerName().c_str());
}

}  // namespace

void writeSolidMeshRecords(AcDbDxfFiler& out, const AcDb3dSolid& solid,
                           const std::function<AcDbHandle()>& nextHandle) {
  const SolidMesh mesh = solid.mesh();
  for (const AcGePoint3d& vertex : mesh.vertices) {
    recordHead(out, solid, nextHandle());
    out.writeItem(100, L"AcDbVertex");
    out.writeItem(100, L"AcDbPolyFaceMeshVertex");
    out.writePoint3d(10, vertex);
    out.writeInt16(70, kMeshVertex);
  }
  for (const SolidMesh::Face& face : mesh.faces) {
    recordHead(out, solid, nextHandle());
    out.writeItem(100, L"AcDbFaceRecord");
    // A face has no position of its own; its shape lies in the corner numbers below.
    out.writePoint3d(10, AcGePoint3d::kOrigin);
    out.writeInt16(70, kFaceRecord);
    for (size_t i = 0; i < face.corners.size(); ++i) {
      // Counting from 1 leaves room for the sign: index 0 becomes 1, or -1 when its edge is
      // hidden, whereas 0 could not be negated.
      const auto corner = static_cast<Adesk::Int16>(face.corners[i] + 1);
      out.writeInt16(static_cast<int>(71 + i), face.edgeVisible[i] ? corner : Adesk::Int16(-corner));
    }
  }
}
