// A table's data link: the cells from its anchor filled from the link's source, or written
// into it.
#include <algorithm>

#include "host/db/opened.h"
#include "host/db/table.h"

// Ties the cells from an anchor to an outside source through the data adapter that the link object
// names. Setting the link stores its id and anchor and, when asked, pulls the source in at once.
// An update runs either way: source to cells resizes the table first, cells to source hands over
// the texts from the anchor to the last row and column. While the table has no rows or columns, an
// anchor of zero or more is accepted.
Acad::ErrorStatus AcDbTable::setDataLink(int row, int column, AcDbObjectId dataLink, bool update) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  if (row < 0 || column < 0 || (rows_ > 0 && row >= rows_) || (columns_ > 0 && column >= columns_))
    return Acad::eInvalidIndex;
  link_ = dataLink;
  linkRow_ = row;
  linkColumn_ = column;
  if (!update) return Acad::eOk;
  return updateDataLink(AcDb::kUpdateDirectionSourceToData, AcDb::kUpdateOptionNone);
}

Acad::ErrorStatus AcDbTable::updateDataLink(AcDb::UpdateDirection direction, AcDb::UpdateOption) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  Opened<AcDbDataLink> link(link_, AcDb::kForRead);
  if (!link) return Acad::eNotApplicable;
  AcDbDataAdapter* adapter = acdbDataAdapter(link->dataAdapterId().c_str());
  if (!adapter) return Acad::eNotApplicable;
  const std::wstring connection = link->connectionString();
  std::wstring why;
  if (direction == AcDb::kUpdateDirectionSourceToData) {
    DataLinkCells cells;
    if (!adapter->read(connection, cells, why)) return Acad::eInvalidInput;
    int width = 0;
    for (const auto& row : cells) width = std::max(width, int(row.size()));
    // The size asked for ends where the data ends: an anchor in row 2 and 3 source rows give 5
    // rows. An empty source at row 0 still gives one row.
    const int rows = std::max(1, linkRow_ + int(cells.size()));
    const int columns = std::max(1, linkColumn_ + width);
    if (Acad::ErrorStatus es = setSize(rows, columns); es != Acad::eOk) return es;
    // Rows shorter than the widest are filled up with empty text, so no earlier text stays in
    // those cells.
    for (int r = 0; r < int(cells.size()); ++r)
      for (int c = 0; c < width; ++c)
        setTextString(linkRow_ + r, linkColumn_ + c,
                      c < int(cells[r].size()) ? cells[r][c].c_str() : L"");
    return Acad::eOk;
  }
  // Writing back needs the link's own permission flag; reading does not.
  if (!(link->updateOption() & AcDb::kUpdateOptionAllowSourceUpdate)) return Acad::eNotApplicable;
  DataLinkCells cells;
  for (int r = linkRow_; r < rows_; ++r) {
    cells.emplace_back();
    for (int c = linkColumn_; c < columns_; ++c) cells.back().push_back(textString(r, c));
  }
  return adapter->write(connection, cells, why) ? Acad::eOk : Acad::eInvalidInput;
}
