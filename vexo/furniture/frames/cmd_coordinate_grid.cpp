// hzbw: crosses at the grid nodes inside a frame's inner line (or two corners), ticks on its
// left, right and bottom edges and coordinate labels in metres.
#include <cmath>
#include <numbers>
#include <optional>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"
#include "vexo/common/module_resources.h"
#include "vexo/furniture/frames/coordinate_grid.h"
#include "vexo/furniture/frames/frames_commands.h"

namespace vexo {
namespace {

constexpr double kCrossArm = 0.05;  // in spacings
constexpr int kIntersectionSnap = 32;

// The bounding box of a picked lightweight polyline's vertices; none for anything else.
std::optional<GridArea> areaOfFrame(const ads_name picked) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return std::nullopt;
  Opened<AcDbPolyline> line(id, AcDb::kForRead);
  if (!line || line->numVerts() < 2) return std::nullopt;
  AcGePoint2d p;
  line->getPointAt(0, p);
  GridArea area{p.x, p.x, p.y, p.y};
  for (unsigned i = 1; i < line->numVerts(); ++i) {
    line->getPointAt(i, p);
    area = {std::min(area.xmin, p.x), std::max(area.xmax, p.x), std::min(area.ymin, p.y),
            std::max(area.ymax, p.y)};
  }
  return area;
}

// Two corners with intersection snap, the snap mode restored whatever the answers.
std::optional<GridArea> areaOfCorners() {
  int saved = 0;
  M_GetSysVar(L"osmode", saved);
  M_SetSysVar(L"osmode", kIntersectionSnap);
  ads_point first, second;
  const bool given = acedGetPoint(nullptr, kLowerLeftCorner, first) == RTNORM &&
                     acedGetCorner(first, kUpperRightCorner, second) == RTNORM;
  M_SetSysVar(L"osmode", saved);
  if (!given) return std::nullopt;
  AcGePoint3d a, b;
  M_ads_pt(first, a);
  M_ads_pt(second, b);
  return GridArea{std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

struct Labels {
  CString layer;
  double height;
  int units;
  // The label's width and two digits more: the length of its tick.
  double tick(const CString& label) const {
    return M_GetTextLen(label, L"00", kDimhtStyle, kLabelWidthFactor, height);
  }
};

CString gridLabel(const wchar_t* axis, std::int64_t position, int units) {
  CString text;
  text.Format(L"%s%d", axis, int(position / units));
  return text;
}

}  // namespace

void hzbw() {
  int units = 1;
  M_GetPageUnit(units);
  Labels labels{M_GetLayerText(L"TX-ZBW", 1), 3.5, units};
  M_GetTextHgt(labels.height);
  ads_name picked;
  ads_point at;
  std::optional<GridArea> area;
  if (acedEntSel(kPickInnerFrame, picked, at) == RTNORM) {
    area = areaOfFrame(picked);
  } else {
    area = areaOfCorners();
  }
  if (!area) return;
  int spacing = units * 100;
  if (!M_GetInt(kCoordinateGridSpacing, units * 100, spacing, 0)) return;
  if (spacing <= 0) {
    acutPrintf(L"\n网格间距必须大于0!");
    return;
  }
  M_MakePxaStyle(1);
  const std::optional<GridPositions> grid = GridPositionsIn(*area, spacing);
  if (!grid) {
    acutPrintf(L"\n坐标超出范围，无法标注网格!");
    return;
  }
  const double h = labels.height, s = spacing, arm = kCrossArm * s;
  const CString& layer = labels.layer;
  acedSetStatusBarProgressMeter(L"正在处理", 0,
                                int(std::trunc((area->ymax - double(grid->rows.first)) / s)));
  for (std::int64_t row = 0; row < grid->rows.count; ++row) {
    const double y = double(grid->rows.first + row * spacing);
    const CString xLabel = gridLabel(L"X", grid->rows.first + row * spacing, units);
    const double d = labels.tick(xLabel);
    M_MakeLine(layer, AcGePoint3d(area->xmin, y, 0), AcGePoint3d(area->xmin + d, y, 0));
    M_MakeLine(layer, AcGePoint3d(area->xmax, y, 0), AcGePoint3d(area->xmax - d, y, 0));
    MakeLabelText(layer, xLabel, {area->xmin + h, y + h / 2, 0}, h, 0);
    MakeLabelText(layer, xLabel, {area->xmax - d, y + h / 2, 0}, h, 0);
    acedSetStatusBarProgressMeterPos(int(row));
    if (acedUsrBrk()) {
      acedRestoreStatusBar();
      return;
    }
    for (std::int64_t column = 0; column < grid->columns.count; ++column) {
      const std::int64_t xPosition = grid->columns.first + column * spacing;
      const double x = double(xPosition);
      M_MakeLine(layer, AcGePoint3d(x - arm, y, 0), AcGePoint3d(x + arm, y, 0));
      M_MakeLine(layer, AcGePoint3d(x, y - arm, 0), AcGePoint3d(x, y + arm, 0));
      if (row != 0) continue;
      const CString yLabel = gridLabel(L"Y", xPosition, units);
      M_MakeLine(layer, AcGePoint3d(x, area->ymin, 0),
                 AcGePoint3d(x, area->ymin + labels.tick(yLabel), 0));
      MakeLabelText(layer, yLabel, {x - h / 2, area->ymin + h, 0}, h, std::numbers::pi / 2);
    }
  }
  acedRestoreStatusBar();
}

}  // namespace vexo
