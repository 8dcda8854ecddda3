// Faces of shells and meshes as the hidden and flat views paint them: lit by a light at the
// viewer and painted far faces first, over all faces of a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/gi/displaylist.h"

// One face in display coordinates (x right, y up, z toward the viewer).
struct AcPlShadedFace {
  std::vector<std::vector<AcGePoint3d>> loops;  // the outline, then its holes
  std::vector<std::uint8_t> edgeVisibility;     // one per edge of the loops in turn; empty: all
  AcCmEntityColor color;                        // the face's own colour, or by layer for none
  double depth = 0;                             // z of the outline's farthest point
  double light = 1;                             // how much light it takes, 0 to 1
  std::size_t order = 0;                        // the order it was collected in
  AcGeVector3d outward;  // a closed shell's face: its normal out of the shell; zero: two-sided
};

// Where the faces are seen from: along z from far away, or from an eye point (display
// coordinates).
struct AcPlViewer {
  bool perspective = false;
  AcGePoint3d eye;
};

// The light a face of that normal takes from a light in the direction `light` (display
// coordinates; zero: by the viewer, (-1, 1, 2), over the viewer's left shoulder): 1 facing the
// light either way, falling with the angle between them to a floor for a face edge-on to it.
double acplFaceLight(const AcGeVector3d& normal, const AcGeVector3d& light = AcGeVector3d());

// Appends the faces of a shell or a mesh, lit from `light` as acplFaceLight takes it, numbered
// on from the faces already there. The faces of a shell whose faces close around a volume, each
// edge run once each way, know which side is out; those of other shells and of meshes are
// two-sided.
void acplAppendFaces(const AcGiShellPrimitive& shell, std::vector<AcPlShadedFace>& faces,
                     const AcGeVector3d& light = AcGeVector3d());
void acplAppendFaces(const AcGiMeshPrimitive& mesh, std::vector<AcPlShadedFace>& faces,
                     const AcGeVector3d& light = AcGeVector3d());

// Drops the faces of closed shells that turn away from the viewer: the shell's own faces in
// front of them hide them.
void acplDropBackFaces(std::vector<AcPlShadedFace>& faces, const AcPlViewer& viewer);

// Far faces first, by their farthest points (a small face in front of a large one's middle still
// comes after it); faces at one depth keep the order they were collected in.
void acplSortFarToNear(std::vector<AcPlShadedFace>& faces);
