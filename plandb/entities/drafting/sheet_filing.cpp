/*
 * Writes and reads the table's drawing record, running both directions through the same field
 * tables so that their order stays the same. A cell count between the two groups tells the reader
 * how many cells follow.
 */
#include "host/db/filer/dwgfiler.h"
#include "plandb/entities/drafting/sheet.h"
#include "plandb/entities/drafting/sheet_fields.h"
#include "plandb/helpers/filing/record_items.h"

using plandb::filing::readCount;
using plandb::filing::readFields;
using plandb::filing::writeFields;

void AcdbPxaSheet::writeRecord(AcDbDwgFiler* filer) const {
  writeFields<AcdbPxaSheet>(filer, *this, AcdbPxaSheetFields::table);
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_gridCells.size()));
  for (const GridCell& cell : m_gridCells)
    writeFields<GridCell>(filer, cell, AcdbPxaSheetFields::cell);
}

bool AcdbPxaSheet::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  // False means only an unknown version; a failed read returns true and shows in the filer's
  // status.
  if (version != 401) return false;
  readFields<AcdbPxaSheet>(filer, *this, AcdbPxaSheetFields::table);
  m_hasTile = m_hasTileStyle = true;
  // Cells are taken as they are read, so a count beyond the record allocates nothing and fails
  // the filer at the record's end.
  const Adesk::UInt32 count = readCount(filer);
  std::vector<GridCell> cells;
  for (Adesk::UInt32 i = 0; i < count && filer->filerStatus() == Acad::eOk; ++i) {
    GridCell cell;
    readFields<GridCell>(filer, cell, AcdbPxaSheetFields::cell);
    cells.push_back(cell);
  }
  // The cells are replaced only after a complete read.
  if (filer->filerStatus() == Acad::eOk) m_gridCells = std::move(cells);
  return true;
}
