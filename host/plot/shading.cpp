#include "host/plot/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace {

// Light that reaches a face seen edge-on to the light, so that no face goes black.
constexpr double kAmbient = 0.3;
// The light stands by the viewer, above and to the left (display coordinates), so that the faces
// of a box seen from a corner take three lights.
const AcGeVector3d kLight = AcGeVector3d(-1, 1, 2).normal();

// The normal of a loop by Newell's rule (any loop, convex or not).
AcGeVector3d loopNormal(const std::vector<AcGePoint3d>& loop) {
  AcGeVector3d normal;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const AcGePoint3d& a = loop[i];
    const AcGePoint3d& b = loop[(i + 1) % loop.size()];
    normal += AcGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x),
                           (a.x - b.x) * (a.y + b.y));
  }
  return normal;
}

// Which way a shell's faces look when they close around a volume, each edge (by the places of its
// ends; edges of no length left out) run once each way: 1 out of it, -1 into it; 0 when they do
// not close.
int closedShellSide(const AcGiShellPrimitive& shell) {
  std::map<std::array<double, 3>, std::uint32_t> places;
  auto placeOf = [&places](const AcGePoint3d& p) {
    return places.try_emplace({p.x, p.y, p.z}, static_cast<std::uint32_t>(places.size()))
        .first->second;
  };
  std::unordered_map<std::uint64_t, int> runs;  // directed edges, from << 32 | to
  double volume = 0;                            // six times the enclosed volume
  const std::vector<std::int32_t>& list = shell.faceList;
  for (std::size_t i = 0; i < list.size();) {
    const auto count = static_cast<std::size_t>(std::abs(list[i]));
    for (std::size_t k = 0; k < count; ++k) {
      const AcGePoint3d& a = shell.vertices[list[i + 1 + k]];
      const AcGePoint3d& b = shell.vertices[list[i + 1 + (k + 1) % count]];
      const std::uint32_t from = placeOf(a), to = placeOf(b);
      if (from != to) ++runs[std::uint64_t{from} << 32 | to];
      if (k > 0 && k + 1 < count) {
        const AcGePoint3d& o = shell.vertices[list[i + 1]];
        volume += o.asVector().dotProduct(a.asVector().crossProduct(b.asVector()));
      }
    }
    i += count + 1;
  }
  if (runs.empty()) return 0;
  for (const auto& [edge, times] : runs) {
    const auto back = runs.find(edge >> 32 | (edge & 0xFFFFFFFFu) << 32);
    if (times != 1 || back == runs.end() || back->second != 1) return 0;
  }
  return volume > 0 ? 1 : volume < 0 ? -1 : 0;
}

void finishFace(AcPlShadedFace& face, std::vector<AcPlShadedFace>& faces,
                const AcGeVector3d& light, int side = 0) {
  const std::vector<AcGePoint3d>& outline = face.loops.front();
  face.depth = outline.front().z;
  for (const AcGePoint3d& point : outline) face.depth = std::min(face.depth, point.z);
  const AcGeVector3d normal = loopNormal(outline);
  face.light = acplFaceLight(normal, light);
  face.outward = normal * side;
  face.order = faces.size();
  faces.push_back(std::move(face));
}

}  // namespace

double acplFaceLight(const AcGeVector3d& normal, const AcGeVector3d& light) {
  const double length = normal.length();
  if (!(length > 0)) return kAmbient;
  const AcGeVector3d toLight = light.isZeroLength() ? kLight : light.normal();
  return kAmbient + (1 - kAmbient) * std::fabs(normal.dotProduct(toLight)) / length;
}

void acplAppendFaces(const AcGiShellPrimitive& shell, std::vector<AcPlShadedFace>& faces,
                     const AcGeVector3d& light) {
  const std::vector<std::int32_t>& list = shell.faceList;
  const int side = closedShellSide(shell);
  std::size_t edge = 0, faceIndex = 0;
  for (std::size_t i = 0; i < list.size();) {
    AcPlShadedFace face;
    if (faceIndex < shell.faceColors.size()) face.color = shell.faceColors[faceIndex];
    // One face and the holes that follow it.
    do {
      const auto count = static_cast<std::size_t>(std::abs(list[i]));
      std::vector<AcGePoint3d> loop;
      for (std::size_t k = 1; k <= count; ++k) loop.push_back(shell.vertices[list[i + k]]);
      for (std::size_t k = 0; k < count && !shell.edgeVisibility.empty(); ++k, ++edge)
        face.edgeVisibility.push_back(
            edge < shell.edgeVisibility.size() ? shell.edgeVisibility[edge] : 1);
      face.loops.push_back(std::move(loop));
      i += count + 1;
    } while (i < list.size() && list[i] < 0);
    finishFace(face, faces, light, side);
    ++faceIndex;
  }
}

void acplAppendFaces(const AcGiMeshPrimitive& mesh, std::vector<AcPlShadedFace>& faces,
                     const AcGeVector3d& light) {
  const std::size_t rows = mesh.rows, columns = mesh.columns;
  // Edges along the rows come first, then those along the columns.
  const std::size_t rowEdges = rows * (columns - 1);
  auto visible = [&mesh](std::size_t edge) -> std::uint8_t {
    return edge < mesh.edgeVisibility.size() ? mesh.edgeVisibility[edge] : 1;
  };
  std::size_t faceIndex = 0;
  for (std::size_t r = 0; r + 1 < rows; ++r) {
    for (std::size_t c = 0; c + 1 < columns; ++c, ++faceIndex) {
      const std::size_t at = r * columns + c;
      AcPlShadedFace face;
      face.loops.push_back({mesh.vertices[at], mesh.vertices[at + 1],
                            mesh.vertices[at + 1 + columns], mesh.vertices[at + columns]});
      if (!mesh.edgeVisibility.empty()) {
        face.edgeVisibility = {visible(r * (columns - 1) + c), visible(rowEdges + at + 1),
                               visible((r + 1) * (columns - 1) + c), visible(rowEdges + at)};
      }
      if (faceIndex < mesh.faceColors.size()) face.color = mesh.faceColors[faceIndex];
      finishFace(face, faces, light);
    }
  }
}

void acplDropBackFaces(std::vector<AcPlShadedFace>& faces, const AcPlViewer& viewer) {
  std::erase_if(faces, [&viewer](const AcPlShadedFace& face) {
    if (face.outward.isZeroLength()) return false;
    const AcGeVector3d toViewer = viewer.perspective
                                      ? viewer.eye - face.loops.front().front()
                                      : AcGeVector3d::kZAxis;
    return face.outward.dotProduct(toViewer) < 0;
  });
}

void acplSortFarToNear(std::vector<AcPlShadedFace>& faces) {
  std::stable_sort(
      faces.begin(), faces.end(),
      [](const AcPlShadedFace& a, const AcPlShadedFace& b) { return a.depth < b.depth; });
}
