// The table in drawing files and DXF. DXF cells follow the table's sizes, row by row; a cell's
// value block (301 CELL_VALUE to 304 ACVALUE_END) of newer files gives its text too.
#include <algorithm>
#include <cmath>

#include "host/db/anonymous_block.h"
#include "host/db/blocktable.h"
#include "host/db/dxf_fields.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/symbolrecords.h"
#include "host/db/table.h"

namespace {

// The number goes first in the record. A field added to the record needs a higher number here and
// a matching version test in dwgInFields, or records already saved would be read out of step.
constexpr Adesk::Int16 kTableRecordVersion = 3;  // 2: cell margins; 3: the data link
constexpr std::size_t kDxfChunk = 250;      // DXF strings longer than this go in pieces
// The edges' visibility and colour groups: top, right, bottom, left.
constexpr int kEdgeVisibility[4] = {284, 285, 286, 287};
// Both tables are indexed like the edges of a cell, so their order must stay the same as that of
// Cell::edges.
constexpr int kEdgeColor[4] = {69, 65, 66, 68};

// The drawing file keeps the whole packed colour; DXF below carries only the colour index.
void writeColor(AcDbDwgFiler* filer, const AcCmColor& color) {
  filer->writeInt32(static_cast<Adesk::Int32>(color.color()));
}
void readColor(AcDbDwgFiler* filer, AcCmColor& color) {
  Adesk::Int32 packed = 0;
  filer->readInt32(&packed);
  color.setColor(static_cast<std::uint32_t>(packed));
}

AcCmColor colorOfIndex(int index) {
  AcCmColor color;
  color.setColorIndex(static_cast<std::int16_t>(index));
  return color;
}

}  // namespace

