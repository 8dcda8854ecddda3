// Drawing and exploding the table through one routine: with a world draw the figures are drawn,
// without one they are made as new entities.
#include <cmath>
#include <memory>

#include "host/db/line.h"
#include "host/db/text.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/drafting_figures.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/helpers/entity_parts.h"
#include "plandb/helpers/text_box.h"
#include "plandb/helpers/text_styles.h"

namespace {

using plandb::drafting::makeText;

// A cell text's line break.
constexpr const wchar_t* kLineBreak = L"\r\n";

// Returns at least one entry: empty text gives one empty line, and text ending in a break gives an
// empty last line. For "A\r\nB" the first break is found at 1, so "A" is taken, the search goes on
// from 3, and "B" is added after the loop.
std::vector<CString> splitLines(const CString& text) {
  std::vector<CString> lines;
  int from = 0;
  for (int at = text.Find(kLineBreak); at >= 0; at = text.Find(kLineBreak, from)) {
    lines.push_back(text.Mid(from, at - from));
    // The break is two characters long, so the next line begins two past its start.
    from = at + 2;
  }
  lines.push_back(text.Mid(from));
  return lines;
}

// The first of the longest lines.
const CString& longestLine(const std::vector<CString>& lines) {
  // Needs a non-empty list, which splitLines provides. Length is counted in characters, not in
  // drawn width.
  const CString* longest = &lines.front();
  for (const CString& line : lines)
    if (line.GetLength() > longest->GetLength()) longest = &line;
  return *longest;
}

// Where the first line of a cell's text stands: by alignment, with a margin of one text height
// at the left and right.
AcGePoint3d firstLineAt(int align, double x0, double y0, double w, double h, double t,
                        double textWidth) {
  // Alignments 0 to 8 number the nine positions row by row from the top left: 5 gives column 5 % 3
  // = 2, right, and row 5 / 3 = 1, middle. Any other value would index past the tables below, so
  // it falls back to the cell's lower left corner.
  if (align < 0 || align > 8) return AcGePoint3d(x0, y0 - h, 0);
  const double xs[] = {x0 + t, x0 + w / 2 - textWidth / 2, x0 + w - t - textWidth};
  // These are baselines, with the text standing t above them. For h = 10 and t = 4 the middle one
  // is y0 - 7, so the text fills y0 - 7 to y0 - 3, leaving 3 free on both sides.
  const double ys[] = {y0 - 1.5 * t, y0 - (h + t) / 2, y0 - h + t / 2};
  return AcGePoint3d(xs[align % 3], ys[align / 3], 0);
}

AcDbObjectId styleIdOf(const CString& name) {
  AcDbObjectId id;
  M_GetTextstyleId(name, id);
  return id;
}

}  // namespace

int AcdbPxaSheet::M_DrawPxaEnt(AcGiWorldDraw* mode, AcDbVoidPtrArray& entities) const {
  // The edge lists and the division by m_cols below depend on this check; a table that fails it
  // draws nothing and still returns 1.
  if (!isUsable()) return 1;
  const std::vector<double> x = columnEdges(), y = rowEdges();
  for (int i = 0; i < static_cast<int>(m_gridCells.size()); ++i)
    DrawCells(mode, AcGePoint3d(m_basept.x + x[i % m_cols], m_basept.y - y[i / m_cols], 0), i,
              entities);

  // The title: centred over the first row's width, its baseline one title height above the grid.
  double boxHeight = 0, titleWidth = 0;
  // The sizes start at 0 because a failed measurement leaves them untouched; the title then starts
  // at the middle of the grid.
  GetTextLen(m_tile, m_tileStyle, 1.0, m_txthgt, boxHeight, titleWidth);
  auto title =
      makeText(AcGePoint3d(m_basept.x + (x.back() - titleWidth) / 2, m_basept.y + m_txthgt, 0),
               m_tile, styleIdOf(m_tileStyle), m_txthgt);
  // When drawing, the title stays owned here and is destroyed on return; otherwise release() hands
  // it to the caller through the list.
  if (mode) {
    plandb::drawAsPart(mode, *title, *this);
  } else {
    wchar_t* layerName = layer();
    title->setLayer(layerName);
    delete[] layerName;
    entities.append(title.release());
  }
  return 1;
}

