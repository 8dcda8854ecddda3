// Shells (vertex and face lists with holes) drawn into the drawing as polyface meshes.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/point3d.h"

class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcGiViewportDraw;

// Appends the shell to the current space as polyface meshes of at most 32767 vertices, faces cut
// into triangles and quadrilaterals with invisible edges, on the layer named after the material
// (else `layer`). Does nothing with an explode target.
// Faces that name a vertex outside the list are skipped; a count that runs past the list ends it.
void M_ShellToMesh(int nbVertex, const AcGePoint3d* vertices, int faceListSize, const int* faceList,
                   const void* vertexData, AcDbObjectId materialId, CString layer, int unused,
                   const void* explodeTarget);

namespace plandb {

// The shell path of the 3D entities: with a viewport draw, the shell drawn with the material and
// the selection marker, normals generated; without one, the shell to M_ShellToMesh on `layer`
// with the explode target.
void drawOrMeshShell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices,
                     int faceListSize, const int* faceList, const AcGiEdgeData* edges,
                     const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
                     AcDbObjectId material, std::intptr_t marker, const CString& layer,
                     const void* explodeTarget);

// The faces of a shell as mesh faces: each of 1 to 4 vertex indices into the shell.
std::vector<std::vector<int>> ShellMeshFaces(int nbVertex, const AcGePoint3d* vertices,
                                             int faceListSize, const int* faceList);

}  // namespace plandb