// The sequence of writes is the format: dwgInFields must read the same fields with the same types
// in the same order. Single writes are not checked; the filer's status at the end tells of a
// failure.
Acad::ErrorStatus AcDbTable::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kTableRecordVersion);
  filer->writeHardPointerId(style_);
  filer->writeInt32(rows_);
  filer->writeInt32(columns_);
  for (double h : rowHeights_) filer->writeDouble(h);
  for (double w : columnWidths_) filer->writeDouble(w);
  filer->writeDouble(horzMargin_);
  filer->writeDouble(vertMargin_);
  // The number of cells is not written, because the reader gets it from rows times columns. The
  // merged ranges have no such source and are preceded by their count.
  for (const Cell& cell : cells_) {
    filer->writeInt16(static_cast<Adesk::Int16>(cell.type));
    filer->writeString(cell.text);
    filer->writeDouble(cell.textHeight);
    filer->writeHardPointerId(cell.textStyle);
    filer->writeInt16(static_cast<Adesk::Int16>(cell.alignment));
    writeColor(filer, cell.contentColor);
    writeColor(filer, cell.backgroundColor);
    filer->writeBool(cell.backgroundNone);
    for (const Edge& edge : cell.edges) {
      filer->writeBool(edge.visible);
      writeColor(filer, edge.color);
    }
    filer->writeInt16(static_cast<Adesk::Int16>(cell.state));
    filer->writeHardPointerId(cell.block);
    filer->writeBool(cell.autoFit);
    for (double margin : cell.margins) filer->writeDouble(margin);
  }
  filer->writeInt32(static_cast<Adesk::Int32>(merged_.size()));
  for (const Range& range : merged_)
    for (int bound : {range.minRow, range.maxRow, range.minColumn, range.maxColumn})
      filer->writeInt32(bound);
  filer->writeHardPointerId(link_);
  filer->writeInt32(linkRow_);
  filer->writeInt32(linkColumn_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTable::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  filer->readInt16(&version);
  // A record of a newer version has a layout this code does not know, so the object is left to
  // become a proxy instead of being misread.
  if (version > kTableRecordVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId style;
  filer->readHardPointerId(&style);
  style_ = style;
  Adesk::Int32 rows = 0, columns = 0;
  filer->readInt32(&rows);
  filer->readInt32(&columns);
  // The counts size the arrays below, so a failed read must be noticed before they are used.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // This comes before any allocation, since the counts are whatever the file says.
  if (!fitsCells(rows, columns)) return Acad::eInvalidDwgVersion;
  rows_ = rows;
  columns_ = columns;
  rowHeights_.assign(rows, 0);
  columnWidths_.assign(columns, 0);
  for (double& h : rowHeights_) filer->readDouble(&h);
  for (double& w : columnWidths_) filer->readDouble(&w);
  filer->readDouble(&horzMargin_);
  filer->readDouble(&vertMargin_);
  cells_.assign(static_cast<std::size_t>(rows) * columns, Cell());
  for (Cell& cell : cells_) {
    Adesk::Int16 type = 0, alignment = 0, state = 0;
    filer->readInt16(&type);
    filer->readString(&cell.text);
    filer->readDouble(&cell.textHeight);
    AcDbHardPointerId textStyle, block;
    filer->readHardPointerId(&textStyle);
    filer->readInt16(&alignment);
    readColor(filer, cell.contentColor);
    readColor(filer, cell.backgroundColor);
    filer->readBool(&cell.backgroundNone);
    for (Edge& edge : cell.edges) {
      filer->readBool(&edge.visible);
      readColor(filer, edge.color);
    }
    filer->readInt16(&state);
    filer->readHardPointerId(&block);
    filer->readBool(&cell.autoFit);
    // Records of version 1 have no margins here; their cells keep the ones a new Cell has.
    if (version >= 2)
      for (double& margin : cell.margins) {
        filer->readDouble(&margin);
        // Negative, infinite and NaN margins all become -1, so a cell holds either a usable margin
        // or that one mark.
        if (!std::isfinite(margin) || margin < 0) margin = -1;
      }
    // Checking once per cell stops a file that ends early at the cell where it ends, not after all
    // the cells its counts promise.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // localGraphics divides the alignment into a row and a column of positions, which works only
    // for the nine values in this range.
    if (alignment < AcDb::kTopLeft || alignment > AcDb::kBottomRight)
      return Acad::eInvalidDwgVersion;
    cell.type = static_cast<AcDb::CellType>(type);
    cell.alignment = static_cast<AcDb::CellAlignment>(alignment);
    cell.state = static_cast<AcDb::CellState>(state);
    cell.textStyle = textStyle;
    cell.block = block;
  }
  Adesk::Int32 ranges = 0;
  filer->readInt32(&ranges);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // There can be no more ranges than cells, which also bounds the allocation that follows.
  if (ranges < 0 || ranges > static_cast<Adesk::Int32>(cells_.size()))
    return Acad::eInvalidDwgVersion;
  merged_.assign(ranges, Range{});
  for (Range& range : merged_) {
    for (int* bound : {&range.minRow, &range.maxRow, &range.minColumn, &range.maxColumn}) {
      Adesk::Int32 value = 0;
      filer->readInt32(&value);
      *bound = value;
    }
    // localGraphics looks up the grid edge after a range's last row and column, so bounds beyond
    // the table would index past the grid.
    if (range.minRow < 0 || range.maxRow >= rows_ || range.minColumn < 0 ||
        range.maxColumn >= columns_)
      return Acad::eInvalidDwgVersion;
  }
  if (version >= 3) {
    AcDbHardPointerId link;
    Adesk::Int32 row = 0, column = 0;
    filer->readHardPointerId(&link);
    filer->readInt32(&row);
    filer->readInt32(&column);
    link_ = link;
    // The anchor is pulled into the table: row 9 of a table with 4 rows becomes 3. The inner max
    // keeps the upper bound at 0 for an empty table, as std::clamp needs bounds in order.
    linkRow_ = std::clamp<int>(row, 0, std::max(0, rows_ - 1));
    linkColumn_ = std::clamp<int>(column, 0, std::max(0, columns_ - 1));
  }
  // A copy makes a block of its own; a table read keeps the block it was saved with.
  blockStale_ = acdbIsCopyFiler(filer->filerType());
  // A copy lets go of the anonymous block it came with, so that it does not share one with its
  // source. Other reads leave the reference alone.
  if (blockStale_ && acdbIsOwnAnonymousBlock(blockTableRecord(), L"*T"))
    setBlockTableRecord(AcDbObjectId::kNull);
  return filer->filerStatus();
}

// The order matters to the reader. Codes 91 and 92 are written twice, as the table's sizes before
// the first cell and with another use inside each cell, and 171 is what marks the start of a cell.
Acad::ErrorStatus AcDbTable::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbBlockReference::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbTable");
  filer->writeInt16(280, 0);
  if (!style_.isNull()) filer->writeObjectId(342, style_);
  filer->writeObjectId(343, blockTableRecord());
  filer->writeVector3d(11, direction());
  filer->writeInt32(90, 22);
  filer->writeInt32(91, rows_);
  filer->writeInt32(92, columns_);
  for (int code : {93, 94, 95, 96}) filer->writeInt32(code, 0);
  for (double h : rowHeights_) filer->writeDouble(141, h);
  for (double w : columnWidths_) filer->writeDouble(142, w);
  filer->writeDouble(40, horzMargin_);
  filer->writeDouble(41, vertMargin_);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c) {
      const Cell& cell = cells_[static_cast<std::size_t>(r) * columns_ + c];
      Range span{r, r, c, c};
      bool covered = false;
      // A cell is covered when a range holds it without starting at it. Only the starting cell
      // takes over the range's size.
      for (const Range& range : merged_)
        if (range.contains(r, c)) {
          covered = range.minRow != r || range.minColumn != c;
          if (!covered) span = range;
        }
      filer->writeInt16(171, static_cast<Adesk::Int16>(cell.type));
      filer->writeInt16(172, 0);
      filer->writeInt16(173, covered ? 1 : 0);
      filer->writeInt16(174, cell.autoFit ? 1 : 0);
      // The bounds are inclusive, hence the + 1: columns 1 to 3 give a span of 3. Covered and
      // unmerged cells write 1 by 1.
      filer->writeInt16(175, static_cast<Adesk::Int16>(span.maxColumn - span.minColumn + 1));
      filer->writeInt16(176, static_cast<Adesk::Int16>(span.maxRow - span.minRow + 1));
      filer->writeInt32(91, 0);
      filer->writeInt16(178, 0);
      filer->writeDouble(145, 0);
      filer->writeInt32(92, 0);
      if (cell.type == AcDb::kBlockCell) {
        filer->writeObjectId(340, cell.block);
        filer->writeDouble(144, 1);
      } else {
        // Whole chunks go out under 3 and the rest under 1: 600 characters give 250, 250 and 100.
        // A text of exactly 250 goes out under 1 alone, and an empty one still writes an empty 1.
        std::size_t at = 0;
        for (; cell.text.size() - at > kDxfChunk; at += kDxfChunk)
          filer->writeItem(3, cell.text.substr(at, kDxfChunk).c_str());
        filer->writeItem(1, cell.text.substr(at).c_str());
      }
      // A cell without a style name or a height of its own leaves the group out, and the reader
      // then keeps the cell's default.
      std::wstring style = acdbSymbolName(cell.textStyle);
      if (!style.empty()) filer->writeItem(7, style.c_str());
      if (cell.textHeight > 0) filer->writeDouble(140, cell.textHeight);
      filer->writeInt16(170, static_cast<Adesk::Int16>(cell.alignment));
      filer->writeInt16(64, static_cast<Adesk::Int16>(cell.contentColor.colorIndex()));
      filer->writeInt16(63, static_cast<Adesk::Int16>(cell.backgroundColor.colorIndex()));
      // The group says that there is a background, the field that there is none, so the value is
      // turned round here and in takeCellGroup.
      filer->writeInt16(283, cell.backgroundNone ? 0 : 1);
      for (int e = 0; e < 4; ++e) {
        filer->writeInt16(kEdgeColor[e],
                          static_cast<Adesk::Int16>(cell.edges[e].color.colorIndex()));
        filer->writeInt16(kEdgeVisibility[e], cell.edges[e].visible ? 1 : 0);
      }
    }
  return filer->filerStatus();
}

