// tfgrid: the grid over a picked red line (one square of margin all round) or two corners.
#include <optional>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/grid_layout.h"

namespace vexo {
namespace {


// World points, the first meant as the upper-left corner of the grid and the second as the
// lower-right.
struct Corners {
  AcGePoint3d first, second;
};

// The picked boundary becomes a closed red line of width 1; its extents with one square of
// margin give the corners, when it has extents.
std::optional<Corners> cornersOfBoundary(const ads_name picked, double spacing) {
  const CString redLine = M_GetLayerText(L"HX-YDJ", 1);
  M_SetLayLineTyle(redLine, L"DIVIDE");
  ads_name name;
  if (!M_CvtCurvToPln(picked, 1, name)) return std::nullopt;
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return std::nullopt;
  Opened<AcDbPolyline> boundary(id, AcDb::kForWrite);
  if (!boundary) return std::nullopt;
  std::optional<Corners> corners;
  AcDbExtents extents;
  if (boundary->getGeomExtents(extents) == Acad::eOk) {
    const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
    // Extents from (0,0) to (100,60) with spacing 20 give (-20,80) and (120,-20).
    corners = Corners{{low.x - spacing, high.y + spacing, 0}, {high.x + spacing, low.y - spacing, 0}};
  }
  // This runs whether or not extents were found, so the boundary becomes the red line even when
  // the corners must then be typed.
  boundary->setClosed(true);
  boundary->setLinetypeScale(0.1);
  boundary->setLayer(redLine);
  return corners;
}

// Both picks are converted only at the end, because acedGetCorner needs its base point in the
// coordinates of the user, not of the world.
std::optional<Corners> typedCorners() {
  ads_point first, second;
  if (acedGetPoint(nullptr, kGridUpperLeft, first) != RTNORM) return std::nullopt;
  if (acedGetCorner(first, kGridLowerRight, second) != RTNORM) return std::nullopt;
  Corners corners;
  M_ads_pt(first, corners.first);
  M_ads_pt(second, corners.second);
  return corners;
}

}  // namespace

void tfgrid() {
  if (!TfCheckUcs()) return;
  TfLoadLayers();
  double spacing = kDefaultGridSpacing;
  if (!M_GetReal(kEarthworkGridSpacing, kDefaultGridSpacing, spacing, 0) || spacing <= 0) return;
  ads_name picked;
  ads_point at;
  const int pick = acedEntSel(kPickRedLine, picked, at);
  // Only a cancel ends the command here. A pick that finds nothing, or a boundary that gives no
  // corners, leads on to the two typed corners.
  if (pick == RTCAN) return;
  std::optional<Corners> corners;
  if (pick == RTNORM) corners = cornersOfBoundary(picked, spacing);
  if (!corners) corners = typedCorners();
  if (!corners) return;
  const CString& gridLayer = TfLayer(EarthworkLayer::kGrid);
  // The old grid lines go only once the new corners are known, so leaving any earlier prompt keeps
  // the old grid and its record.
  TfEraseAll(TfSelectOnLayer(L"LINE", gridLayer));
  const TfGridInfo grid = TfGridOverCorners(corners->first, corners->second, spacing);
  TfDrawGridLines(grid, gridLayer);
  // Later commands read the grid from this record through TfLoadGrid, not from the lines, so it
  // must match what was just drawn.
  TfSaveGrid(grid.origin, grid.spacing, grid.columns, grid.rows);
}

}  // namespace vexo
