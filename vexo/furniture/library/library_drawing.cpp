/*
 * Keeps one library file open as a side database and carries out the changes to its blocks. Free
 * functions take a LibraryDrawing, find blocks by name through its block table, change them in
 * memory and then call save, which rewrites the whole file. Blocks travel between drawings by one
 * route, copyBlock, whether they are stored into the library, pasted from another one or brought
 * into a drawing. The helpers at the top open records for a short scope and report failure by a
 * null id, false or an empty name, and the callers test that before saving.
 */
#include "vexo/furniture/library/library_drawing.h"

#include <chrono>
#include <thread>

#include "host/base/file_attributes.h"
#include "host/db/block_icons.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/gi/block_icon.h"
#include "host/win/message_box.h"
#include "vexo/furniture/library/library_folders.h"

namespace vexo {
namespace {

// A null id stands for both an unreadable table and an unknown name. Callers may pass it straight
// to Opened, which then tests false.
AcDbObjectId blockNamed(const AcDbDatabase* db, const CString& name) {
  AcDbObjectId id;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table || table->getAt(name.GetString(), id) != Acad::eOk) return AcDbObjectId();
  return id;
}

// The named definitions of a drawing in table order, erased ones and those starting with "*"
// left out.
std::vector<AcDbObjectId> namedBlocks(const AcDbDatabase* db) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table) return ids;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    // The asterisk test covers model space, the paper spaces and anonymous blocks, whose names all
    // start with it.
    if (record && !record->nameRef().starts_with(L"*")) ids.push_back(id);
  }
  return ids;
}

// Defines the block `name` in `target` from a copy of a definition of another drawing: the
// definition made, null when it could not be copied.
AcDbObjectId copyBlock(AcDbDatabase* source, AcDbObjectId block, const CString& name,
                       AcDbDatabase* target) {
  // wblock puts the definition and what it needs into a new temporary database that the caller
  // must delete, so unique_ptr takes it over at once. The last argument of insert keeps that
  // database intact, so it can still be deleted normally afterwards.
  AcDbDatabase* raw = nullptr;
  if (source->wblock(raw, block) != Acad::eOk || !raw) return AcDbObjectId();
  std::unique_ptr<AcDbDatabase> copy(raw);
  AcDbObjectId made;
  if (target->insert(made, name.GetString(), copy.get(), true) != Acad::eOk) return AcDbObjectId();
  return made;
}

// Gives the copy the icon of the block it was made from, when that has one.
bool copyIcon(AcDbObjectId from, AcDbObjectId to) {
  AcDbPreviewIcon icon;
  // The source record is open only for this statement, so it is closed again before the copy is
  // opened for writing.
  if (Opened<AcDbBlockTableRecord> record(from, AcDb::kForRead); record)
    icon = acdbBlockPreviewIcon(record.get());
  // A block without an icon counts as success, otherwise StoreBlockInLibrary would refuse it.
  if (icon.empty()) return true;
  Opened<AcDbBlockTableRecord> copy(to, AcDb::kForWrite);
  return copy && acdbSetBlockPreviewIcon(copy.get(), icon) == Acad::eOk;
}

// An icon that is there but does not read as a picture.
bool unreadableIcon(const AcDbPreviewIcon& icon) {
  // The pixels are thrown away; only whether they could be read matters. An empty icon is not
  // unreadable, so blocks without one stay in the list.
  AcGiIconPixels pixels;
  return !icon.empty() && !acgiReadBlockIcon(icon, pixels);
}

CString blockName(AcDbObjectId block) {
  Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
  return record ? CString(record->nameRef().c_str()) : CString();
}

// Changes a named block's description field; true when written.
bool writeField(AcDbDatabase* db, const CString& name, DescriptionField field,
                const CString& value) {
  Opened<AcDbBlockTableRecord> record(blockNamed(db, name), AcDb::kForWrite);
  if (!record) return false;
  // All three fields share the record's comments text, so it is parsed, one field replaced and the
  // whole formatted again. The other two keep their values.
  BlockDescription d = ParseBlockDescription(record->comments().c_str());
  (field == kFlagField ? d.flag : field == kLayerField ? d.layer : d.comment) = value;
  return record->setComments(FormatBlockDescription(d).GetString()) == Acad::eOk;
}

bool renameBlock(AcDbDatabase* db, const CString& oldName, const CString& newName) {
  // The name is checked before the record is opened, so both the single and the numbered rename go
  // through this test.
  if (!IsSafeItemName(newName)) return false;
  Opened<AcDbBlockTableRecord> record(blockNamed(db, oldName), AcDb::kForWrite);
  return record && record->setName(newName.GetString()) == Acad::eOk;
}

}  // namespace

LibraryDrawing::LibraryDrawing() = default;
// Defined here, where AcDbDatabase is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
LibraryDrawing::~LibraryDrawing() { db_.reset(); }

bool LibraryDrawing::open(const CString& path) {
  // The old drawing goes before the new one is read, so a failed read leaves nothing open and
  // path_ empty. The new database is held in a local and reaches db_ only once it has been read.
  if (db_) close();
  auto db = std::make_unique<AcDbDatabase>(false, true);
  if (db->readDwgFile(path.GetString()) != Acad::eOk) {
    openError_ = path + L": " + CString(db->fileErrorMessage().c_str());
    return false;
  }
  db_ = std::move(db);
  path_ = path;
  openError_.Empty();
  return true;
}