// Reads the groups in order: those of the block reference before its table subclass, then the
// sizes and cells. Counts that the cells cannot hold are refused; cells, sizes and merged ranges
// that do not fit the counts are made good and counted in dxfRepairs.
class AcDbTableDxf {
 public:
  AcDbTableDxf(AcDbTable& table, AcDbDxfFiler* filer) : table_(table), filer_(filer) {}

  // Empties the table first, so that nothing of its former contents mixes with the file's. The
  // groups then go through take one by one, and settle runs only once they have all been accepted.
  Acad::ErrorStatus read() {
    AcDbTable& t = table_;
    t.rows_ = t.columns_ = 0;
    t.rowHeights_.clear();
    t.columnWidths_.clear();
    t.cells_.clear();
    t.merged_.clear();
    t.dxfRepairs_ = 0;
    Acad::ErrorStatus es =
        acdbReadDxfGroups(filer_, [this](const resbuf& group) { return take(group); });
    if (es != Acad::eOk) return es;
    return settle();
  }

 private:
  struct Span {
    int row, column, rows, columns;
  };

  // Sends each group to its handler by state, for the same code means different things in the
  // reference, the table head, a cell and a value block.
  Acad::ErrorStatus take(const resbuf& group) {
    AcDbTable& t = table_;
    if (group.restype == AcDb::kDxfSubclass) {
      // Each subclass marker sets the state anew, so groups under a marker other than the table's
      // go to takeReferenceGroup.
      inTable_ = std::wstring(dxfTextOf(group)) == L"AcDbTable";
      return Acad::eOk;
    }
    if (!inTable_) return takeReferenceGroup(group);
    if (inValue_) {
      // Inside a value block the codes have their own meaning and must not reach the cell. Text
      // pieces are joined, a display text that is not empty is kept apart, and 304 ends the block.
      if (group.restype == 304)
        inValue_ = false;
      else if (group.restype == 1 || group.restype == 2 || group.restype == 3)
        valueText_ += dxfTextOf(group);
      else if (group.restype == 302 && *dxfTextOf(group))
        displayText_ = dxfTextOf(group);
      // At the end of the block its text replaces the cell's. The display text wins: a value
      // "3.14159" shown as "3.1" gives "3.1".
      if (!inValue_ && cell()) cell()->text = displayText_.empty() ? valueText_ : displayText_;
      return Acad::eOk;
    }
    switch (group.restype) {
      case 342: t.style_ = dxfIdOfHandle(filer_->database(), dxfTextOf(group)); break;
      case 11: direction_ = acdbDxfVector(group); break;
      case 91:
        // These codes give the sizes only before the first cell. Inside cells they come again with
        // other contents and must not change the counts.
        if (cells_ < 0) rows_ = group.resval.rlong;
        break;
      case 92:
        if (cells_ < 0) columns_ = group.resval.rlong;
        break;
      // Sizes are only gathered here; settle checks them against the counts.
      case 141: heights_.push_back(group.resval.rreal); break;
      case 142: widths_.push_back(group.resval.rreal); break;
      case 40:
        if (cells_ < 0) t.horzMargin_ = group.resval.rreal;
        break;
      case 41:
        if (cells_ < 0) t.vertMargin_ = group.resval.rreal;
        break;
      case 171: return startCell(group.resval.rint);
      default: return takeCellGroup(group);
    }
    return Acad::eOk;
  }

