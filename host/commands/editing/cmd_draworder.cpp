// The DRAWORDER command run by name: the selected objects drawn in front of or behind all others,
// or just above or under reference objects, through the sort table of the block that owns them.
#include <map>
#include <string>

#include "host/commands/editing/editing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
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
  int rc = acedGetKword(
      L"\nEnter object ordering option [Above objects/Under objects/Front/Back] <Back>: ", kw);
  if (rc == RTNONE) {
    placement = Placement::kBack;
    return true;
  }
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

// The block's sort table, made when it has none.
Acad::ErrorStatus sortTableOf(AcDbObjectId blockId, AcDbObjectId& tableId) {
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForWrite);
  if (!block) return block.status();
  AcDbSortentsTable* table = nullptr;
  if (Acad::ErrorStatus es = acdbGetSortentsTable(block.get(), table, AcDb::kForRead, true);
      es != Acad::eOk)
    return es;
  tableId = table->objectId();
  return table->close();
}

// Among the references not being moved, the one drawn last (topmost) or first; null when none.
AcDbObjectId outermost(const AcDbSortentsTable* table, const AcDbObjectIdArray& references,
                       const AcDbObjectIdArray& moving, bool topmost) {
  AcDbObjectId found;
  for (const AcDbObjectId& id : references) {
    if (moving.contains(id)) continue;
    bool before = false;
    if (found.isNull() || (table->firstEntityIsDrawnBeforeSecond(found, id, before) == Acad::eOk &&
                           before == topmost))
      found = id;
  }
  return found;
}

// Moves the entities of one block; eKeyNotFound for Above and Under when none of the reference
// objects is in that block.
Acad::ErrorStatus reorder(AcDbObjectId blockId, const AcDbObjectIdArray& ids, Placement placement,
                          const AcDbObjectIdArray& references) {
  AcDbObjectId tableId;
  if (Acad::ErrorStatus es = sortTableOf(blockId, tableId); es != Acad::eOk) return es;
  Opened<AcDbSortentsTable> table(tableId, AcDb::kForWrite);
  if (!table) return table.status();
  switch (placement) {
    case Placement::kFront: return table->moveToTop(ids);
    case Placement::kBack: return table->moveToBottom(ids);
    case Placement::kAbove:
    case Placement::kUnder: {
      const bool above = placement == Placement::kAbove;
      AcDbObjectId target = outermost(table.get(), references, ids, above);
      if (target.isNull()) return Acad::eKeyNotFound;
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

}  // namespace

namespace hostcmd {

void draworderCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids, references;
  Placement placement = Placement::kBack;
  if (!pxaSelectForCommand(ss, ids) || !askPlacement(placement)) return;
  if ((placement == Placement::kAbove || placement == Placement::kUnder) &&
      !askReferences(references))
    return;
  const std::map<AcDbObjectId, AcDbObjectIdArray> referencesByBlock = byBlock(references);
  bool moved = false;
  for (const auto& [blockId, group] : byBlock(ids)) {
    auto refs = referencesByBlock.find(blockId);
    const AcDbObjectIdArray none;
    Acad::ErrorStatus es =
        reorder(blockId, group, placement, refs == referencesByBlock.end() ? none : refs->second);
    if (es == Acad::eOk) {
      moved = true;
    } else if (es != Acad::eKeyNotFound) {
      acutPrintf(L"\nCannot change the draw order: %ls.", Acad::errorStatusWords(es));
      pxaFailCommand();
      return;
    }
  }
  if (!moved) acutPrintf(L"\nNo reference object is in the same space as the objects selected.");
}

}  // namespace hostcmd
