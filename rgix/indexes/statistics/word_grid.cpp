/*
 * Turns the cells of a Word table into positions in points and then into drawing entities. The
 * layout writes left, top and the missing sizes back into the caller's vector and answers a scale.
 * The drawing function takes such point coordinates with that scale and adds an outline and a
 * centred text to the drawing.
 */
#include "rgix/indexes/statistics/word_grid.h"

#include "host/db/polyline.h"
#include "host/db/text.h"
#include "plandb/helpers/entity_creation.h"

namespace rgix {
namespace {

// Appends the entity on the layer and closes it; deletes it when it cannot be appended.
void append(AcDbEntity* entity, const CString& layer) {
  entity->setDatabaseDefaults();
  entity->setLayer(layer);
  if (M_Append(entity))
    entity->close();
  else
    delete entity;
}

}  // namespace

double M_LayoutWordCells(std::vector<WordCell>& cells, int rows, int columns, double textHeight) {
  double smallest = 0;
  for (const WordCell& cell : cells)
    if (cell.cellHeight > 0 && (smallest == 0 || cell.cellHeight < smallest))
      smallest = cell.cellHeight;
  // Keeps the division at the end from dividing by zero when no cell has a height.
  if (smallest == 0) smallest = 1.5 * textHeight;
  double y = 0;
  for (int r = 0; r < rows; ++r) {
    double x = 0, h = 0;
    for (int c = 0; c < columns; ++c) {
      const int k = r * columns + c;
      WordCell& cell = cells[k];
      cell.left = x;
      cell.top = y;
      // The row above is already resolved, so a width carries down through several unfilled rows.
      // Row 0 has nothing above it and keeps its own width.
      if (!cell.filled && k >= columns) cell.cellWidth = cells[k - columns].cellWidth;
      x += cell.cellWidth;
      if (cell.cellHeight > 0 && (h == 0 || cell.cellHeight < h)) h = cell.cellHeight;
    }
    if (h == 0) h = smallest;
    for (int c = 0; c < columns; ++c)
      if (cells[r * columns + c].cellHeight == 0) cells[r * columns + c].cellHeight = h;
    // The row advances by its smallest height, so a taller cell does not push the next row down.
    y -= h;
  }
  // Needs the heights filled in above, since a merged cell adds up those of the unfilled cells
  // below it until the next filled one.
  for (int c = 0; c < columns; ++c) {
    int owner = c;
    for (int r = 1; r < rows; ++r) {
      const int k = r * columns + c;
      if (cells[k].filled)
        owner = k;
      else if (cells[owner].mergedHeight)
        cells[owner].cellHeight += cells[k].cellHeight;
    }
  }
  // With text height 3.5 and a smallest cell of 14 points this is 4.9 / 14 = 0.35.
  return 1.4 * textHeight / smallest;
}

void DrawWordCell(const CString& layer, const CString& text, const AcGePoint3d& base, double scale,
                  double left, double top, double right, double bottom, double fontSize,
                  AcDbObjectId style) {
  auto at = [&](double u, double v) {
    return AcGePoint3d(base.x + scale * u, base.y + scale * v, 0);
  };
  auto* outline = new AcDbPolyline;
  const double corners[][2] = {
      {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
  for (unsigned i = 0; i < 5; ++i) {
    const AcGePoint3d p = at(corners[i][0], corners[i][1]);
    outline->addVertexAt(i, AcGePoint2d(p.x, p.y));
  }
  // The outline is closed or deleted by this call, so it must not be used afterwards.
  append(outline, layer);
  if (text.IsEmpty()) return;
  auto* label = new AcDbText;
  label->setDatabaseDefaults();
  label->setTextString(text);
  label->setTextStyle(style);
  label->setHeight(fontSize * 0.7 * scale);
  label->setHorizontalMode(AcDb::kTextCenter);
  label->setVerticalMode(AcDb::kTextVertMid);
  const AcGePoint3d middle = at((left + right) / 2, (top + bottom) / 2);
  label->setPosition(middle);
  // Text that is not left and baseline aligned is placed by its alignment point, not by its
  // position.
  label->setAlignmentPoint(middle);
  append(label, layer);
}

}  // namespace rgix
