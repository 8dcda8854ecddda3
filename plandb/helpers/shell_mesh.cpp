// Shells appended as polyface meshes.
#include "plandb/helpers/shell_mesh.h"

#include <memory>
#include <unordered_map>

#include "host/db/material.h"
#include "host/db/opened.h"
#include "host/db/polyfacemesh.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"

namespace {

// Turns a shell's face list into polyface meshes, or draws the shell when there is a viewport
// draw. M_ShellToMesh settles the layer, has ShellMeshFaces cut the faces, and passes them on to
// appendMesh. A shell whose vertices fit one mesh keeps its vertex list. A larger one is split
// face by face into parts, each with its own renumbered vertices. Both ways rely on each face
// index being a position in the vertex list given with it.
constexpr int kMostMeshVertices = 32767;  // what a face record's 16-bit index holds

CString meshLayer(AcDbObjectId materialId, const CString& layer) {
  Opened<AcDbMaterial> material(materialId, AcDb::kForRead);
  // A null material, or one without a name, falls back to the caller's layer.
  if (material && material->name() && *material->name()) return material->name();
  return layer;
}

// Box projection, mirrored in U and V, untransformed.
AcGiMapper meshMapper() {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mapper.setUTiling(AcGiMapper::kMirror);
  mapper.setVTiling(AcGiMapper::kMirror);
  mapper.setTransform(AcGeMatrix3d::scaling(1));
  return mapper;
}

// A mesh with these vertices and faces (indices into the vertices), appended to the current
// space with the material; nothing when it cannot be appended.
void appendMesh(const AcGePoint3d* vertices, const std::vector<int>& used,
                const std::vector<std::vector<int>>& faces, AcDbObjectId materialId,
                const CString& layer) {
  // The unique_ptr deletes the mesh if M_Append refuses it. After a successful append the pointer
  // is released to Opened, so it is not deleted here.
  auto made = std::make_unique<AcDbPolyFaceMesh>();
  made->setDatabaseDefaults();
  if (!M_Append(made.get())) return;
  Opened<AcDbPolyFaceMesh> mesh(made.release());
  for (int v : used) {
    auto* vertex = new AcDbPolyFaceMeshVertex(vertices[v]);
    if (mesh->appendVertex(vertex) != Acad::eOk) {
      delete vertex;
      continue;
    }
    vertex->close();
  }
  for (const std::vector<int>& face : faces) {
    auto* record = new AcDbFaceRecord;
    // The fourth index starts at 0, which a face record takes as no vertex, so a triangle stays a
    // triangle.
    record->setVertexAt(3, 0);
    for (std::size_t j = 0; j < face.size() && j < 4; ++j) {
      // Face records count vertices from 1: the triangle {0, 1, 2} is stored as 1, 2, 3, 0.
      record->setVertexAt(static_cast<Adesk::UInt16>(j), static_cast<Adesk::Int16>(face[j] + 1));
      record->makeEdgeInvisibleAt(static_cast<Adesk::UInt16>(j));
    }
    if (mesh->appendFaceRecord(record) != Acad::eOk) {
      delete record;
      continue;
    }
    record->close();
  }
  mesh->setMaterial(materialId);
  mesh->setMaterialMapper(meshMapper());
  mesh->setLayer(layer.GetString());
}

}  // namespace

void M_ShellToMesh(int nbVertex, const AcGePoint3d* vertices, int faceListSize, const int* faceList,
                   const void*, AcDbObjectId materialId, CString layer, int,
                   const void* explodeTarget) {
  if (explodeTarget || nbVertex < 0 || (nbVertex > 0 && !vertices) ||
      (faceListSize > 0 && !faceList))
    return;
  const CString name = meshLayer(materialId, layer);
  M_MakeLayer(name, 7, false);
  std::vector<std::vector<int>> faces =
      plandb::ShellMeshFaces(nbVertex, vertices, faceListSize, faceList);
  if (nbVertex <= kMostMeshVertices) {
    // The identity list: position v holds vertex v, so the face indices are used unchanged.
    std::vector<int> all(nbVertex);
    for (int v = 0; v < nbVertex; ++v) all[v] = v;
    appendMesh(vertices, all, faces, materialId, name);
    return;
  }
  // Too many vertices for one mesh: meshes of the faces in order, each with the vertices it uses.
  std::vector<int> used;
  std::unordered_map<int, int> local;
  std::vector<std::vector<int>> part;
  for (const std::vector<int>& face : faces) {
    int fresh = 0;
    // Counts the vertices this face would add. With 32766 used and two new ones the sum is 32768,
    // so the part is appended first and the face opens the next part.
    for (int v : face) fresh += local.count(v) ? 0 : 1;
    if (static_cast<int>(used.size()) + fresh > kMostMeshVertices) {
      appendMesh(vertices, used, part, materialId, name);
      used.clear();
      local.clear();
      part.clear();
    }
    std::vector<int> mapped;
    for (int v : face) {
      // emplace leaves a known vertex's entry alone. In an empty part the face {5, 9, 5} gives
      // used {5, 9} and mapped {0, 1, 0}.
      auto [it, added] = local.emplace(v, static_cast<int>(used.size()));
      if (added) used.push_back(v);
      mapped.push_back(it->second);
    }
    part.push_back(mapped);
  }
  if (!part.empty()) appendMesh(vertices, used, part, materialId, name);
}

namespace plandb {

void drawOrMeshShell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices,
                     int faceListSize, const int* faceList, const AcGiEdgeData* edges,
                     const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
                     AcDbObjectId material, std::intptr_t marker, const CString& layer,
                     const void* explodeTarget) {
  if (!draw) {
    M_ShellToMesh(nbVertex, vertices, faceListSize, faceList, vertexData, material, layer, 0,
                  explodeTarget);
    return;
  }
  // The traits apply to geometry drawn after them, so both are set before the shell call.
  draw->subEntityTraits().setMaterial(material);
  draw->subEntityTraits().setSelectionMarker(marker);
  draw->geometry().shell(static_cast<std::uint32_t>(nbVertex), vertices,
                         static_cast<std::uint32_t>(faceListSize), faceList, edges, faceData,
                         vertexData, true);
}

}  // namespace plandb
