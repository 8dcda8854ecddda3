/*
 * Lays a regular grid over a rectangle, gives its nodes terrain heights and builds polygon meshes
 * from them, block by block. LayTerrainGrid divides the sides, GridNodes lists the nodes of all
 * blocks in one array, and BuildGridMeshes has the heights filled in before MakeGridBlockMesh cuts
 * out each block's run. The node order is the contract between these steps: rows along x, stacked
 * along y. ScaleTerrainZ stands apart and stretches existing terrain vertically.
 */
#include "text/terrain/grid_mesh/grid_mesh.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polygonmesh.h"
#include "host/ed/usrbrk.h"
#include "plandb/entities/landscape/terrain_mesh.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"

namespace text {
namespace {

// AutoCAD limits a polygon mesh to 256 vertices in each direction, so a large grid has to be
// split.
constexpr int kCellsPerBlock = 100;

// The factor multiplies the present heights, so repeated calls add up: 2 and then 3 gives 6. The
// iterator belongs to the caller, hence the unique_ptr.
int scaleMesh(AcDbPolygonMesh* mesh, double factor) {
  std::unique_ptr<AcDbObjectIterator> it(mesh->vertexIterator());
  for (; it && !it->done(); it->step()) {
    AcDbPolygonMeshVertex* opened = nullptr;
    if (mesh->openVertex(opened, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
    Opened<AcDbPolygonMeshVertex> vertex(opened);
    AcGePoint3d position = vertex->position();
    position.z *= factor;
    vertex->setPosition(position);
  }
  return 1;
}

}  // namespace

GridSide LayGridSide(double length, double spacing) {
  GridSide side;
  // Written as a negation so that a NaN spacing is caught along with zero and negative ones.
  if (!(spacing > 0)) return side;
  const double quotient = length / spacing;
  side.cells = static_cast<int>(quotient);
  // A partial cell is rounded up so that the grid covers the whole length: 250 at spacing 20 is
  // 12.5, thus 13 cells.
  if (quotient > side.cells) ++side.cells;
  // The extra block keeps blockSize below 100: 250 cells give 3 blocks of 83, with 1 cell left
  // over by the division.
  side.blocks = side.cells / kCellsPerBlock + 1;
  side.blockSize = side.cells / side.blocks;
  return side;
}

TerrainGrid LayTerrainGrid(const AcGePoint3d& corner1, const AcGePoint3d& corner2, double spacing) {
  TerrainGrid grid;
  grid.x0 = std::min(corner1.x, corner2.x);
  grid.y0 = std::min(corner1.y, corner2.y);
  grid.spacing = spacing;
  grid.x = LayGridSide(std::fabs(corner2.x - corner1.x), spacing);
  grid.y = LayGridSide(std::fabs(corner2.y - corner1.y), spacing);
  return grid;
}

// Blocks are appended to the caller's vector, which should be empty, since their start indices
// refer to the array built here. The nodes have z 0 until their heights are computed.
AcGePoint3dArray GridNodes(const TerrainGrid& grid, std::vector<GridBlock>& blocks) {
  AcGePoint3dArray nodes;
  const double s = grid.spacing;
  for (int i = 0; i < grid.x.blocks; ++i)
    for (int j = 0; j < grid.y.blocks; ++j) {
      const GridBlock block{nodes.length(), grid.y.cellsOf(j), grid.x.cellsOf(i)};
      const double bx = grid.x0 + i * grid.x.blockSize * s;
      const double by = grid.y0 + j * grid.y.blockSize * s;
      // Both loops include the end, so 2 by 3 cells give 3 * 4 nodes. Neighbouring blocks repeat
      // the nodes of their common edge, which makes their meshes meet.
      for (int k = 0; k <= block.cellsY; ++k)
        for (int l = 0; l <= block.cellsX; ++l)
          nodes.append(AcGePoint3d(bx + l * s, by + k * s, 0));
      blocks.push_back(block);
    }
  return nodes;
}

int MakeGridMesh(const CString& layer, int m, int n, int closed, const AcGePoint3dArray& vertices) {
  auto* mesh =
      new AcDbPolygonMesh(AcDb::kSimpleMesh, static_cast<Adesk::Int16>(m),
                          static_cast<Adesk::Int16>(n), vertices, closed == 1, closed == 1);
  mesh->setLayer(layer.GetString());
  AcDbObjectId id;
  // The mesh passes to the database only on success; otherwise it is still owned here and must be
  // deleted.
  if (!M_Append(mesh, id)) {
    delete mesh;
    return 0;
  }
  mesh->close();
  return 1;
}

int MakeGridBlockMesh(const CString& layer, const AcGePoint3dArray& nodes, int first, int cellsY,
                      int cellsX, double factor, double lowest) {
  // m counts the rows along y and n the nodes along x, matching the order in GridNodes; swapping
  // them would scramble the surface.
  const int m = cellsY + 1, n = cellsX + 1;
  AcGePoint3dArray vertices;
  for (int i = 0; i < m * n; ++i) {
    AcGePoint3d node = nodes[first + i];
    // A z of -1 is replaced by the lowest height before the factor is applied; afterwards the
    // comparison would no longer match.
    if (node.z == -1) node.z = lowest;
    node.z *= factor;
    vertices.append(node);
  }
  return MakeGridMesh(layer, m, n, 0, vertices);
}

int BuildGridMeshes(const TerrainGrid& grid, double factor) {
  if (grid.x.cells <= 0 || grid.y.cells <= 0) return 0;
  const CString layer = M_GetLayerText(L"DX-3DM", 1);
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return 0;
  double lowest = points[0].z;
  for (const AcGePoint3d& p : points) lowest = std::min(lowest, p.z);
  std::vector<GridBlock> blocks;
  AcGePoint3dArray nodes = GridNodes(grid, blocks);
  if (!M_CalHgtByPt(points, nodes)) return 0;
  int made = 0;
  for (const GridBlock& block : blocks) {
    // A user break ends the loop but keeps the meshes already made, and they are counted in the
    // result.
    if (acedUsrBrk()) break;
    made +=
        MakeGridBlockMesh(layer, nodes, block.first, block.cellsY, block.cellsX, factor, lowest);
  }
  return made;
}

int ScaleTerrainZ(AcDbEntity* entity, double factor) {
  if (auto* mesh = AcDbPolygonMesh::cast(entity)) return scaleMesh(mesh, factor);
  if (auto* model = AcdbPxaxgDixin::cast(entity)) return model->setScale(factor) == Acad::eOk;
  return 0;
}

}  // namespace text
