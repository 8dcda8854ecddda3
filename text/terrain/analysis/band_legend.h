// The legend of an analysis: one row per table row (a framed colour swatch and its range text),
// stacked upwards from the base point's height, and the title "图例" above them.
#pragma once

#include "host/base/cstring.h"
#include "host/ge/point3d.h"
#include "text/terrain/common/colour_table.h"

namespace text {

// The range text of row i: "以下" for the first, "以上" for the last, "-" between.
CString LegendRowText(const ColourTable& table, int row, int kind);
// kind 1 elevation ("高程", "米"), 0 slope ("坡度", "%"), on the layer of "TX-TUL".
void DrawBandLegend(const AcGePoint3d& base, const ColourTable& table, int kind);
void DrawLegendRow(const AcGePoint3d& topLeft, ColourCode colour, const CString& layer,
                   const CString& label, double height);

}  // namespace text
