// Sheet-boundary lines drawn or tagged automatically.
#include "rgix/sheets/sheet_tools/sheet_division.h"

#include <cmath>
#include <memory>

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"
#include "rgix/sheets/sheet_tools/boundary_shapes.h"

namespace rgix {
namespace {

constexpr double kFrameWidth = 8;
constexpr int kFrameColor = 1;

CString numberText(int number) {
  CString text;
  text.Format(L"%d", number);
  return text;
}

// Cells of size cell needed to cover length: whole cells, plus one for a remainder.
int cellsToCover(double length, double cell) {
  // With cells of 300, a length of 1000 gives 3 whole cells covering 900, then a fourth for the
  // rest; 900 gives exactly 3. A cell of zero is never divided by and yields one cell for a
  // positive length.
  int n = cell > 0 ? static_cast<int>(length / cell) : 0;
  if (n * cell < length) ++n;
  return n;
}

// Shows the meter for a loop and restores the status bar on every exit.
class ProgressMeter {
 public:
  explicit ProgressMeter(int count) { acedSetStatusBarProgressMeter(L"正在处理", 0, count); }
  ~ProgressMeter() { acedRestoreStatusBar(); }
  // A copy would restore the status bar a second time when destroyed, so copying is ruled out.
  ProgressMeter(const ProgressMeter&) = delete;
  ProgressMeter& operator=(const ProgressMeter&) = delete;
  void set(int position) { acedSetStatusBarProgressMeterPos(position); }
};

}  // namespace

// Draws one closed, red, 8 wide rectangle and tags it with its code. "StreetType" "0" sets these
// frames apart from the street outlines, which FrameStreetBlocks tags "1".
void CLayout::MakeStreetFrame(const CString& layer, const AcGePoint2d& c1, const AcGePoint2d& c2,
                              const AcGePoint2d& c3, const AcGePoint2d& c4, const CString& code) {
  auto pline = std::make_unique<AcDbPolyline>();
  const AcGePoint2d corners[4] = {c1, c2, c3, c4};
  for (int i = 0; i < 4; ++i) pline->addVertexAt(i, corners[i]);
  pline->setElevation(0);
  pline->setDatabaseDefaults();
  pline->setConstantWidth(kFrameWidth);
  pline->setColorIndex(kFrameColor);
  pline->setLayer(layer);
  pline->setClosed(true);
  // Until the append succeeds the unique_ptr owns the polyline and frees it on this return.
  // Afterwards the database owns it, so the pointer is released and the entity closed instead of
  // deleted.
  if (!M_Append(pline.get())) return;
  AcDbPolyline* frame = pline.release();
  M_AddXdata(frame, L"StreetCode", code);
  M_AddXdata(frame, L"StreetType", L"0");
  frame->close();
}

int DrawSheetGrid(CLayout& layout, const CString& layer, const AcGePoint2d& p1,
                  const AcGePoint2d& p2, int scale, const AcGePoint3d& corner1,
                  const AcGePoint3d& corner2) {
  if (scale <= 0) return 0;
  // Paper millimetres become metres on the ground: a box 400 wide at 1:500 covers 400 * 500 *
  // 0.001 = 200.
  const double w = std::fabs(p2.x - p1.x) * scale * 0.001;
  const double h = std::fabs(p2.y - p1.y) * scale * 0.001;
  // Taking the smaller coordinates lets the two corners be given in any order.
  const double x0 = std::min(corner1.x, corner2.x), y0 = std::min(corner1.y, corner2.y);
  // The grid may reach past the range on the right and at the top: a range 1000 wide with frames
  // of 400 gets 3 columns, 1200 in all.
  const int columns = cellsToCover(std::fabs(corner2.x - corner1.x), w);
  const int rows = cellsToCover(std::fabs(corner2.y - corner1.y), h);
  ProgressMeter meter(rows * columns);
  int drawn = 0;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < columns; ++j) {
      meter.set(i * columns + j);
      // Frames drawn before the break stay in the drawing, and the meter's destructor restores the
      // status bar.
      if (acedUsrBrk()) return drawn;
      // Corners run counter-clockwise from the lower left. The number counts along the row first:
      // with 3 columns, the first frame of the second row is 1 * 3 + 0 + 1 = 4.
      layout.MakeStreetFrame(layer, {x0 + j * w, y0 + i * h}, {x0 + (j + 1) * w, y0 + i * h},
                             {x0 + (j + 1) * w, y0 + (i + 1) * h}, {x0 + j * w, y0 + (i + 1) * h},
                             numberText(i * columns + j + 1));
      ++drawn;
    }
  }
  return drawn;
}