int AcdbPxaSheet::DrawCells(AcGiWorldDraw* mode, AcGePoint3d corner, int index,
                            AcDbVoidPtrArray& entities) const {
  const GridCell& cell = m_gridCells[index];
  // A hidden cell contributes neither borders nor text.
  if (!cell.gridVisible) return 1;
  const double x0 = corner.x, y0 = corner.y;
  // A merged cell's borders and text use the whole span, not just its own width and height.
  const double w = mergedWidth(index), h = mergedHeight(index);
  const AcGePoint3d p0 = corner, p1(x0 + w, y0, 0), p2(x0 + w, y0 - h, 0), p3(x0, y0 - h, 0);

  auto border = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
    if (mode) {
      const AcGePoint3d points[] = {from, to};
      mode->geometry().polyline(2, points);
    } else {
      make_line(from, to, entities);
    }
  };
  // The top edge is drawn only in the first row and the left edge only in the first column.
  // Elsewhere those edges come from the neighbour above or to the left, through its own bottom or
  // right border flag.
  if (index < m_cols) border(p0, p1);
  if (cell.gridShowrline) border(p1, p2);
  if (cell.gridShowbline) border(p2, p3);
  if (index % m_cols == 0) border(p3, p0);
  // A dragged table shows its borders only.
  if (mode && mode->isDragging()) return 1;

  const std::vector<CString> lines = splitLines(cell.gridText);
  const double t = cell.gridTxthgt;
  double boxHeight = 0, boxWidth = 0;
  // The longest line alone sets the box, so all lines share one left edge: in a centred or
  // right-aligned cell the shorter lines start level with the longest.
  GetTextLen(longestLine(lines), cell.gridStyle, 1.0, t, boxHeight, boxWidth);
  const AcGePoint3d first = firstLineAt(cell.gridAlign, x0, y0, w, h, t, boxWidth);
  const AcDbObjectId style = styleIdOf(cell.gridStyle);
  const auto colour = static_cast<Adesk::UInt16>(cell.gridColor);

  std::uint16_t savedColour = 0;
  // The traits belong to the whole draw call, so the colour is saved here and put back after the
  // text; otherwise it would carry over to the next cell's borders.
  if (mode) {
    savedColour = mode->subEntityTraits().color();
    mode->subEntityTraits().setColor(colour);
  }
  wchar_t* layerName = mode ? nullptr : layer();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Alignment places only the first line; the others follow downward at 1.5 box heights, so a
    // box height of 4 puts them 6 and 12 lower.
    const AcGePoint3d at(first.x, first.y - 1.5 * boxHeight * static_cast<double>(k), 0);
    auto text = makeText(at, lines[k], style, t);
    text->setColorIndex(colour);
    if (mode) {
      plandb::drawAsPart(mode, *text, *this);
    } else {
      text->setLayer(layerName);
      entities.append(text.release());
    }
  }
  // Null when drawing, where delete[] does nothing.
  delete[] layerName;
  if (mode) mode->subEntityTraits().setColor(savedColour);
  return 1;
}

int AcdbPxaSheet::GetTextLen(CString text, CString style, double widthFactor, double height,
                             double& boxHeight, double& boxWidth) const {
  AcGePoint2d lower, upper;
  // On failure the outputs keep the caller's values, so callers set them before the call.
  if (!plandb::measureTextBox(text, height, widthFactor, 0.0, style, lower, upper)) return 0;
  boxHeight = std::fabs(upper.y - lower.y);
  boxWidth = std::fabs(upper.x - lower.x);
  return 1;
}

int AcdbPxaSheet::make_line(AcGePoint3d from, AcGePoint3d to, AcDbVoidPtrArray& entities) const {
  // The list receives the raw pointer, and whoever takes the list must free the line.
  auto* line = new AcDbLine(from, to);
  line->setDatabaseDefaults();
  entities.append(line);
  return 1;
}
