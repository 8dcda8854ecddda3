// hideent, showent, showall, hideall and undelall: the entities' own visibility, saved with the
// drawing, and erased entities brought back.
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/ssget.h"
#include "object/tools/selection/selection_commands.h"

namespace object {
namespace {

AcDb::Visibility visibilityOf(bool show) { return show ? AcDb::kVisible : AcDb::kInvisible; }

// The entities of model space, erased ones included.
std::vector<AcDbObjectId> modelSpaceIds() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return {};
  Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
  return space ? space->entityIds() : std::vector<AcDbObjectId>{};
}

// The selected entities shown or hidden; those on locked layers are skipped, as the drawing
// refuses to change them.
void M_SetSSVisible(const ads_name selection, bool show) {
  for (AcDbObjectId id : pxaSelectionSetIds(selection)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForRead);
    if (layer && layer->isLocked()) continue;
    if (entity->upgradeOpen() == Acad::eOk) entity->setVisibility(visibilityOf(show));
  }
}

// Every live entity of model space shown or hidden, its layer unlocked for the change and
// locked again after it.
void M_SetAllVisible(bool show) {
  for (AcDbObjectId id : modelSpaceIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;  // erased
    Opened<AcDbLayerTableRecord> layer(entity->layerId(), AcDb::kForWrite);
    const bool locked = layer && layer->isLocked();
    if (locked) layer->setIsLocked(false);
    if (entity->upgradeOpen() == Acad::eOk) entity->setVisibility(visibilityOf(show));
    if (locked) layer->setIsLocked(true);
  }
}

// Asks for entities at the host's own prompt: false when none were selected.
bool selectEntities(SelectionSetGuard& set) {
  return acedSSGet(nullptr, nullptr, nullptr, nullptr, set.name()) == RTNORM;
}

}  // namespace

void hideent() {
  SelectionSetGuard set;
  if (selectEntities(set)) M_SetSSVisible(set.name(), false);
}

void showent() {
  SelectionSetGuard set;
  if (!selectEntities(set)) return;
  M_SetAllVisible(false);
  M_SetSSVisible(set.name(), true);
}

void showall() { M_SetAllVisible(true); }

void hideall() { M_SetAllVisible(false); }

void undelall() {
  for (AcDbObjectId id : modelSpaceIds())
    if (Opened<AcDbEntity> entity{id, AcDb::kForWrite, true}) entity->erase(false);
}

}  // namespace object
