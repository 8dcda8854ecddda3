/*
 * Makes, copies, renames, deletes and switches layouts by name, keeping the layout object, its
 * dictionary entry and the block with its entities in step. The current sheet is the one whose
 * block is the database's paper space, so a switch renames blocks and then has findStandardRecords
 * bring the database up to date. Deleting the current sheet therefore switches to another one
 * first, and copying starts with creating an empty layout. The viewport functions at the end
 * search a sheet's block by viewport number.
 */
#include "host/db/layoutmanager.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/layout.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/rx/rxclass.h"

namespace {

// A copy of what the callers need, so they can go through the list with no layout or dictionary
// held open.
struct LayoutEntry {
  std::wstring name;
  AcDbObjectId id, block;
  int tab = 0;
};

std::vector<LayoutEntry> layoutsOf(AcDbDatabase* db) {
  std::vector<LayoutEntry> entries;
  AcDbDictionary* dictionary = nullptr;
  if (!db || acdbGetLayoutDictionary(db, dictionary, AcDb::kForRead) != Acad::eOk) return entries;
  std::unique_ptr<AcDbDictionaryIterator> it(dictionary->newIterator());
  for (; !it->done(); it->next()) {
    Opened<AcDbLayout> layout(it->objectId(), AcDb::kForRead);
    if (layout)
      entries.push_back({layout->layoutName(), it->objectId(), layout->getBlockTableRecordId(),
                         layout->getTabOrder()});
  }
  dictionary->close();
  // The model's tab comes first whatever tab order a drawing gives it.
  const AcDbObjectId model = db->modelSpaceId();
  // A stable sort keeps dictionary order among equal tab orders. Model at tab 5 with sheets at 2
  // and 1 comes out as Model, 1, 2.
  std::stable_sort(entries.begin(), entries.end(),
                   [model](const LayoutEntry& a, const LayoutEntry& b) {
                     if ((a.block == model) != (b.block == model)) return a.block == model;
                     return a.tab < b.tab;
                   });
  return entries;
}

// A block name not in the table: "*Paper_Space" and the first free number.
std::wstring freePaperSpaceName(AcDbDatabase* db) {
  // Counts up from 0 until the lookup finds nothing: with "*Paper_Space0" taken, the answer is
  // "*Paper_Space1".
  for (int n = 0;; ++n) {
    std::wstring name = ACDB_PAPER_SPACE + std::to_wstring(n);
    if (acdbSymbolLookup(db->blockTableId(), name.c_str()).isNull()) return name;
  }
}

Acad::ErrorStatus renameBlock(AcDbObjectId id, const std::wstring& name) {
  Opened<AcDbBlockTableRecord> block(id, AcDb::kForWrite);
  return block ? block->setName(name.c_str()) : block.status();
}

// An entity that cannot be opened for write is passed over, and the result tells only of the block
// itself.
Acad::ErrorStatus eraseBlockAndEntities(AcDbObjectId blockId) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  if (!block) return block.status();
  for (AcDbObjectId id : block->entityIds()) {
    if (id.isErased()) continue;
    if (Opened<AcDbEntity> entity(id, AcDb::kForWrite); entity) entity->erase();
  }
  return block->erase();
}

// Copies the entities of one block into another; viewports keep their clip entity's copy.
Acad::ErrorStatus copyEntities(AcDbObjectId fromId, AcDbObjectId toId) {
  // Maps each source entity to its copy. A viewport can come before its clip entity in the block,
  // so clip ids are set in a second pass, when the map is complete.
  std::map<AcDbObjectId, AcDbObjectId> copies;
  std::vector<AcDbObjectId> viewports;
  {
    Opened<AcDbBlockTableRecord> from(fromId, AcDb::kForRead), to(toId, AcDb::kForWrite);
    if (!from || !to) return from ? to.status() : from.status();
    for (AcDbObjectId id : from->entityIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      if (!entity) continue;
      // isA gives the entity's real class, so the new object has the type that copyFrom is to
      // fill.
      std::unique_ptr<AcRxObject> made(entity->isA()->create());
      auto* copy = AcDbEntity::cast(made.get());
      AcDbObjectId copyId;
      if (!copy || copy->copyFrom(entity.get()) != Acad::eOk ||
          to->appendAcDbEntity(copyId, copy) != Acad::eOk)
        return Acad::eInvalidInput;
      // Once appended, the copy belongs to the database, and release keeps the pointer from
      // deleting it as well. Before that, an early return frees it.
      made.release();
      if (AcDbViewport::cast(copy)) viewports.push_back(copyId);
      copy->close();
      copies[id] = copyId;
    }
  }
  for (AcDbObjectId id : viewports) {
    Opened<AcDbViewport> viewport(id, AcDb::kForWrite);
    if (!viewport) continue;
    // The clip id is still looked up by the source's entity. When that has no copy in the map the
    // clip is cleared, so the new viewport does not depend on the other block.
    auto clip = copies.find(viewport->nonRectClipEntityId());
    viewport->setNonRectClipEntityId(clip == copies.end() ? AcDbObjectId::kNull : clip->second);
  }
  return Acad::eOk;
}

}  // namespace

