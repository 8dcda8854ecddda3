// The 3D view: tubes between the wells' inverts and, on the gravity runs, hollow well shafts,
// drawn as shells in the viewport or written as polyface meshes.
#include <cstdint>

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/entities/pipes/pipes.h"
#include "plandb/entities/pipes/view3d/pipe_shells.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/shell_mesh.h"

namespace plandb {

// Draws nothing while the block view flag is set; otherwise M_View3dLine decides which shells the
// class of run has.
void PipeRun::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  if (M_LoadOrSaveBlockView(0, 0)) return;
  M_View3dLine(mode);
}

// Segment i joins wells i - 1 and i, so the count starts at 1 and a run of one well or none draws
// nothing.
void PipeRun::M_View3dLine(AcGiViewportDraw* draw) const {
  for (int i = 1; i < static_cast<int>(m_.wells.size()); ++i) M_ViewPipe(draw, i);
}

// A segment follows the shafts at both its ends: shaft 0, shaft 1, tube 1, shaft 2, tube 2.
void GravityRun::M_View3dLine(AcGiViewportDraw* draw) const {
  const int n = static_cast<int>(m_.wells.size());
  for (int i = 0; i < n; ++i) {
    M_ViewWell(draw, i, n - 1);
    if (i > 0) M_ViewPipe(draw, i);
  }
}

void GravityRun::M_ViewWell(AcGiViewportDraw* draw, int index, int last) const {
  const int n = static_cast<int>(m_.wells.size());
  // A lone well gets no shaft, although the loop in M_View3dLine does reach it.
  if (n < 2 || index < 0 || index >= n) return;
  const Well& well = m_.wells[static_cast<std::size_t>(index)];
  const auto vertices = pipes::shaftVertices(well, pipes::shaftRadii(well.diameter),
                                             pipes::shaftFloor(m_.wells, index, last));
  // One entry for each edge of each face, 30 times 4; zero hides the edge. The edge data keeps
  // only a pointer, so the array must live until M_Shell returns.
  std::uint8_t visibility[pipes::kShaftEdges] = {};
  AcGiEdgeData edges;
  edges.setVisibility(visibility);
  M_Shell(draw, pipes::kShaftVertices, vertices.data(), pipes::kShaftFaceList,
          pipes::shaftFaces().data(), &edges, nullptr, nullptr, m_.fields.materialId,
          pipes::kWellMarkerBase + index);
}

// The index is that of the downstream well, from 1 to n - 1.
void PipeRun::M_ViewPipe(AcGiViewportDraw* draw, int index) const {
  const int n = static_cast<int>(m_.wells.size());
  if (n < 2 || index < 1 || index >= n) return;
  const auto i = static_cast<std::size_t>(index);
  const pipes::Tube tube = pipes::tubeOf(m_.wells[i - 1], m_.wells[i]);
  std::uint8_t visibility[pipes::kTubeEdges] = {};
  AcGiEdgeData edges;
  edges.setVisibility(visibility);
  AcGiVertexData vertexData;
  // The averaged normals let the eight flat sides shade as a round pipe; the shafts pass none.
  vertexData.setNormals(tube.normals.data());
  M_Shell(draw, pipes::kTubeVertices, tube.vertices.data(), pipes::kTubeFaceList,
          pipes::tubeFaces().data(), &edges, nullptr, &vertexData, m_.fields.materialId,
          pipes::kSegmentMarkerBase + index);
}

void PipeRun::M_Shell(AcGiViewportDraw* draw, unsigned nbVertex, const AcGePoint3d* vertexList,
                      unsigned faceListSize, const int* faceList, const AcGiEdgeData* edgeData,
                      const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
                      AcDbObjectId materialId, int marker) const {
  drawOrMeshShell(draw, static_cast<int>(nbVertex), vertexList, static_cast<int>(faceListSize),
                  faceList, edgeData, faceData, vertexData, materialId, marker,
                  CString(layerName().c_str()), explodeSink_);
}

// The target is stored before the walk because M_Shell hands it on with every shell. The null
// context asks for meshes in place of drawing, and this path passes by the block view check in
// subViewportDraw.
void PipeRun::M_Explode(void* target) {
  assertReadEnabled();
  explodeSink_ = target;
  M_View3dLine(nullptr);
}

}  // namespace plandb
