// The grid terrain mesh: a square grid over a rectangle, its node heights from the terrain
// points times a factor, drawn as polygon meshes of at most about 100 cells a side that share
// their border nodes.
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

class AcDbEntity;

namespace text {

// Cells of a whole number of spacings, one more for a part; blocks of cells along one side.
struct GridSide {
  int cells = 0;      // ⌈length ÷ spacing⌉
  int blocks = 0;     // trunc(cells ÷ 100 + 1)
  int blockSize = 0;  // cells div blocks; the last block takes the rest
  int cellsOf(int block) const {
    return block == blocks - 1 ? cells - (blocks - 1) * blockSize : blockSize;
  }
};
GridSide LayGridSide(double length, double spacing);

// One block's nodes in the node list.
struct GridBlock {
  int first = 0;
  int cellsY = 0;
  int cellsX = 0;
};

// The grid over the rectangle of the two corners: its lower-left corner, spacing and sides.
struct TerrainGrid {
  double x0 = 0, y0 = 0, spacing = 0;
  GridSide x, y;
};
TerrainGrid LayTerrainGrid(const AcGePoint3d& corner1, const AcGePoint3d& corner2, double spacing);
// Every block's nodes, x blocks outer and y blocks inner, each row by row from the lowest, z 0.
AcGePoint3dArray GridNodes(const TerrainGrid& grid, std::vector<GridBlock>& blocks);

// An open simple mesh of M rows of N vertices on the layer; 1 when appended.
int MakeGridMesh(const CString& layer, int m, int n, int closed, const AcGePoint3dArray& vertices);
// The block's nodes, −1 replaced by the lowest height, times the factor.
int MakeGridBlockMesh(const CString& layer, const AcGePoint3dArray& nodes, int first, int cellsY,
                      int cellsX, double factor, double lowest);
// The meshes of the grid on the layer of "DX-3DM" from the drawing's terrain points; the number
// made (a user break stops between blocks).
int BuildGridMeshes(const TerrainGrid& grid, double factor);

// A polygon mesh's heights times the factor, or a terrain model's scale set to it; 1 when the
// entity was changed.
int ScaleTerrainZ(AcDbEntity* entity, double factor);

}  // namespace text
