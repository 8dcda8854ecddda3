// mkDX3D, CreateGridDx and ChgDX3DScale: the rectangle, spacing and factors asked, then the work.
#include "host/db/opened.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "text/common/sel_set.h"
#include "text/module_state.h"
#include "text/terrain/grid_mesh/grid_mesh.h"
#include "text/terrain/grid_mesh/grid_mesh_commands.h"
#include "text/terrain/grid_mesh/grid_mesh_memory.h"

namespace text {
namespace {

// The settings are a reference into the remembered memory, and each is stored as soon as it is
// answered: cancelling at the factor still keeps the new spacing.
void buildGridMesh(GridMeshSettings& settings) {
  ads_point first, second;
  if (acedGetPoint(nullptr, kUpperLeftCorner, first) != RTNORM) return;
  if (acedGetCorner(first, kLowerRightCorner, second) != RTNORM) return;
  double spacing = settings.spacing;
  if (!M_GetDist(kGridSpacing, settings.spacing, spacing, 0)) return;
  if (spacing == 0) {
    acutPrintf(L"\n数值须大于零!");
    return;
  }
  settings.spacing = spacing;
  double factor = settings.factor;
  if (!M_GetReal(kMeshZFactor, settings.factor, factor, 0)) return;
  settings.factor = factor;
  // The corners may be picked in any order, as LayTerrainGrid sorts them; their picked elevations
  // are dropped.
  const TerrainGrid grid = LayTerrainGrid(AcGePoint3d(first[0], first[1], 0),
                                          AcGePoint3d(second[0], second[1], 0), spacing);
  // The hint about the 3D view appears only when at least one mesh was made.
  if (BuildGridMeshes(grid, factor) > 0)
    acutPrintf(L"\n请用\"轴侧观察(VIEW3D)\"命令调整三维观察角度!");
}

}  // namespace

// Both commands run the same steps but remember their own spacing and factor.
void mkDX3D() { buildGridMesh(remembered<GridMeshMemory>().mkDX3D); }

void CreateGridDx() { buildGridMesh(remembered<GridMeshMemory>().createGridDx); }

void ChgDX3DScale() {
  const ResbufChain filter(
      acutBuildList(-4, L"<OR", RTDXF0, L"PXAXGDIXIN", RTDXF0, L"POLYLINE", -4, L"OR>", 0));
  const wchar_t* prompts[2] = {kSelectTerrainMeshes, L""};
  CSelSet selection;
  // The ":$" mode makes the selection use the two strings of the array, for adding and for
  // removing entities.
  if (selection.Select(L":$", prompts, nullptr, filter.get()) != RTNORM) return;
  double& rememberedFactor = remembered<GridMeshMemory>().rescale;
  double factor = rememberedFactor;
  if (!M_GetReal(kVerticalScale, rememberedFactor, factor, 0)) return;
  // A factor of 0 would flatten a mesh for good and a negative one would mirror it, so both become
  // 1, which is also what gets remembered.
  if (factor <= 0) factor = 1;
  rememberedFactor = factor;
  for (AcDbObjectId id : selection.ids()) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // The POLYLINE filter also lets ordinary old-style polylines through; ScaleTerrainZ returns 0
    // for them and leaves them alone.
    if (entity) ScaleTerrainZ(entity.get(), factor);
  }
}

}  // namespace text
