/*
 * Copies a face list of longs into 32-bit integers for the virtual shell overload; the copy lives
 * only during that call, so an implementation must not keep the pointer.
 */
#include "host/gi/geometry.h"

#include <vector>

bool AcGiGeometry::shell(std::uint32_t nbVertex, const AcGePoint3d* vertexList,
                         std::uint32_t faceListSize, const long* faceList,
                         const AcGiEdgeData* edgeData, const AcGiFaceData* faceData,
                         const AcGiVertexData* vertexData, bool autoGenerateNormals) const {
  std::vector<std::int32_t> faces(faceList, faceList + (faceList ? faceListSize : 0));
  return shell(nbVertex, vertexList, faceListSize, faces.data(), edgeData, faceData, vertexData,
               autoGenerateNormals);
}