  Acad::ErrorStatus takeReferenceGroup(const resbuf& group) {
    AcDbTable& t = table_;
    switch (group.restype) {
      // The name is only noted; settle looks the block up when the groups have been read.
      case 2: blockName_ = dxfTextOf(group); break;
      case 10: t.setPosition(acdbDxfPoint(group)); break;
      case 50: t.setRotation(acdbDxfRadians(group.resval.rreal)); break;
      case 210:
        // A normal of zero length has no direction, so the reference keeps the one it has.
        if (AcGeVector3d n = acdbDxfVector(group); !n.isZeroLength()) t.setNormal(n);
        break;
      default: t.dxfInEntityGroup(filer_, group); break;
    }
    return Acad::eOk;
  }

  // The first cell fixes the counts: they are checked, the full array is made, and later 91 and 92
  // groups are ignored. The following cells only move the index on.
  Acad::ErrorStatus startCell(int type) {
    if (cells_ < 0) {
      if (rows_ <= 0 || columns_ <= 0 || !AcDbTable::fitsCells(rows_, columns_))
        return Acad::eInvalidInput;
      table_.rows_ = rows_;
      table_.columns_ = columns_;
      table_.cells_.assign(static_cast<std::size_t>(rows_) * columns_, AcDbTable::Cell());
    }
    ++cells_;
    if (!cell()) return Acad::eOk;  // beyond the counts: dropped in settle
    // Any type other than a block cell is read as a text cell, so no unknown value gets into the
    // table.
    cell()->type = type == AcDb::kBlockCell ? AcDb::kBlockCell : AcDb::kTextCell;
    textStarted_ = covered_ = false;
    return Acad::eOk;
  }

