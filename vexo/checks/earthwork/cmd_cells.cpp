// The earthwork cell commands: cells over a parcel, one test cell, and corner elevations changed
// by pointing at them.
#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "vexo/checks/earthwork/cell_regions.h"
#include "vexo/checks/earthwork/earthwork_commands.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/grid_layout.h"

namespace vexo {
namespace {

constexpr double kNear = 3;          // drawing units from the pointer to a corner
// Corners closer together than this count as one grid node shared by neighbouring cells.
constexpr double kSameCorner = 0.001;
constexpr double kMarkSize = 3;
constexpr double kTestSide = 20;
constexpr double kTestDesign = 25.0;

// One collected cell corner.
struct TfCorner {
  AcGePoint2d point;
  AcDbObjectId cell;
  double current = 0, design = 0;
  int index = 0;
};

// Lists corners cell by cell, so a node where four cells meet appears four times, each entry with
// its own cell and index. Cells are closed again here, which lets TfSetCornerHeight open them for
// writing later.
std::vector<TfCorner> TfCollectCorners() {
  std::vector<TfCorner> corners;
  for (AcDbObjectId id : TfSelectOnLayer(L"PXA_TF", CString())) {
    Opened<AcdbPxaTF> cell(id, AcDb::kForRead);
    if (!cell) continue;
    unsigned long count = 0;
    cell->GetNumPts(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
      TfCorner corner;
      corner.cell = id;
      corner.index = i;
      if (cell->GetPtAt(i, corner.point, corner.current, corner.design) == Acad::eOk)
        corners.push_back(corner);
    }
  }
  return corners;
}

int TfSetCornerHeight(AcDbObjectId cell, int index, double value, int kind) {
  {
    // The inner block closes the cell before the redraw, so the screen is refreshed from the
    // finished change and not while the cell is still open for writing.
    Opened<AcdbPxaTF> opened(cell, AcDb::kForWrite);
    if (!opened || opened->SetPtAt(index, value, kind) != Acad::eOk) return 0;
  }
  ads_name name;
  if (acdbGetAdsName(name, cell) == Acad::eOk) acedRedraw(name, 1);
  return 1;
}

// The corner marker, cleared on every exit.
class CornerMark {
 public:
  ~CornerMark() { clear(); }
  void show(const AcGePoint2d& at) {
    clear();
    at_ = AcGePoint3d(at.x, at.y, 0);
    TfMarkCorner(at_, kMarkSize, 1);
    shown_ = true;
  }
  void clear() {
    // The mark is cleared with the same point and size it was drawn with. The flag keeps a second
    // clear, or one before the first show, from touching the screen.
    if (shown_) TfMarkCorner(at_, kMarkSize, 0);
    shown_ = false;
  }

