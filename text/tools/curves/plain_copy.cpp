/*
 * Saves a drawing's model space to an R2000 file in which listed custom entities are accompanied
 * by their exploded pieces. The pieces are first made in memory from the source, then the source
 * is inserted into a fresh database, and the pieces are appended there on layer 0 before the save.
 * The source is only read, so the user's drawing gains no entities.
 */
#include "text/tools/curves/plain_copy.h"

#include <memory>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"

namespace text {
namespace {

// The enabler's drafting and building entities that a host without it could not show.
constexpr const wchar_t* kExploded[] = {
    L"AcdbPxaZb",     L"AcdbPxaLine",   L"AcdbPxaText",   L"AcdbPxaTukuan",
    L"AcDbPxaBuild",  L"AcDbPxaShadow", L"AcdbPxaSpline", L"AcdbPxaStepRd",
    L"AcdbPxaDim",    L"AcdbPxaSheet",  L"AcdbPxaTF",
};

using Pieces = std::vector<std::unique_ptr<AcDbEntity>>;

// Returns ids rather than open entities; the model space is closed again before a caller opens its
// contents. An unreadable space gives an empty list.
std::vector<AcDbObjectId> modelSpaceOf(AcDbDatabase& db) {
  std::vector<AcDbObjectId> ids;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  AcDbBlockTableRecordIterator* raw = nullptr;
  if (!space || space->newIterator(raw) != Acad::eOk) return ids;
  // The caller of newIterator owns the iterator, so it is held here until the return.
  std::unique_ptr<AcDbBlockTableRecordIterator> it(raw);
  for (; !it->done(); it->step()) {
    AcDbObjectId id;
    if (it->getEntityId(id) == Acad::eOk) ids.push_back(id);
  }
  return ids;
}

// The entities the explosion of each exploded entity gives, in model-space order.
Pieces piecesOf(AcDbDatabase& source) {
  Pieces kept;
  for (AcDbObjectId id : modelSpaceOf(source)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || !explodedInCopy(entity.get())) continue;
    AcDbVoidPtrArray pieces;
    // The exploded pieces belong to no database, and the caller has to free them.
    entity->explode(pieces);
    for (void* raw : pieces) {
      std::unique_ptr<AcDbObject> piece(static_cast<AcDbObject*>(raw));
      if (auto* asEntity = AcDbEntity::cast(piece.get())) {
        // Ownership passes to the list here, and the release below keeps the piece from being
        // deleted twice. An object that is no entity stays in its pointer and is freed.
        kept.emplace_back(asEntity);
        piece.release();
      }
    }
  }
  return kept;
}

}  // namespace

bool explodedInCopy(const AcDbObject* object) {
  for (const wchar_t* name : kExploded)
    if (rxEqualNoCase(object->isA()->name(), name)) return true;
  return false;
}

Acad::ErrorStatus savePlainCopy(AcDbDatabase& source, const wchar_t* path, std::wstring& why) {
  Pieces pieces = piecesOf(source);
  AcDbDatabase copy(true, true);
  if (Acad::ErrorStatus es = copy.insert(AcGeMatrix3d::kIdentity, &source); es != Acad::eOk) {
    why = L"模型空间无法复制";
    return es;
  }
  {
    // The inner scope closes the model space before the database is saved.
    Opened<AcDbBlockTableRecord> space(copy.modelSpaceId(), AcDb::kForWrite);
    if (!space) {
      why = L"副本没有模型空间";
      return space.status();
    }
    for (std::unique_ptr<AcDbEntity>& piece : pieces) {
      AcDbObjectId id;
      // A piece that cannot be appended is still owned by the list and is deleted with it.
      if (space->appendAcDbEntity(id, piece.get()) != Acad::eOk) continue;
      // From here the copy's database owns the piece, so the list lets go and the piece is closed,
      // not deleted.
      AcDbEntity* appended = piece.release();
      // The defaults come from the copy, not from the working database, and have to be set before
      // the layer, which they would otherwise overwrite.
      appended->setDatabaseDefaults(&copy);
      appended->setLayer(L"0");
      appended->close();
    }
  }
  // The version constant selects the R2000 file format that the command names in its message.
  const Acad::ErrorStatus es = copy.saveAs(path, false, AcDb::kDHL_1015);
  // The message is taken whether or not the save worked; the status alone tells success.
  why = copy.fileErrorMessage();
  return es;
}

}  // namespace text