  // Returns early while there is no current cell, which also keeps the division below from meeting
  // a column count of 0. With 3 columns, cell 7 is row 2, column 1.
  Acad::ErrorStatus takeCellGroup(const resbuf& group) {
    AcDbTable::Cell* c = cell();
    if (!c) return Acad::eOk;
    int row = cells_ / columns_, column = cells_ % columns_;
    switch (group.restype) {
      case 173: covered_ = group.resval.rint != 0; break;
      case 174: c->autoFit = group.resval.rint != 0; break;
      case 175:  // spans beyond the table are cut to one past it, and counted in settle
        // The cut keeps the sums in settle small but still leaves the span too wide: in a table of
        // 4 columns a span of 1000 becomes 5, which passes the last column wherever it starts.
        // Covered cells open no span, so 173 must come before 175 and 176.
        if (!covered_ && group.resval.rint > 1)
          span(row, column).columns = std::min<int>(group.resval.rint, columns_ + 1);
        break;
      case 176:
        if (!covered_ && group.resval.rint > 1)
          span(row, column).rows = std::min<int>(group.resval.rint, rows_ + 1);
        break;
      case 301:
        inValue_ = true;
        valueText_.clear();
        displayText_.clear();
        break;
      case 1:
      case 2:
      case 3:
        // The first text group of a cell drops what it held, and the ones after it are added on,
        // which joins the chunks of a long text.
        if (!textStarted_) c->text.clear();
        textStarted_ = true;
        c->text += dxfTextOf(group);
        break;
      case 7:
        c->textStyle = dxfRecordNamed<AcDbTextStyleTable>(filer_->database(), dxfTextOf(group));
        break;
      case 140:
        if (std::isfinite(group.resval.rreal) && group.resval.rreal > 0)
          c->textHeight = group.resval.rreal;
        break;
      case 170:
        if (group.resval.rint >= AcDb::kTopLeft && group.resval.rint <= AcDb::kBottomRight)
          c->alignment = static_cast<AcDb::CellAlignment>(group.resval.rint);
        break;
      case 64: c->contentColor = colorOfIndex(group.resval.rint); break;
      case 63: c->backgroundColor = colorOfIndex(group.resval.rint); break;
      case 283: c->backgroundNone = group.resval.rint == 0; break;
      case 340: c->block = dxfIdOfHandle(filer_->database(), dxfTextOf(group)); break;
      default:
        // An edge code matches one entry of one of the two tables; an unknown code matches none
        // and is ignored.
        for (int e = 0; e < 4; ++e) {
          if (group.restype == kEdgeColor[e]) c->edges[e].color = colorOfIndex(group.resval.rint);
          if (group.restype == kEdgeVisibility[e]) c->edges[e].visible = group.resval.rint != 0;
        }
        break;
    }
    return Acad::eOk;
  }

  // Finds or makes the span of a cell. Columns and rows come in the same cell, so looking at the
  // last entry is enough. The reference holds only until the next span is added.
  Span& span(int row, int column) {
    if (spans_.empty() || spans_.back().row != row || spans_.back().column != column)
      spans_.push_back(Span{row, column, 1, 1});
    return spans_.back();
  }

