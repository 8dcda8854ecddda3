/*
 * Sums the volume texts of a strip, rounds the sums for display and lays out the table that shows
 * them. Data runs from texts to TfStripSums, then to whole hundredths, then to strings written
 * into cells. Lines, cell texts and the totals label all start from TfTableCorner and use the grid
 * spacing as cell size, so they stay aligned only while they share both. The byColumns flag swaps
 * the two axes and must be the same in all calls for one table.
 */
#include "vexo/checks/earthwork/statistics.h"

#include <cmath>

#include "host/ge/point3d.h"
#include "plandb/helpers/entity_creation.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/common/module_resources.h"

namespace vexo {
namespace {

constexpr double kTableTextHeight = 0.12;
// Also the size of the arrays of four that the loops index; a larger value would run past their
// ends.
constexpr int kTableValues = 4;

// The number of strips: grid rows, or grid columns.
int stripCount(const TfGridInfo& grid, bool byColumns) {
  return byColumns ? grid.columns : grid.rows;
}

}  // namespace

// Volume and area choose their side separately, each by its own sign. A "-0.00" text goes to the
// cut side and adds nothing.
void TfAddVolumeText(TfStripSums& sums, const CString& text, const CString& area) {
  const double volume = TfLeadingNumber(text);
  (volume > 0 ? sums.fillVolume : sums.cutVolume) += volume;
  const double squareMetres = TfLeadingNumber(area);
  (squareMetres > 0 ? sums.fillArea : sums.cutArea) += squareMetres;
}

TfShownValues TfShown(const TfStripSums& sums) {
  TfShownValues shown;
  const double numbers[kTableValues] = {sums.fillVolume, sums.cutVolume, sums.fillArea,
                                        sums.cutArea};
  // Rounding to thousandths first absorbs binary error: 1.005 becomes 1005, then 1010 / 10 = 101,
  // shown as 1.01. The sign is dropped, so cut values show without a minus.
  for (int j = 0; j < kTableValues; ++j)
    shown[j] = (std::llround(std::fabs(numbers[j]) * 1000) + 5) / 10;
  return shown;
}

std::array<CString, 4> TfStripValues(const TfShownValues& values) {
  std::array<CString, 4> texts;
  // Integer formatting avoids a second rounding; 1205 gives 12.05, the padding keeping the zero.
  // It relies on values not below 0, as TfShown delivers.
  for (int j = 0; j < kTableValues; ++j)
    texts[j].Format(L"%lld.%02lld", values[j] / 100, values[j] % 100);
  return texts;
}

// World y falls as rows go down. With origin (0, 80), spacing 20 and 5 x 4 squares, row 1 spans y
// 60 to 40 and column 1 spans x 20 to 40.
std::array<AcGePoint2d, 4> TfStripRectangle(const TfGridInfo& grid, int strip, bool byColumns) {
  const double x = grid.origin.x, y = grid.origin.y, s = grid.spacing;
  double left, top, right, bottom;
  if (byColumns) {
    left = x + strip * s, right = x + (strip + 1) * s, top = y, bottom = y - grid.rows * s;
  } else {
    left = x, right = x + grid.columns * s, top = y - strip * s, bottom = y - (strip + 1) * s;
  }
  return {AcGePoint2d(left, top), AcGePoint2d(right, top), AcGePoint2d(right, bottom),
          AcGePoint2d(left, bottom)};
}

// Two squares of space separate table and grid. For that same grid the corner is (140, 80) by rows
// and (0, -40) by columns.
AcGePoint2d TfTableCorner(const TfGridInfo& grid, bool byColumns) {
  const double s = grid.spacing;
  if (byColumns) return {grid.origin.x, grid.origin.y - (grid.rows + 2) * s};
  return {grid.origin.x + (grid.columns + 2) * s, grid.origin.y};
}

AcGePoint2d TfTableTextPoint(const TfGridInfo& grid, int strip, int value, double offset,
                             bool byColumns) {
  const double s = grid.spacing;
  const AcGePoint2d corner = TfTableCorner(grid, byColumns);
  // The halves aim at the middle of a cell: by rows, strip 1 and value 2 give (190, 50) in that
  // grid. The offset lowers y in both layouts.
  const double along = (strip + 0.5) * s, across = (value + 0.5) * s;
  if (byColumns) return {corner.x + along, corner.y - across - offset * s};
  return {corner.x + across, corner.y - along - offset * s};
}

// Level with the middle of the last strip, half a square outside the table: (130, 10) by rows,
// (90, -30) by columns.
AcGePoint2d TfTotalLabelPoint(const TfGridInfo& grid, bool byColumns) {
  const double s = grid.spacing;
  const AcGePoint2d corner = TfTableCorner(grid, byColumns);
  if (byColumns) return {corner.x + (grid.columns - 0.5) * s, corner.y + 0.5 * s};
  return {corner.x - 0.5 * s, corner.y - (grid.rows - 0.5) * s};
}

void TfDrawTable(const CString& layer, const TfGridInfo& grid, bool byColumns) {
  const double s = grid.spacing;
  const int strips = stripCount(grid, byColumns);
  const AcGePoint2d c = TfTableCorner(grid, byColumns);
  SpaceAppender space;
  // Along the strips: one line per value column edge; across them: one per strip edge.
  for (int j = 0; j <= kTableValues; ++j) {
    if (byColumns)
      M_MakeLine(space, layer, {c.x, c.y - j * s, 0}, {c.x + strips * s, c.y - j * s, 0});
    else
      M_MakeLine(space, layer, {c.x + j * s, c.y, 0}, {c.x + j * s, c.y - strips * s, 0});
  }
  // Strip edges number one more than strips, hence the inclusive bound; 4 rows take 5 lines.
  for (int i = 0; i <= strips; ++i) {
    if (byColumns)
      M_MakeLine(space, layer, {c.x + i * s, c.y, 0}, {c.x + i * s, c.y - kTableValues * s, 0});
    else
      M_MakeLine(space, layer, {c.x, c.y - i * s, 0}, {c.x + kTableValues * s, c.y - i * s, 0});
  }
}

void TfWriteTableRow(const CString& layer, const std::array<CString, 4>& values,
                     const TfGridInfo& grid, int strip, double offset, bool withTotalLabel,
                     bool byColumns) {
  const double height = kTableTextHeight * grid.spacing;
  const CString style = strip < 1 ? kDimhtStyle : kStandardStyle;
  for (int j = 0; j < kTableValues; ++j) {
    const AcGePoint2d p = TfTableTextPoint(grid, strip, j, offset, byColumns);
    TfMakeText(layer, style, values[j], CString(), p.x, p.y, height, 0);
  }
  if (!withTotalLabel) return;
  const AcGePoint2d label = TfTotalLabelPoint(grid, byColumns);
  TfMakeText(layer, kDimhtStyle, L"总计:", CString(), label.x, label.y, height, 0);
}

}  // namespace vexo
