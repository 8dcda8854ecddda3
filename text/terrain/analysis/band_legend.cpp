/*
 * Draws the legend of a colour table to the left of a base point. DrawBandLegend fetches the text
 * height and the layer once, scales its distances by that height, and draws the rows from the
 * bottom up before the title. DrawLegendRow uses the same four corners for the frame and for the
 * fill, then adds the wording from LegendRowText.
 */
#include "text/terrain/analysis/band_legend.h"

#include "host/db/polyline.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "text/common/append_entity.h"
#include "text/terrain/analysis/elevation_bands.h"
#include "text/terrain/common/terrain_texts.h"

namespace text {
namespace {

void appendText(const AcGePoint3d& at, const CString& string, double height, const CString& layer) {
  AcDbText* text = NewTerrainText(layer, at, string, height, 0);
  text->setWidthFactor(1);
  appendOrDelete(text);
}

}  // namespace

CString LegendRowText(const ColourTable& table, int row, int kind) {
  const wchar_t* label = kind == 1 ? L"高程" : L"坡度";
  const wchar_t* unit = kind == 1 ? L"米" : L"%";
  CString text;
  // The first row is tested before the last, so the only row of a one-row table reads 以下.
  if (row == 0)
    text.Format(L"%s：%.2f%s以下", label, table.maximums[0], unit);
  else if (row == table.rows() - 1)
    text.Format(L"%s：%.2f%s以上", label, table.minimums[row], unit);
  else
    text.Format(L"%s：%.2f%s-%.2f%s", label, table.minimums[row], unit, table.maximums[row], unit);
  return text;
}

void DrawBandLegend(const AcGePoint3d& base, const ColourTable& table, int kind) {
  double h = 3.5;
  M_GetTextHgt(h);
  const CString layer = M_GetLayerText(L"TX-TUL", 1);
  const int rows = table.rows();
  // Rows are 2.5 h apart and a swatch is 1.88 h high; with h = 3.5 that is 8.75 and 6.58, leaving
  // a gap of 2.17.
  for (int row = 0; row < rows; ++row)
    DrawLegendRow(AcGePoint3d(base.x - 50 * h, base.y + 2.5 * h * row, 0), table.colours[row],
                  layer, LegendRowText(table, row, kind), h);
  // With three rows the title stands 5 h + 3 h = 8 h above the base point. An empty table still
  // gets its title, at 0.5 h.
  appendText(AcGePoint3d(base.x - 44 * h, base.y + 2.5 * h * (rows - 1) + 3 * h, 0), L"图例", 2 * h,
             layer);
}

void DrawLegendRow(const AcGePoint3d& topLeft, ColourCode colour, const CString& layer,
                   const CString& label, double height) {
  const double x = topLeft.x, y = topLeft.y, h = height;
  const AcGePoint3d corners[4] = {
      {x, y, 0}, {x + 5 * h, y, 0}, {x + 5 * h, y - 1.88 * h, 0}, {x, y - 1.88 * h, 0}};
  auto* frame = new AcDbPolyline;
  frame->setDatabaseDefaults();
  frame->setLayer(layer.GetString());
  AcGePoint3dArray ring;
  for (int i = 0; i < 4; ++i) {
    frame->addVertexAt(i, AcGePoint2d(corners[i].x, corners[i].y));
    ring.append(corners[i]);
  }
  frame->setClosed(true);
  frame->setElevation(0);
  frame->setConstantWidth(0);
  appendOrDelete(frame);
  MakeSolidFill(ring, colour, layer);
  // The text starts 1.44 h below the top and is h high, so its middle is at 0.94 h, half the
  // swatch's 1.88 h.
  appendText(AcGePoint3d(x + 6 * h, y - 1.44 * h, 0), label, h, layer);
}

}  // namespace text
