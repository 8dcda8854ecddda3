// A polygon mesh entity by entity, for the tests that compare one as it was with one as it is:
// the mesh, then each vertex object it lists, with its owner, layer, colour and place.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/opened.h"
#include "host/db/polygonmesh.h"

namespace meshtest {

struct Seen {
  AcDbObjectId id, owner;
  std::wstring layer;
  int colour;
  AcGePoint3d at;
  bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "\n"
             << s.id.handle().value() << " owned by " << s.owner.handle().value() << " on \""
             << wideToUtf8(s.layer) << "\" colour " << s.colour << " at " << s.at.x << "," << s.at.y
             << "," << s.at.z;
}

// The mesh, then each vertex it lists; nothing for a mesh that cannot be read.
inline std::vector<Seen> meshEntities(AcDbObjectId meshId) {
  std::vector<Seen> seen;
  Opened<AcDbPolygonMesh> mesh(meshId, AcDb::kForRead);
  if (!mesh) return seen;
  seen.push_back({meshId, mesh->ownerId(), mesh->layerName(), mesh->colorIndex(), {}});
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  for (; !it->done(); it->step()) {
    AcDbPolygonMeshVertex* vertex = nullptr;
    if (mesh->openVertex(vertex, it->objectId(), AcDb::kForRead) != Acad::eOk) continue;
    seen.push_back({it->objectId(), vertex->ownerId(), vertex->layerName(), vertex->colorIndex(),
                    vertex->position()});
    vertex->close();
  }
  return seen;
}

}  // namespace meshtest