 private:
  AcGePoint3d at_;
  bool shown_ = false;
};

}  // namespace

// One round of pointing, clicking and typing; kind 0 edits the current elevation, any other kind
// the design elevation. True means that at least one cell took the value, and the commands below
// repeat as long as that holds. A right click, a cancelled prompt, a failed read or a drawing
// without cell corners gives false and so ends the command.
bool TfEditCornerHeights(int kind) {
  const std::vector<TfCorner> corners = TfCollectCorners();
  if (corners.empty()) return false;
  acutPrintf(L"\n选择:");
  CornerMark mark;
  TfCorner chosen;
  int type = 0;
  resbuf input{};
  while (acedGrRead(1, &type, &input) == RTNORM) {
    if (type == PXA_GRREAD_RIGHT) return false;
    if (type == PXA_GRREAD_DRAG) {
      AcGePoint3d pointer;
      M_ads_pt(input.resval.rpoint, pointer);
      mark.clear();
      // Takes the first corner in collection order within reach, not the nearest. Which of several
      // coinciding corners is found does not matter for the write, since that goes by position.
      const auto near = std::find_if(corners.begin(), corners.end(), [&](const TfCorner& c) {
        return c.point.distanceTo(AcGePoint2d(pointer.x, pointer.y)) < kNear;
      });
      if (near != corners.end()) {
        chosen = *near;
        mark.show(chosen.point);
      }
      continue;
    }
    if (type != PXA_GRREAD_POINT) continue;
    double value = kind == 0 ? chosen.current : chosen.design;
    if (!M_GetReal(kind == 0 ? L"输入现状标高值" : L"输入设计标高值", value, value, 0))
      return false;
    bool changed = false;
    // The value goes to every cell with a corner at this position, so neighbours keep the same
    // elevation at their shared node. At an inner node of four cells this makes four writes, and
    // one that fails does not stop the others.
    for (const TfCorner& corner : corners)
      if (corner.point.distanceTo(chosen.point) < kSameCorner &&
          TfSetCornerHeight(corner.cell, corner.index, value, kind))
        changed = true;
    return changed;
  }
  return false;
}

void ChgTfXzBg() {
  // Corners are collected afresh in each round, so the next prompt offers the elevations just
  // written.
  while (TfEditCornerHeights(0)) {}
}

void ChgTfSjBg() {
  while (TfEditCornerHeights(1)) {}
}

void ntfgrid() {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickParcelOutline, picked, at) != RTNORM) return;
  double spacing = kDefaultGridSpacing;
  if (!M_GetReal(kCellSpacing, kDefaultGridSpacing, spacing, 0) || spacing <= 0) return;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return;
  Opened<AcDbPolyline> parcel(id, AcDb::kForRead);
  AcDbExtents extents;
  if (!parcel || parcel->getGeomExtents(extents) != Acad::eOk) return;
  // Squares are laid from the upper-left corner of the extents, to the right and downward.
  const double xmin = extents.minPoint().x, ymax = extents.maxPoint().y;
  const int columns = TfSquaresOver(extents.maxPoint().x - xmin, spacing);
  const int rows = TfSquaresOver(ymax - extents.minPoint().y, spacing);
  acedSetStatusBarProgressMeter(L"正在处理", 0, columns);
  // Both loops include their upper bound: with 3 columns and 2 rows, 4 by 3 squares are tried. A
  // square that misses the parcel adds no cell, so the extra ones cost only time.
  for (int i = 0; i <= columns; ++i) {
    acedSetStatusBarProgressMeterPos(i);
    // A break is noticed between columns, and the cells made until then stay in the drawing.
    if (acedUsrBrk()) break;
    for (int j = 0; j <= rows; ++j)
      TfClipSquare(*parcel.get(), spacing, AcGePoint2d(xmin + i * spacing, ymax - j * spacing));
  }
  acedRestoreStatusBar();
}

void ntf() {
  ads_point none = {0, 0, 0}, point;
  if (!M_GetPt(kCellPoint, none, point, 1)) return;
  double heights[4] = {34.56, 35.23, 28.61, 39.6};
  const wchar_t* labels[4] = {L"hgt1", L"hgt2", L"hgt3", L"hgt4"};
  for (int i = 0; i < 4; ++i)
    if (!M_GetReal(labels[i], heights[i], heights[i], 0)) return;
  AcGePoint3d at;
  M_ads_pt(point, at);
  AcGePoint2dArray corners, elevations;
  // The picked point is the lower-left corner, yet the list starts at the upper left and runs
  // clockwise, as TfSquareOutline does. A pick at (0,0) gives (0,20), (20,20), (20,0), (0,0), and
  // the four typed heights follow that order.
  for (const AcGePoint2d& p : {AcGePoint2d(at.x, at.y + kTestSide),
                               AcGePoint2d(at.x + kTestSide, at.y + kTestSide),
                               AcGePoint2d(at.x + kTestSide, at.y), AcGePoint2d(at.x, at.y)})
    corners.append(p);
  // Each elevation pair travels as a point: x holds the typed height, y the fixed design height of
  // 25.
  for (double h : heights) elevations.append(AcGePoint2d(h, kTestDesign));
  auto cell = std::make_unique<AcdbPxaTF>();
  cell->setDatabaseDefaults();
  cell->setPline(corners);
  cell->setHeight(elevations);
  double figures[5] = {};
  if (M_Append(cell.get())) {
    // The figures are read while the cell is still open, before it is released and closed. If the
    // append fails they stay zero, and zeros are printed.
    cell->GetAreaAndTFL(figures);
    cell.release()->close();
  }
  acutPrintf(L"\n(%.2f,%.2f,%.2f,%.2f,%.2f)", figures[0], figures[1], figures[2], figures[3],
             figures[4]);
}

}  // namespace vexo
