/*
 * Turns the single-line texts of model space into rows of display cells and writes such rows back.
 * A row keeps no pointer to its text: the handle cell is the link, looked up anew for each write.
 * Cells hold numbers with two decimals and angles in degrees, while TextValues holds angles in
 * radians, so a value that passes through a row comes back rounded.
 */
#include "text/tools/text_table/text_rows.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/handle.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ge/pi.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "text/common/text_selection.h"

namespace text {
namespace {

constexpr int kSortWidth = 15;

CString twoDecimalText(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

// Reads the number at the start of the cell and ignores what follows: "12abc" gives 12, and "x" or
// an empty cell gives 0.
double numberOf(const CString& cell) { return std::wcstod(cell.GetString(), nullptr); }

// Angles turn from radians into degrees, pi / 2 into "90.00". The style cell stays empty when the
// style cannot be opened.
TextRow rowOf(const AcDbText& text) {
  TextRow row;
  row[kColumnString] = M_GetEntTextStr(&text);
  Opened<AcDbTextStyleTableRecord> style(text.textStyle(), AcDb::kForRead);
  if (style) row[kColumnStyle] = M_GetTableName(style.get());
  row[kColumnHeight] = twoDecimalText(text.height());
  row[kColumnWidth] = twoDecimalText(text.widthFactor());
  row[kColumnRotation] = twoDecimalText(text.rotation() * 180 / kPi);
  row[kColumnOblique] = twoDecimalText(text.oblique() * 180 / kPi);
  row[kColumnHandle] = text.handle().text().c_str();
  return row;
}

// The single-line text of the handle, opened for writing; null when there is none.
AcDbObjectId textOfHandle(AcDbDatabase* db, const CString& handle) {
  AcDbObjectId id;
  // Only an id is looked up and nothing is opened. It is null for a missing database, an empty
  // handle or an unknown one; callers check the class themselves after opening.
  if (!db || handle.IsEmpty()) return id;
  if (db->getAcDbObjectId(id, false, AcDbHandle(handle.GetString())) != Acad::eOk)
    return AcDbObjectId();
  return id;
}

// The id stays null when there is no such style. The database must not be null, which
// applyTextValues ensures by finding the text first.
AcDbObjectId styleNamed(AcDbDatabase* db, const CString& name) {
  AcDbObjectId id;
  Opened<AcDbTextStyleTable> table(db->textStyleTableId(), AcDb::kForRead);
  if (table) table->getAt(name.GetString(), id);
  return id;
}

// "3.50" gets eleven zeros and "12.50" ten, so comparing the strings gives the order of the
// numbers. The zeros go in front of a minus sign, so negative cells are ordered by their digits.
// Handles are padded too; strings and styles are only lowered in case.
CString sortKey(const CString& cell, int column) {
  CString key = cell;
  if (column >= kColumnHeight && key.GetLength() < kSortWidth)
    key = CString(L'0', kSortWidth - key.GetLength()) + key;
  key.MakeLower();
  return key;
}

}  // namespace

std::vector<TextRow> modelSpaceTextRows(AcDbDatabase* db) {
  std::vector<TextRow> rows;
  if (!db) return rows;
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (!space || space->newIterator(raw) != Acad::eOk) return rows;
  // The iterator handed out by newIterator belongs to the caller, so it is held here to be freed.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    it->getEntityId(id);
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    // The class is matched by name, which leaves out attribute definitions although they derive
    // from AcDbText.
    if (isClassNamed(entity.get(), L"AcDbText"))
      rows.push_back(rowOf(*static_cast<const AcDbText*>(entity.get())));
  }
  return rows;
}

// The way back from rowOf, at the cells' precision: "45.00" becomes about 0.7854.
TextValues valuesOfRow(const TextRow& row) {
  TextValues values;
  values.string = row[kColumnString];
  values.style = row[kColumnStyle];
  values.height = numberOf(row[kColumnHeight]);
  values.widthFactor = numberOf(row[kColumnWidth]);
  values.rotation = numberOf(row[kColumnRotation]) * kPi / 180;
  values.oblique = numberOf(row[kColumnOblique]) * kPi / 180;
  return values;
}

bool applyTextValues(AcDbDatabase* db, const CString& handle, const TextValues& values) {
  const AcDbObjectId id = textOfHandle(db, handle);
  if (id.isNull()) return false;
  const AcDbObjectId style = styleNamed(db, values.style);
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  // The handle may belong to an entity of another kind, so the class is checked before the cast
  // and before anything is changed.
  if (!isClassNamed(entity.get(), L"AcDbText")) return false;
  auto* text = static_cast<AcDbText*>(entity.get());
  text->setHeight(values.height);
  text->setWidthFactor(values.widthFactor);
  text->setRotation(values.rotation);
  text->setOblique(values.oblique);
  // An unknown style name leaves the text in its style while the other values are still set.
  if (!style.isNull()) text->setTextStyle(style);
  text->setTextString(values.string.GetString());
  return true;
}

bool applyTextString(AcDbDatabase* db, const CString& handle, const CString& string) {
  const AcDbObjectId id = textOfHandle(db, handle);
  if (id.isNull()) return false;
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  if (!isClassNamed(entity.get(), L"AcDbText")) return false;
  return static_cast<AcDbText*>(entity.get())->setTextString(string.GetString()) == Acad::eOk;
}

CString twoDecimalCell(const CString& cell) { return twoDecimalText(numberOf(cell)); }

void sortTextRows(std::vector<TextRow>& rows, int column, bool ascending) {
  // The sort is stable, and descending order swaps the operands instead of reversing the result,
  // so rows with equal keys keep their former order in both directions.
  std::stable_sort(rows.begin(), rows.end(), [column, ascending](const TextRow& a, const TextRow& b) {
    const CString keyA = sortKey(a[column], column), keyB = sortKey(b[column], column);
    return ascending ? keyA < keyB : keyB < keyA;
  });
}

CString exportLine(const TextRow& row) {
  CString line;
  for (int column = 0; column < kColumnCount; ++column) {
    line += row[column];
    // Separators stand between cells and not after the last, so seven cells get six.
    if (column + 1 < kColumnCount) line += L";";
  }
  return line;
}

}  // namespace text
