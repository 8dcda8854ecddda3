/*
 * Keeps the grid's origin, spacing and counts in an extended record under a dictionary of the
 * drawing's own, so they are stored in the drawing database. Saving makes the dictionary when it
 * is missing and writes the values as a chain of typed items; loading finds the record, reads the
 * chain back by type code and checks it before the caller's variables change. Both work on the
 * current working database and answer 0 without one.
 */
#include "vexo/checks/earthwork/grid_record.h"

#include <cmath>
#include <memory>

#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/xrecord.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/working_database.h"

namespace vexo {
namespace {

constexpr const wchar_t* kDictionary = L"pxa_dict";
constexpr const wchar_t* kKey = L"TfGrid";

// "pxa_dict" opened for writing, made when missing; null when the name holds something else.
Opened<AcDbDictionary> settingsForWrite(AcDbDatabase* db) {
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (!named) return nullptr;
  AcDbObjectId id;
  if (named->getAt(kDictionary, id) == Acad::eOk) return Opened<AcDbDictionary>(id, AcDb::kForWrite);
  // The pointer owns the new dictionary until setAt succeeds; from then on the database owns it,
  // and release hands the still open object to Opened for closing.
  std::unique_ptr<AcDbDictionary> made(new AcDbDictionary);
  if (named->setAt(kDictionary, made.get(), id) != Acad::eOk) return nullptr;
  return Opened<AcDbDictionary>(made.release());
}

// The id of the record, null when the dictionary or the entry is missing.
AcDbObjectId recordId(AcDbDatabase* db, bool& namedOpened) {
  AcDbObjectId settings, record;
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
  // The flag lets the loader tell a named objects dictionary that could not be opened, which fails
  // silently, from a missing grid, which prints the error.
  namedOpened = static_cast<bool>(named);
  if (!named || named->getAt(kDictionary, settings) != Acad::eOk) return {};
  named.close();
  Opened<AcDbDictionary> dictionary(settings, AcDb::kForRead);
  if (!dictionary || dictionary->getAt(kKey, record) != Acad::eOk) return {};
  return record;
}

bool usable(double spacing, int columns, int rows) {
  // A spacing of 0 or less, or one that is not finite, is refused because positions are divided by
  // it. Counts of 0 are allowed.
  return std::isfinite(spacing) && spacing > 0 && columns >= 0 && rows >= 0;
}

int gridError() {
  acutPrintf(kGridError);
  return 0;
}

}  // namespace

int TfSaveGrid(const AcGePoint3d& origin, double spacing, int columns, int rows) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbDictionary> settings = settingsForWrite(db);
  if (!settings) return 0;
  std::unique_ptr<AcDbXrecord> made(new AcDbXrecord);
  AcDbObjectId id;
  // Setting an existing key replaces its entry, so saving again leaves one grid in the dictionary.
  if (settings->setAt(kKey, made.get(), id) != Acad::eOk) return 0;
  Opened<AcDbXrecord> record(made.release());
  settings.close();
  const ads_point corner = {origin.x, origin.y, 0};
  // The two 90 items differ only by their order, columns first, and the loader depends on it.
  ResbufChain chain(acutBuildList(10, corner, 40, spacing, 90, columns, 90, rows, 0));
  return record->setFromRbChain(chain.get()) == Acad::eOk ? 1 : 0;
}

int TfLoadGrid(AcGePoint3d& origin, double& spacing, int& columns, int& rows) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  bool namedOpened = false;
  const AcDbObjectId id = recordId(db, namedOpened);
  if (!namedOpened) return 0;
  Opened<AcDbXrecord> record(id, AcDb::kForRead);
  // A null id from recordId fails to open as well, so a missing dictionary, a missing entry and an
  // unreadable record all end here.
  if (!record) return gridError();
  resbuf* head = nullptr;
  record->rbChain(head);
  // rbChain hands over a list the caller must free, and the guard takes that on for every return
  // below.
  ResbufChain chain(head);
  record.close();
  // Reading goes into copies that start with the caller's values, so a failed load changes nothing
  // and an item absent from the record leaves its value as it was.
  AcGePoint3d readOrigin = origin;
  double readSpacing = spacing;
  int counts[2] = {columns, rows};
  int countsRead = 0;
  bool any = false;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext) {
    if (rb->restype == 10) {
      readOrigin.set(rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]);
      any = true;
    } else if (rb->restype == 40) {
      readSpacing = rb->resval.rreal;
      any = true;
    } else if (rb->restype == 90) {
      // The first 90 item is the columns and the second the rows; further ones are ignored and
      // cannot run past the array.
      if (countsRead < 2) counts[countsRead++] = rb->resval.rlong;
      any = true;
    }
  }
  if (!any || !usable(readSpacing, counts[0], counts[1])) return gridError();
  origin = readOrigin;
  spacing = readSpacing;
  columns = counts[0];
  rows = counts[1];
  return 1;
}

int TfLoadGrid(TfGridInfo& grid) {
  return TfLoadGrid(grid.origin, grid.spacing, grid.columns, grid.rows);
}

}  // namespace vexo