void LibraryDrawing::close() {
  db_.reset();
  path_.Empty();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool LibraryDrawing::save() const {
  if (!db_) return false;
  CString reason;
  // Tested before saveAs so that the message can name this cause directly.
  if (fileIsReadOnly(path_.GetString())) {
    reason = L"文件为只读";
  } else if (db_->saveAs(path_.GetString(), true, AcDb::kDHL_CURRENT) == Acad::eOk) {
    return true;
  } else {
    reason = db_->fileErrorMessage().c_str();
  }
  AfxMessageBox(L"图库保存失败: " + path_ + L"\n" + reason, MB_OK | MB_ICONWARNING);
  return false;
}

std::vector<LibraryItem> ListLibraryItems(const AcDbDatabase* library, bool showHidden) {
  std::vector<LibraryItem> items;
  if (!library) return items;
  for (AcDbObjectId id : namedBlocks(library)) {
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForRead);
    LibraryItem item{record->nameRef().c_str(), ParseBlockDescription(record->comments().c_str()),
                     acdbBlockPreviewIcon(record.get())};
    // Tests one bit of the flag number, so other bits that are set do not hide a block.
    if ((NumericFlag(item.description.flag) & kHidden) && !showHidden) continue;
    if (unreadableIcon(item.icon)) continue;
    items.push_back(std::move(item));
  }
  return items;
}

bool StoreBlockInLibrary(const LibraryDrawing& library, AcDbDatabase* source,
                         AcDbObjectId sourceBlock) {
  if (!library.isOpen() || !source) return false;
  const CString name = blockName(sourceBlock);
  if (name.IsEmpty()) return false;
  // The copy comes first because copyIcon needs the new definition's id. The file is written only
  // when both steps succeed.
  const AcDbObjectId made = copyBlock(source, sourceBlock, name, library.database());
  if (made.isNull() || !copyIcon(sourceBlock, made)) return false;
  return library.save();
}

bool BringBlockIntoDrawing(const LibraryDrawing& library, const CString& name,
                           AcDbDatabase* drawing) {
  if (!library.isOpen() || name.IsEmpty() || !drawing) return false;
  // The drawing's own definition wins, and the library is not even searched then.
  if (!blockNamed(drawing, name).isNull()) return true;
  const AcDbObjectId block = blockNamed(library.database(), name);
  return !block.isNull() && !copyBlock(library.database(), block, name, drawing).isNull();
}

bool SetBlockDescriptionField(const LibraryDrawing& library, const std::vector<CString>& names,
                              DescriptionField field, const CString& value) {
  if (!library.isOpen() || names.empty()) return false;
  bool changed = false;
  for (const CString& name : names)
    changed = writeField(library.database(), name, field, value) || changed;
  return changed && library.save();
}

bool RenameLibraryBlock(const LibraryDrawing& library, const CString& oldName,
                        const CString& newName) {
  // An unchanged name returns false without touching the file.
  if (!library.isOpen() || newName.IsEmpty() || newName == oldName) return false;
  return renameBlock(library.database(), oldName, newName) && library.save();
}

bool RenameSelectedBlocks(const LibraryDrawing& library, const std::vector<CString>& names,
                          const CString& base) {
  if (!library.isOpen() || names.empty()) return false;
  bool last = false;
  for (size_t k = 0; k < names.size(); ++k) {
    CString numbered;
    // Numbering starts at 0 and pads to three digits: three names with base "A" become A-000,
    // A-001 and A-002. Index 1000 simply gives four digits.
    numbered.Format(L"%s-%03d", base.GetString(), static_cast<int>(k));
    last = renameBlock(library.database(), names[k], numbered);
  }
  return last && library.save();
}

std::vector<CString> DeleteLibraryBlocks(const LibraryDrawing& library,
                                         const std::vector<CString>& names) {
  std::vector<CString> erased;
  if (!library.isOpen()) return erased;
  // Names that are not found or cannot be erased are skipped. If A, B and C all go, the result is
  // C, B, A.
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    Opened<AcDbBlockTableRecord> record(blockNamed(library.database(), *it), AcDb::kForWrite);
    if (record && record->erase() == Acad::eOk) erased.push_back(*it);
  }
  if (!erased.empty()) library.save();
  return erased;
}

bool PasteLibraryBlocks(const LibraryDrawing& library, const CString& sourcePath,
                        const std::vector<CString>& names) {
  if (!library.isOpen()) return false;
  // This database lives until the function returns, so it outlasts every copy taken from it in the
  // loop.
  AcDbDatabase source(false, true);
  if (source.readDwgFile(sourcePath.GetString()) != Acad::eOk) return false;
  bool last = false;
  for (const CString& name : names) {
    // Empty or unknown names are passed over and leave the result of the previous store standing.
    // With no name found at all the answer is false.
    const AcDbObjectId block = name.IsEmpty() ? AcDbObjectId() : blockNamed(&source, name);
    if (!block.isNull()) last = StoreBlockInLibrary(library, &source, block);
  }
  return last;
}

bool ImportDrawingBlocks(const LibraryDrawing& library, AcDbDatabase* drawing) {
  if (!library.isOpen() || !drawing) return false;
  // The ids are gathered first, so the block table is closed again before copying starts. Each
  // store that succeeds saves the library file, so ten blocks mean up to ten saves.
  const std::vector<AcDbObjectId> blocks = namedBlocks(drawing);
  for (AcDbObjectId block : blocks) StoreBlockInLibrary(library, drawing, block);
  return !blocks.empty();
}

}  // namespace vexo