  // Null before the first cell and for cells beyond the counts, so callers must test it.
  AcDbTable::Cell* cell() {
    if (cells_ < 0 || cells_ >= static_cast<int>(table_.cells_.size())) return nullptr;
    return &table_.cells_[cells_];
  }

  // Makes good what did not fit, once the groups are read. Only counts that are impossible fail;
  // other misfits are mended or dropped and add to dxfRepairs_.
  Acad::ErrorStatus settle() {
    AcDbTable& t = table_;
    if (cells_ < 0) {  // a table without cells
      if (rows_ <= 0 || columns_ <= 0 || !AcDbTable::fitsCells(rows_, columns_))
        return Acad::eInvalidInput;
      t.rows_ = rows_;
      t.columns_ = columns_;
      t.cells_.assign(static_cast<std::size_t>(rows_) * columns_, AcDbTable::Cell());
    }
    // The index of the last cell plus one is the number read, 0 if there was none. Too few or too
    // many cells count as one repair; missing ones stay as new cells.
    int cellsRead = cells_ + 1;
    if (cellsRead != static_cast<int>(t.cells_.size())) ++t.dxfRepairs_;
    // Gives exactly one good size per row or column. A bad or missing size takes the one before
    // it, or 1.0 at the start: sizes 5 and -1 for three rows become 5, 5, 5, counted as one
    // repair.
    auto fit = [&t](std::vector<double>& sizes, int count, std::vector<double>& into) {
      bool good = static_cast<int>(sizes.size()) == count &&
                  std::all_of(sizes.begin(), sizes.end(),
                              [](double s) { return std::isfinite(s) && s > 0; });
      if (!good) ++t.dxfRepairs_;
      into.assign(count, 0);
      for (int at = 0; at < count; ++at) {
        double s = at < static_cast<int>(sizes.size()) ? sizes[at] : 0;
        into[at] = std::isfinite(s) && s > 0 ? s : (at > 0 ? into[at - 1] : 1.0);
      }
    };
    fit(heights_, t.rows_, t.rowHeights_);
    fit(widths_, t.columns_, t.columnWidths_);
    for (const Span& s : spans_) {
      AcDbTable::Range range{s.row, s.row + s.rows - 1, s.column, s.column + s.columns - 1};
      // Two ranges overlap when they meet in both rows and columns. The range read first stays and
      // the later one is dropped, so no cell belongs to two ranges.
      bool overlaps =
          std::any_of(t.merged_.begin(), t.merged_.end(), [&](const AcDbTable::Range& other) {
            return other.minRow <= range.maxRow && other.maxRow >= range.minRow &&
                   other.minColumn <= range.maxColumn && other.maxColumn >= range.minColumn;
          });
      // This is where the spans cut to one past the table are found out.
      if (range.maxRow >= t.rows_ || range.maxColumn >= t.columns_ || overlaps) {
        ++t.dxfRepairs_;
        continue;
      }
      t.merged_.push_back(range);
    }
    if (!blockName_.empty())
      t.setBlockTableRecord(dxfRecordNamed<AcDbBlockTable>(filer_->database(), blockName_.c_str()));
    // Without a direction in the file the table keeps its own, and the stale mark is left as it
    // was.
    if (!direction_.isZeroLength()) {
      t.setDirection(direction_);
      t.blockStale_ = false;  // the file's block shows the table
    }
    return Acad::eOk;
  }

  // The reader is a temporary within dxfInFields, so it holds table and filer without owning them.
  AcDbTable& table_;
  AcDbDxfFiler* filer_;
  bool inTable_ = false, inValue_ = false, covered_ = false, textStarted_ = false;
  // The counts as the file gives them, apart from the table's own until the first cell or settle
  // accepts them. cells_ is the index of the current cell, -1 before the first.
  int rows_ = 0, columns_ = 0, cells_ = -1;
  std::vector<double> heights_, widths_;
  std::vector<Span> spans_;
  std::wstring blockName_, valueText_, displayText_;
  AcGeVector3d direction_;
};

Acad::ErrorStatus AcDbTable::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return AcDbTableDxf(*this, filer).read();
}