// A selection sort: each pass moves the best remaining outline to position p. The band height must
// not be zero, which FrameStreetBlocks ensures before calling.
void SortStreetOutlines(std::vector<StreetOutline>& outlines, double bandHeight) {
  auto band = [&](const StreetOutline& o) {
    // With a band height of 100, centres at 250 and 210 share band 2 and are ordered by x, while
    // one at 180 falls in band 1 and comes later. Around zero the band is double: -50 and 50 both
    // give 0.
    return static_cast<long long>(((o.min.y + o.max.y) / 2) / bandHeight);
  };
  auto mid = [](const StreetOutline& o) { return (o.min.x + o.max.x) / 2; };
  for (size_t p = 0; p < outlines.size(); ++p) {
    size_t best = p;
    for (size_t k = p + 1; k < outlines.size(); ++k) {
      const auto bk = band(outlines[k]), bb = band(outlines[best]);
      if (bk > bb || (bk == bb && mid(outlines[k]) < mid(outlines[best]))) best = k;
    }
    std::swap(outlines[p], outlines[best]);
  }
}

void CLayout::FitStreetFrame(const CString& layer, const AcGePoint2d& p1, const AcGePoint2d& p2,
                             const AcGePoint3d& q1, const AcGePoint3d& q2, const CString& code) {
  const AcGePoint2dArray c = windowRectangle(p1, p2, q1, q2);
  // Without exactly four corners from windowRectangle no frame is drawn.
  if (c.length() == 4) MakeStreetFrame(layer, c[0], c[1], c[2], c[3], code);
}

int FrameStreetBlocks(CLayout& layout, const CString& layer, const AcGePoint2d& p1,
                      const AcGePoint2d& p2, const AcDbObjectIdArray& ids) {
  std::vector<StreetOutline> outlines;
  double heights = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents extents;
    // Outlines without readable extents get no frame and no number, and don't count in the mean
    // height.
    if (!entity || entity->getGeomExtents(extents) != Acad::eOk) continue;
    outlines.push_back({id, extents.minPoint(), extents.maxPoint()});
    heights += std::fabs(extents.maxPoint().y - extents.minPoint().y);
  }
  if (outlines.empty()) return 0;
  // The mean height serves as the band height, so outlines of 80 and 120 are sorted in bands of
  // 100.
  const double h = heights / outlines.size();
  // Outlines that are all flat would give a band height of zero, which the sort divides by.
  if (h <= 0) return 0;
  SortStreetOutlines(outlines, h);
  int numbered = 0;
  for (size_t p = 0; p < outlines.size(); ++p) {
    const CString code = numberText(static_cast<int>(p) + 1);
    const AcGePoint3d a(outlines[p].min.x, outlines[p].min.y, 0);
    const AcGePoint3d b(outlines[p].max.x, outlines[p].max.y, 0);
    const double d = a.distanceTo(b), angle = M_Angle(a, b);
    // The diagonal is lengthened by a quarter at both ends. From (0, 0) to (80, 60) it measures
    // 100, so the ends move by 25 to (-20, -15) and (100, 75): 120 by 90, or 1.5 times each side.
    AcGePoint3d a1, b1;
    M_Polar(a, angle + M_PI, d * 0.25, a1);
    M_Polar(b, angle, d * 0.25, b1);
    layout.FitStreetFrame(layer, p1, p2, a1, b1, code);
    // The first loop has closed its entities, so the outline can be opened for write now. If that
    // fails, its frame is already drawn and keeps the code, but the outline is not counted.
    Opened<AcDbEntity> outline(outlines[p].id, AcDb::kForWrite);
    if (!outline) continue;
    M_AddXdata(outline.get(), L"StreetCode", code);
    M_AddXdata(outline.get(), L"StreetType", L"1");
    ++numbered;
  }
  return numbered;
}

// The first id is the source and the rest are targets, so a single line changes nothing and
// returns 0.
int CopyStreetCode(const AcDbObjectIdArray& lines) {
  if (lines.isEmpty()) return 0;
  CString code, type;
  {
    // The inner scope closes the source before the loop; otherwise the same line listed again
    // could not be opened for write. Both values must be found before any line is touched.
    Opened<AcDbEntity> first(lines[0], AcDb::kForRead);
    if (!first || !M_GetXdata(first.get(), L"StreetCode", code) ||
        !M_GetXdata(first.get(), L"StreetType", type))
      return 0;
  }
  int changed = 0;
  for (int i = 1; i < lines.length(); ++i) {
    Opened<AcDbEntity> line(lines[i], AcDb::kForWrite);
    if (!line) continue;
    M_AddXdata(line.get(), L"StreetCode", code);
    M_AddXdata(line.get(), L"StreetType", type);
    ++changed;
  }
  return changed;
}

}  // namespace rgix
