/*
 * Adds new entities to a block or the current space and collects the objects a command works on.
 * The append functions take over the entity they are given: it ends up closed in the drawing, left
 * open on request, or deleted through refuse, which also fails the running command.
 */
#include "host/ed/cmdutil.h"

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/rx/print.h"

namespace {

// The entity is gone after this, so callers must return the null id without touching it.
AcDbObjectId refuse(AcDbEntity* entity, Acad::ErrorStatus es) {
  delete entity;
  acutPrintf(L"\nCannot add to the drawing: %ls.\n", Acad::errorStatusWords(es));
  pxaFailCommand();
  return {};
}

}  // namespace

AcDbObjectId pxaAppendToBlock(AcDbBlockTableRecord* block, AcDbEntity* entity) {
  AcDbObjectId id;
  Acad::ErrorStatus es = block->appendAcDbEntity(id, entity);
  if (es != Acad::eOk) return refuse(entity, es);
  entity->close();
  return id;
}

AcDbObjectId pxaAppendToBlock(AcDbObjectId blockId, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  if (!block) return refuse(entity, block.status());
  return pxaAppendToBlock(block.get(), entity);
}

AcDbObjectId pxaAppendToCurrentSpace(AcDbEntity* entity, bool keepOpen) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return refuse(entity, Acad::eNoDatabase);
  Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForWrite);
  if (!space) return refuse(entity, space.status());
  entity->setDatabaseDefaults(db);
  AcDbObjectId id;
  Acad::ErrorStatus es = space->appendAcDbEntity(id, entity);
  if (es != Acad::eOk) return refuse(entity, es);
  // With keepOpen the caller has to close the entity.
  if (!keepOpen) entity->close();
  return id;
}

// Tries the implied selection first and prompts only if that fails.
bool pxaSelectForCommand(SelectionSetGuard& ss, AcDbObjectIdArray& ids) {
  if (acedSSGet(L"I", nullptr, nullptr, nullptr, ss.name()) != RTNORM &&
      pxaSelectObjects(ss.name()) != RTNORM)
    return false;
  // Clearing the pickfirst set does not lose the objects, since the ids are read from ss.
  acedSSSetFirst(nullptr, nullptr);
  ids = pxaSelectionSetIds(ss.name());
  return !ids.isEmpty();
}
