// The DRAWORDER command run by name: the selected objects drawn in front of or behind all others,
// or just above or under reference objects, through the sort table of the block that owns them.
#include <map>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/ed/cmdutil.h"
#include "host/ed/hostcmds.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace {

enum class Placement { kAbove, kUnder, kFront, kBack };

struct Option {
  const wchar_t* keyword;
  Placement placement;
};
constexpr Option kOptions[] = {
    {L"Above", Placement::kAbove},
    {L"Under", Placement::kUnder},
    {L"Front", Placement::kFront},
    {L"Back", Placement::kBack},
};

// The option asked; Enter takes Back. false when cancelled.
bool askPlacement(Placement& placement) {
  wchar_t kw[16];
  acedInitGet(0, L"Above Under Front Back");
  int rc = acedGetKword(L"\nEnter object ordering option [Above objects/Under objects/Front/Back] <Back>: ", kw);
  if (rc == RTNONE) { placement = Placement::kBack; return true; }
  if (rc != RTNORM) return false;
  for (const Option& option : kOptions)
    if (std::wstring(kw) == option.keyword) placement = option.placement;
  return true;
}

// The ids grouped by the block that owns them, each group in the order given.
std::map<AcDbObjectId, AcDbObjectIdArray> byBlock(const AcDbObjectIdArray& ids) {
  std::map<AcDbObjectId, AcDbObjectIdArray> groups;
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) groups[entity->blockId()].append(id);
  }
  return groups;
}

// The block's sort table, made when it has none; null (and the failure said) when it cannot be.
AcDbObjectId sortTableOf(AcDbObjectId blockId) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  AcDbSortentsTable* table = nullptr;
  Acad::ErrorStatus es = block ? acdbGetSortentsTable(block.get(), table, AcDb::kForRead, true) : block.status();
  if (es != Acad::eOk) {
    acutPrintf(L"\nCannot change the draw order: %hs.", Acad::errorStatusName(es));
    return {};
  }
  AcDbObjectId id = table->objectId();
  table->close();
  return id;
}

// Among the references not being moved, the one drawn last (topmost) or first; null when none.
AcDbObjectId outermost(const AcDbSortentsTable* table, const AcDbObjectIdArray& references,
                       const AcDbObjectIdArray& moving, bool topmost) {
  AcDbObjectId found;
  for (const AcDbObjectId& id : references) {
    if (moving.contains(id)) continue;
    bool before = false;
    if (found.isNull() || (table->firstEntityIsDrawnBeforeSecond(found, id, before) == Acad::eOk && before == topmost))
      found = id;
  }
  return found;
}

Acad::ErrorStatus reorder(AcDbObjectId blockId, const AcDbObjectIdArray& ids, Placement placement,
                          const AcDbObjectIdArray& references) {
  AcDbObjectId tableId = sortTableOf(blockId);
  if (tableId.isNull()) return Acad::eNullObjectId;
  Opened<AcDbSortentsTable> table(tableId, AcDb::kForWrite);
  if (!table) return table.status();
  switch (placement) {
    case Placement::kFront: return table->moveToTop(ids);
    case Placement::kBack: return table->moveToBottom(ids);
    case Placement::kAbove:
    case Placement::kUnder: {
      const bool above = placement == Placement::kAbove;
      AcDbObjectId target = outermost(table.get(), references, ids, above);
      if (target.isNull()) return Acad::eInvalidInput;
      return above ? table->moveAbove(ids, target) : table->moveBelow(ids, target);
    }
  }
  return Acad::eInvalidInput;
}

// The reference objects of Above and Under; false when none were selected.
bool askReferences(AcDbObjectIdArray& references) {
  SelectionSetGuard ss;
  const wchar_t* prompts[2] = {L"\nSelect reference objects: ", L"\nRemove objects: "};
  if (acedSSGet(L":$", prompts, nullptr, nullptr, ss.name()) != RTNORM) return false;
  references = pxaSelectionSetIds(ss.name());
  return !references.isEmpty();
}

void draworderCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids, references;
  Placement placement = Placement::kBack;
  if (!pxaSelectForCommand(ss, ids) || !askPlacement(placement)) return;
  if ((placement == Placement::kAbove || placement == Placement::kUnder) && !askReferences(references)) return;
  const std::map<AcDbObjectId, AcDbObjectIdArray> referencesByBlock = byBlock(references);
  bool moved = false;
  for (const auto& [blockId, group] : byBlock(ids)) {
    auto refs = referencesByBlock.find(blockId);
    const AcDbObjectIdArray none;
    if (reorder(blockId, group, placement, refs == referencesByBlock.end() ? none : refs->second) == Acad::eOk)
      moved = true;
  }
  if (!moved && (placement == Placement::kAbove || placement == Placement::kUnder))
    acutPrintf(L"\nThe reference objects are not beside the objects selected.");
}

constexpr PxaHostCommand kCommands[] = {{L"DRAWORDER", &draworderCommand, ACRX_CMD_MODAL}};
const bool added = pxaAddHostCommands(kCommands);

}  // namespace
