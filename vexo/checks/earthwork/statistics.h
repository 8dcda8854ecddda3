// The earthwork statistics: the sums of the volume texts of a grid row or column, and the table
// that shows them beside or below the grid.
#pragma once

#include <array>

#include "host/base/cstring.h"
#include "host/ge/point2d.h"
#include "vexo/checks/earthwork/grid_record.h"

namespace vexo {

// Fill volume, cut volume, fill area, cut area of one strip (cut sums negative).
struct TfStripSums {
  double fillVolume = 0, cutVolume = 0, fillArea = 0, cutArea = 0;
};

// Adds a volume text: its leading number to the fill volume when above 0, else to the cut
// volume; the number of its area data to the fill area when above 0, else to the cut area.
void TfAddVolumeText(TfStripSums& sums, const CString& text, const CString& area);
// The four values of a strip as the table shows them, in hundredths: each sum's absolute value
// rounded half up once (volumes are read to hundredths, areas to thousandths). The totals are
// the sums of the values shown, so that the table adds up as a planner checks it.
using TfShownValues = std::array<long long, 4>;
TfShownValues TfShown(const TfStripSums& sums);
// The four table texts: "%.2f" of the values shown.
std::array<CString, 4> TfStripValues(const TfShownValues& values);

// The strip's rectangle: grid row i across the grid, or grid column i down it (corners
// upper-left, upper-right, lower-right, lower-left).
std::array<AcGePoint2d, 4> TfStripRectangle(const TfGridInfo& grid, int strip, bool byColumns);
// Where the table's upper-left corner lies: right of the grid by rows, below it by columns.
AcGePoint2d TfTableCorner(const TfGridInfo& grid, bool byColumns);
// The point of value j (0..3) of strip i, lowered by offset spacings.
AcGePoint2d TfTableTextPoint(const TfGridInfo& grid, int strip, int value, double offset,
                             bool byColumns);
// The point of the label "总计:" beside the totals strip.
AcGePoint2d TfTotalLabelPoint(const TfGridInfo& grid, bool byColumns);

// The table lines on the layer: 5 lines along the strips and one across per strip edge.
void TfDrawTable(const CString& layer, const TfGridInfo& grid, bool byColumns);
// The four texts of one strip ("DIMHT" for strip 0, else "STANDARD"), with the label "总计:"
// when asked.
void TfWriteTableRow(const CString& layer, const std::array<CString, 4>& values,
                     const TfGridInfo& grid, int strip, double offset, bool withTotalLabel,
                     bool byColumns);

}  // namespace vexo
