// The table's graphics: cell fills, grid lines, texts and blocks, drawn, exploded and kept in
// its anonymous block.
#include <algorithm>

#include "host/db/entity_pieces.h"
#include "host/db/extents.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/ocs.h"
#include "host/db/solid.h"
#include "host/db/table.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"

namespace {

// Where the edges of rows and columns lie about the table's corner: x right, y down.
struct Grid {
  // The leading 0 makes n sizes give n + 1 edges: widths 2 and 3 give x of 0, 2, 5. Code below
  // relies on it when it asks for the edge at column + 1.
  std::vector<double> x{0}, y{0};  // column lefts and row tops, then the far edge
};

// Row tops are kept as positive distances, so y is negated here; rows run downwards from the
// corner.
AcGePoint3d at(const Grid& grid, int row, int column) {
  return AcGePoint3d(grid.x[column], -grid.y[row], 0);
}

}  // namespace

// Builds the pieces in the table's own plane with its top left corner at the origin; graphics
// moves them into place. The order of the pieces is the order they are drawn in.
void AcDbTable::localGraphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const {
  Grid grid;
  for (double w : columnWidths_) grid.x.push_back(grid.x.back() + w);
  for (double h : rowHeights_) grid.y.push_back(grid.y.back() + h);
  // Cells lie row after row; the index is widened before the product is taken.
  auto cell = [this](int r, int c) -> const Cell& {
    return cells_[static_cast<std::size_t>(r) * columns_ + c];
  };
  // The range a cell shows its content over: its merged range, or itself.
  auto spanOf = [this](int r, int c) {
    for (const Range& range : merged_)
      if (range.contains(r, c)) return range;
    return Range{r, r, c, c};
  };
  auto withColor = [](AcDbEntity* entity, const AcCmColor& color) {
    entity->setColor(color.isByLayer() ? AcCmColor() : color);
    return entity;
  };
  // Fills first, so that lines and texts lie on them.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      // A merged range is filled once, by its top left cell and in that cell's colour; the other
      // cells of the range are passed over.
      Range span = spanOf(r, c);
      if (span.minRow != r || span.minColumn != c || cell(r, c).backgroundNone) continue;
      // The corners go top left, top right, bottom left, bottom right. A solid takes its last two
      // points crosswise, so going round the rectangle would give a bow tie.
      auto fill = std::make_unique<AcDbSolid>(at(grid, r, c), at(grid, r, span.maxColumn + 1),
                                              at(grid, span.maxRow + 1, c),
                                              at(grid, span.maxRow + 1, span.maxColumn + 1));
      withColor(fill.get(), cell(r, c).backgroundColor);
      out.push_back(std::move(fill));
    }
  // Each row edge between two columns' lefts, unless it runs inside a merged range; a cell's
  // own edge settings decide, the cell below (or right) first.
  auto edgeLine = [&](AcGePoint3d from, AcGePoint3d to, const Cell* first, int firstEdge,
                      const Cell* second, int secondEdge) {
    // On the table's outer border just one of the two cells exists, and the other pointer is null.
    // Between two cells, either one can hide the line, but the first alone gives its colour.
    const Edge* edge = first ? &first->edges[firstEdge] : &second->edges[secondEdge];
    if (!edge->visible || (second && first && !second->edges[secondEdge].visible)) return;
    auto line = std::make_unique<AcDbLine>(from, to);
    withColor(line.get(), edge->color.isByLayer() ? AcCmColor() : edge->color);
    out.push_back(std::move(line));
  };
  for (int r = 0; r <= rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      // An edge lies inside a range when the range of the cell below it starts higher up. With
      // rows 1 to 3 merged, edges 2 and 3 are skipped while 1 and 4 are drawn.
      if (r > 0 && r < rows_) {
        Range span = spanOf(r, c);
        if (span.minRow < r) continue;
      }
      // Edge 0 is the top of the cell below, edge 2 the bottom of the cell above.
      edgeLine(at(grid, r, c), at(grid, r, c + 1), r < rows_ ? &cell(r, c) : nullptr, 0,
               r > 0 ? &cell(r - 1, c) : nullptr, 2);
    }
  for (int c = 0; c <= columns_; ++c)
    for (int r = 0; r < rows_; ++r) {
      if (c > 0 && c < columns_) {
        Range span = spanOf(r, c);
        if (span.minColumn < c) continue;
      }
      // Edge 3 is the left side of the cell to the right, edge 1 the right side of the cell to the
      // left.
      edgeLine(at(grid, r, c), at(grid, r + 1, c), c < columns_ ? &cell(r, c) : nullptr, 3,
               c > 0 ? &cell(r, c - 1) : nullptr, 1);
    }
  // Contents, each placed by its alignment inside the margins of its range.
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      Range span = spanOf(r, c);
      const Cell& content = cell(r, c);
      if (span.minRow != r || span.minColumn != c) continue;
      // The far sides come from the range's last row and column, the margins from its top left
      // cell.
      double left = grid.x[c] + marginOf(content, 3);
      double right = grid.x[span.maxColumn + 1] - marginOf(content, 1);
      double top = -grid.y[r] - marginOf(content, 0);
      double bottom = -grid.y[span.maxRow + 1] + marginOf(content, 2);
      // Alignments run from 1 to 9, row by row: 6 gives across 2 and down 1, which is middle
      // right.
      int across = (content.alignment - 1) % 3, down = (content.alignment - 1) / 3;
      AcGePoint3d anchor(across == 0   ? left
                         : across == 1 ? (left + right) / 2
                                       : right,
                         down == 0   ? top
                         : down == 1 ? (top + bottom) / 2
                                     : bottom,
                         0);
      if (content.type == AcDb::kBlockCell && !content.block.isNull()) {
        // A block is placed at the middle of the range, whatever the cell's alignment.
        auto reference = std::make_unique<AcDbBlockReference>(
            AcGePoint3d((left + right) / 2, (top + bottom) / 2, 0), content.block);
        withColor(reference.get(), content.contentColor);
        out.push_back(std::move(reference));
        continue;
      }
      if (content.type != AcDb::kTextCell || content.text.empty()) continue;
      auto text = std::make_unique<AcDbMText>();
      text->setLocation(anchor);
      text->setAttachment(static_cast<AcDbMText::AttachmentPoint>(content.alignment));
      text->setTextHeight(cellTextHeight(r, c));
      // Margins wider than the cell would make the width negative.
      text->setWidth(std::max(0.0, right - left));
      if (!content.textStyle.isNull()) text->setTextStyle(content.textStyle);
      text->setContents(content.text.c_str());
      withColor(text.get(), content.contentColor);
      out.push_back(std::move(text));
    }
}