AcDbDatabase* AcDbLayoutManager::databaseOr(AcDbDatabase* db) {
  return db ? db : acdbHostApplicationServices()->workingDatabase();
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayout(const wchar_t* name, AcDbDatabase* db) {
  db = databaseOr(db);
  if (!db) return Acad::eNoDatabase;
  const AcDbObjectId layoutId = acdbLayoutNamed(db, name);
  if (layoutId.isNull() && name && std::wcscmp(name, kAcDbModelTabCaption) == 0)
    return db->setTilemode(true);
  if (layoutId.isNull()) return Acad::eKeyNotFound;
  AcDbObjectId block;
  if (Opened<AcDbLayout> layout(layoutId, AcDb::kForRead); layout)
    block = layout->getBlockTableRecordId();
  if (block == db->modelSpaceId()) return db->setTilemode(true);
  if (block.isNull() || block.isErased()) return Acad::eInvalidInput;
  if (block != db->paperSpaceId()) {
    // The two blocks swap their names.
    const AcDbObjectId current = db->paperSpaceId();
    std::wstring name;
    if (Opened<AcDbBlockTableRecord> target(block, AcDb::kForRead); target)
      name = target->nameRef();
    // It takes three renames, as two records cannot hold one name at once. With the target at
    // "*Paper_Space0" and the current block at "*Paper_Space", the target first takes the free
    // "*Paper_Space1", the current one becomes "*Paper_Space0", and the target ends as
    // "*Paper_Space".
    if (Acad::ErrorStatus es = renameBlock(block, freePaperSpaceName(db)); es != Acad::eOk)
      return es;
    if (!current.isNull())
      if (Acad::ErrorStatus es = renameBlock(current, name); es != Acad::eOk) return es;
    if (Acad::ErrorStatus es = renameBlock(block, ACDB_PAPER_SPACE); es != Acad::eOk) return es;
    db->findStandardRecords();
  }
  db->setTilemode(false);
  // With 1 as the current number acdbGetCurVportId gives null, so no viewport within the sheet is
  // current after a switch.
  return db->setCvport(1);
}

Acad::ErrorStatus AcDbLayoutManager::setCurrentLayoutId(AcDbObjectId layoutId) {
  Opened<AcDbLayout> layout(layoutId, AcDb::kForRead);
  if (!layout) return layout.status();
  // Name and database are fetched and the layout closed before the switch, which opens layouts
  // itself.
  const std::wstring name = layout->layoutName();
  AcDbDatabase* db = layout->database();
  layout.close();
  return setCurrentLayout(name.c_str(), db);
}

// Without allowModel the current sheet is named even while model space is active. The answer is
// empty when that block has no layout.
std::wstring AcDbLayoutManager::getActiveLayoutName(bool allowModel, AcDbDatabase* db) const {
  db = databaseOr(db);
  if (!db) return L"";
  if (allowModel && db->tilemode()) return kAcDbModelLayoutName;
  Opened<AcDbLayout> layout(acdbLayoutOfBlock(db, db->paperSpaceId()), AcDb::kForRead);
  return layout ? layout->layoutName() : L"";
}

AcDbObjectId AcDbLayoutManager::getActiveLayoutBTRId(AcDbDatabase* db) const {
  db = databaseOr(db);
  if (!db) return AcDbObjectId::kNull;
  return db->tilemode() ? db->modelSpaceId() : db->paperSpaceId();
}

AcDbObjectId AcDbLayoutManager::findLayoutNamed(const wchar_t* name, AcDbDatabase* db) const {
  return acdbLayoutNamed(databaseOr(db), name);
}

bool AcDbLayoutManager::layoutExists(const wchar_t* name, AcDbDatabase* db) const {
  return !findLayoutNamed(name, db).isNull();
}

int AcDbLayoutManager::countLayouts(AcDbDatabase* db) const {
  return static_cast<int>(layoutsOf(databaseOr(db)).size());
}

std::vector<std::wstring> AcDbLayoutManager::layoutNames(AcDbDatabase* db) const {
  std::vector<std::wstring> names;
  for (const LayoutEntry& entry : layoutsOf(databaseOr(db))) names.push_back(entry.name);
  return names;
}

Acad::ErrorStatus AcDbLayoutManager::createLayout(const wchar_t* newName, AcDbObjectId& layoutId,
                                                  AcDbObjectId& blockId, AcDbDatabase* db) {
  db = databaseOr(db);
  if (!db) return Acad::eNoDatabase;
  const std::vector<LayoutEntry> existing = layoutsOf(db);
  std::wstring name = newName ? newName : L"";
  // Runs only for an empty name and ends once it is filled: with "Layout1" taken, the name is
  // "Layout2".
  for (int n = 1; name.empty(); ++n)
    if (acdbLayoutNamed(db, (L"Layout" + std::to_wstring(n)).c_str()).isNull())
      name = L"Layout" + std::to_wstring(n);
  // The new layout is in no database yet, so setLayoutName cannot look for a clash; it is tested
  // here, before a block is made.
  if (!acdbLayoutNamed(db, name.c_str()).isNull()) return Acad::eDuplicateKey;
  auto layout = std::make_unique<AcDbLayout>();
  if (Acad::ErrorStatus es = layout->setLayoutName(name.c_str()); es != Acad::eOk) return es;
  int tab = 0;
  // One past the highest tab in use: tabs 0, 1 and 4 give 5, and a drawing without layouts gives
  // 0.
  for (const LayoutEntry& entry : existing) tab = std::max(tab, entry.tab + 1);
  layout->setTabOrder(tab);

  // With no paper space yet, the new one is "*Paper_Space".
  auto* block = new AcDbBlockTableRecord;
  block->setName(db->paperSpaceId().isNull() ? ACDB_PAPER_SPACE : freePaperSpaceName(db).c_str());
  {
    Opened<AcDbBlockTable> blocks(db->blockTableId(), AcDb::kForWrite);
    if (!blocks || blocks->add(blockId, block) != Acad::eOk) {
      // A block the table did not take is still owned here and is deleted; after a successful add
      // it is only closed.
      delete block;
      return blocks ? Acad::eInvalidInput : blocks.status();
    }
    block->close();
  }
  if (Acad::ErrorStatus es = layout->addToLayoutDict(db, blockId); es != Acad::eOk) {
    // The block is in the table by now, so it is undone by erasing, while the layout is freed by
    // its unique_ptr.
    eraseBlockAndEntities(blockId);
    return es;
  }
  layoutId = layout->objectId();
  layout.release()->close();
  db->findStandardRecords();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLayoutManager::copyLayout(const wchar_t* copyName, const wchar_t* newName,
                                                AcDbDatabase* db) {
  db = databaseOr(db);
  const AcDbObjectId sourceId = acdbLayoutNamed(db, copyName);
  if (sourceId.isNull()) return Acad::eKeyNotFound;
  Opened<AcDbLayout> source(sourceId, AcDb::kForRead);
  if (!source) return source.status();
  if (source->getBlockTableRecordId() == db->modelSpaceId()) return Acad::eInvalidInput;
  AcDbObjectId layoutId, blockId;
  if (Acad::ErrorStatus es = createLayout(newName, layoutId, blockId, db); es != Acad::eOk)
    return es;
  // The copy already has its own name, tab order and block from createLayout, and copyFrom leaves
  // those alone. The entities follow, into the new block.
  if (Opened<AcDbLayout> copy(layoutId, AcDb::kForWrite); copy) copy->copyFrom(source.get());
  return copyEntities(source->getBlockTableRecordId(), blockId);
}

Acad::ErrorStatus AcDbLayoutManager::renameLayout(const wchar_t* oldName, const wchar_t* newName,
                                                  AcDbDatabase* db) {
  db = databaseOr(db);
  const AcDbObjectId id = acdbLayoutNamed(db, oldName);
  if (id.isNull()) return Acad::eKeyNotFound;
  return acdbRenameLayout(db, id, newName);
}

Acad::ErrorStatus AcDbLayoutManager::deleteLayout(const wchar_t* name, AcDbDatabase* db) {
  db = databaseOr(db);
  const AcDbObjectId id = acdbLayoutNamed(db, name);
  if (id.isNull()) return Acad::eKeyNotFound;
  AcDbObjectId block;
  if (Opened<AcDbLayout> layout(id, AcDb::kForRead); layout)
    block = layout->getBlockTableRecordId();
  if (block == db->modelSpaceId()) return Acad::eInvalidInput;
  // The switch comes first so that the block to be erased is no longer the paper space.
  // setCurrentLayout turns tilemode off, so the old value is saved and put back: deleting a sheet
  // from model space leaves the user in model space.
  if (block == db->paperSpaceId()) {
    // Another paper layout becomes the current one (a new one when there is none).
    const bool tilemode = db->tilemode();
    std::wstring next;
    // The list is in tab order, so the first entry that passes is the other sheet with the lowest
    // tab.
    for (const LayoutEntry& entry : layoutsOf(db))
      if (entry.id != id && entry.block != db->modelSpaceId() && next.empty()) next = entry.name;
    AcDbObjectId newLayout, newBlock;
    if (next.empty() && createLayout(nullptr, newLayout, newBlock, db) == Acad::eOk)
      if (Opened<AcDbLayout> made(newLayout, AcDb::kForRead); made) next = made->layoutName();
    // The class name in the call picks this class's own version, even where a derived manager
    // overrides it.
    if (Acad::ErrorStatus es = AcDbLayoutManager::setCurrentLayout(next.c_str(), db);
        es != Acad::eOk)
      return es;
    db->setTilemode(tilemode);
  }
  AcDbDictionary* dictionary = nullptr;
  if (Acad::ErrorStatus es = acdbGetLayoutDictionary(db, dictionary, AcDb::kForWrite);
      es != Acad::eOk)
    return es;
  // The entry goes before the layout and block are erased, so a search cannot come upon the erased
  // layout in between.
  dictionary->remove(id);
  dictionary->close();
  if (Opened<AcDbLayout> layout(id, AcDb::kForWrite); layout) layout->erase();
  return eraseBlockAndEntities(block);
}

AcDbLayoutManager* acdbLayoutManager() {
  static AcDbLayoutManager manager;
  AcDbLayoutManager* installed = acdbHostApplicationServices()->layoutManager();
  return installed ? installed : &manager;
}

// The first viewport in the block's order with this number wins; erased entities and other kinds
// are ruled out before the open.
AcDbObjectId acdbViewportNumbered(AcDbObjectId paperSpace, int number) {
  Opened<AcDbBlockTableRecord> block(paperSpace, AcDb::kForRead);
  if (!block) return AcDbObjectId::kNull;
  for (AcDbObjectId id : block->entityIds()) {
    if (id.isErased() || !AcDbViewport::cast(acdbObjectOf(id))) continue;
    Opened<AcDbViewport> viewport(id, AcDb::kForRead);
    if (viewport && viewport->number() == number) return id;
  }
  return AcDbObjectId::kNull;
}

// Starts at 2 because acdbGetCurVportId treats lower numbers as no viewport. Gaps are not filled:
// with 2 and 5 in use the next is 6.
int acdbNextViewportNumber(AcDbObjectId paperSpace) {
  int next = 2;
  Opened<AcDbBlockTableRecord> block(paperSpace, AcDb::kForRead);
  if (!block) return next;
  for (AcDbObjectId id : block->entityIds()) {
    if (id.isErased() || !AcDbViewport::cast(acdbObjectOf(id))) continue;
    if (Opened<AcDbViewport> viewport(id, AcDb::kForRead); viewport)
      next = std::max(next, viewport->number() + 1);
  }
  return next;
}

// A number that no viewport of the sheet carries also gives null, so callers have to allow for
// that even in paper space.
AcDbObjectId acdbGetCurVportId(AcDbDatabase* db) {
  if (!db || db->tilemode() || db->cvport() < 2) return AcDbObjectId::kNull;
  return acdbViewportNumbered(db->paperSpaceId(), db->cvport());
}
