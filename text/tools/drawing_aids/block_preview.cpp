/*
 * Fills the current drawing with a reference to every block that is no layout, and prints the keys
 * held in its named dictionaries. The insertion first collects the ids of the block records and
 * only then adds references, so the block table is no longer open while the drawing changes. Both
 * entry points work on the working database and do nothing when there is none.
 */
#include "text/tools/drawing_aids/block_preview.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"

namespace text {
namespace {

// The table is closed on return, which leaves the caller free to open the records and append to
// the drawing. A table that cannot be read gives an empty list.
std::vector<AcDbObjectId> blockRecords(AcDbDatabase* db) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  AcDbBlockTable::Iterator* raw = nullptr;
  if (!table || table->newIterator(raw) != Acad::eOk) return ids;
  std::unique_ptr<AcDbBlockTable::Iterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getRecordId(id) == Acad::eOk) ids.push_back(id);
  }
  return ids;
}

void insertAt(AcDbObjectId block, double y) {
  auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(0, y, 0), block);
  reference->setDatabaseDefaults();
  // Once appended the reference belongs to the drawing and is closed; if appending fails, the
  // pointer still owns it and deletes it.
  if (M_Append(reference.get())) reference.release()->close();
}

}  // namespace

void insertEveryBlock() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  double y = 0;
  for (AcDbObjectId id : blockRecords(db)) {
    Opened<AcDbBlockTableRecord> block(id, AcDb::kForRead);
    // A layout block inserted into a space could be that space itself.
    if (!block || block->isLayout()) continue;
    // Closed early so that the record is not held open while a reference to it is created.
    block.close();
    // Raised only for blocks that are inserted, so skipped layouts leave no gap: the first
    // reference stands at 100, the second at 200.
    y += 100;
    insertAt(id, y);
  }
}

void printNamedDictionaries() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  Opened<AcDbDictionary> named(db->namedObjectsDictionaryId(), AcDb::kForRead);
  if (!named) return;
  std::unique_ptr<AcDbDictionaryIterator> entry(named->newIterator());
  for (; !entry->done(); entry->next()) {
    acutPrintf(L"\n%s:[", entry->name());
    Opened<AcDbDictionary> inner(entry->objectId(), AcDb::kForRead);
    // An entry that is no dictionary does not open as one and is printed with empty brackets.
    if (inner) {
      std::unique_ptr<AcDbDictionaryIterator> key(inner->newIterator());
      // The first key is printed bare and later ones with a leading comma, so keys A and B give
      // "A,B".
      for (bool first = true; !key->done(); key->next(), first = false)
        acutPrintf(first ? L"%s" : L",%s", key->name());
    }
    acutPrintf(L"]");
  }
}

}  // namespace text