// The transform is applied to whatever the list holds, so it must come in empty.
void AcDbTable::graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const {
  localGraphics(out);
  AcGeMatrix3d xform = tableTransform();
  for (auto& shape : out) {
    // Taking over the table's properties replaces the piece's colour, so it is remembered first
    // and put back unless it was by layer.
    AcCmColor color = shape->color();
    shape->setPropertiesFrom(this);
    if (!color.isByLayer()) shape->setColor(color);
    shape->transformBy(xform);
  }
}

bool AcDbTable::subWorldDraw(AcGiWorldDraw* mode) {
  return acdbDrawPieces(mode, [&](AcDbEntityPieces& out) { graphics(out); });
}

Acad::ErrorStatus AcDbTable::subExplode(AcDbVoidPtrArray& entities) const {
  return acdbExplodePieces(entities, [&](AcDbEntityPieces& out) { graphics(out); });
}

Acad::ErrorStatus AcDbTable::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  if (rows_ == 0 || columns_ == 0) return Acad::eInvalidExtents;
  AcGeMatrix3d xform = tableTransform();
  // All four corners are transformed, since in a turned table two opposite ones do not bound the
  // rest. Only the grid counts here; the contents are not measured.
  double w = width(), h = height();
  for (AcGePoint3d corner :
       {AcGePoint3d(0, 0, 0), AcGePoint3d(w, 0, 0), AcGePoint3d(0, -h, 0), AcGePoint3d(w, -h, 0)}) {
    corner.transformBy(xform);
    extents.addPoint(corner);
  }
  return Acad::eOk;
}
