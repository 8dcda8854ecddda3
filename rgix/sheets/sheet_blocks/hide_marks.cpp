// Hidden-object marks: the sheet numbers of the plan-sheet blocks that hide an entity, kept on the
// entity itself, so that hidden objects survive being replaced by copies.
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "rgix/sheets/sheet_blocks/pxa_vport_maker.h"
#include "rgix/sheets/sheet_blocks/sheet_blocks_memory.h"
#include "rgix/sheets/sheet_blocks/vport_selection.h"

namespace rgix {
namespace {

// Xdata group code for a string. Each mark is one such group after the 1001 group that names the
// application.
constexpr int kTextGroup = 1000;

// The entities of the whole drawing that carry the application's xdata.
AcDbObjectIdArray marked(const CString& application) {
  AcDbObjectIdArray ids;
  // -3 starts the xdata part of a selection filter and 1001 names the application, so other
  // entities do not match.
  ResbufChain filter(acutBuildList(-3, 1001, application.GetString(), 0));
  SelectionSetGuard ss;
  // "X" searches the whole drawing without a prompt. When nothing matches the result is not RTNORM
  // and the list stays empty.
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), ss.name()) == RTNORM)
    M_GetObjectIdsBySname(ss.name(), ids);
  return ids;
}

}  // namespace

void CPxaVport::UpdatTzRgix() {
  int choice = sheetBlocksMemory().updatTzRgixChoice;
  if (!M_GetInt(L"选择[更新图则指标(0)/标记隐藏对象(1)/获取隐藏对象(2)]", choice, choice, 0))
    return;
  // Stored only after the prompt succeeds, so a cancelled prompt keeps the earlier default.
  sheetBlocksMemory().updatTzRgixChoice = choice;
  if (choice == 0) UpdateIndexBlocks();
  if (choice == 1) MarkHideObjs();
  if (choice == 2) GetHideObjsFromMarks();
}

void CPxaVport::AddIds(AcDbObjectIdArray& list, const AcDbObjectIdArray& ids) {
  for (AcDbObjectId id : ids)
    if (!list.contains(id)) list.append(id);
}

// Fills two parallel arrays, one pair per mark: an entity e with marks 3 and 5 gives ids {e, e}
// and texts {"3", "5"}. GetHideObjsFromMarks relies on equal indices belonging together.
int CPxaVport::GetMarks(AcDbObjectIdArray& ids, CStringArray& texts) {
  int found = 0;
  for (AcDbObjectId id : marked(markApp)) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CStringArray marks;
    if (!entity || !ReadMarks(entity.get(), marks)) continue;
    for (int i = 0; i < marks.GetSize(); ++i) {
      ids.append(id);
      texts.Add(marks[i]);
      found = 1;
    }
  }
  return found;
}

int CPxaVport::ReadMarks(const AcDbEntity* entity, CStringArray& texts) {
  if (!entity) return 0;
  ResbufChain chain(entity->xData(markApp.GetString()));
  int found = 0;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (rb->restype == kTextGroup && rb->resval.rstring) {
      texts.Add(rb->resval.rstring);
      found = 1;
    }
  return found;
}

int CPxaVport::AddMark(AcDbEntity* entity, const CString& text) {
  if (!entity) return 0;
  // setXData replaces all the data of the application, so the present chain is read, extended and
  // written back whole. Writing the new text alone would lose the earlier marks.
  ResbufChain chain(entity->xData(markApp.GetString()));
  if (!chain) return M_AddXdata(entity, markApp, text);
  resbuf* tail = chain.get();
  while (tail->rbnext) tail = tail->rbnext;
  // Once linked, the new group belongs to the chain and is released with it.
  tail->rbnext = acutBuildList(kTextGroup, text.GetString(), 0);
  return tail->rbnext && entity->setXData(chain.get()) == Acad::eOk ? 1 : 0;
}

int CPxaVport::ClearMark(AcDbEntity* entity) {
  if (!entity) return 0;
  // Xdata that holds just the application name removes that application's data and leaves the data
  // of other applications alone.
  ResbufChain bare(acutBuildList(1001, markApp.GetString(), 0));
  return bare && entity->setXData(bare.get()) == Acad::eOk ? 1 : 0;
}

void CPxaVport::ClearMarks() {
  for (AcDbObjectId id : marked(markApp)) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    ClearMark(entity.get());
  }
}

void CPxaVport::MarkHideObjs() {
  const AcDbObjectIdArray blocks = allPxaVports();
  if (blocks.isEmpty()) return;
  // AddMark appends, so old marks must go first or they would pile up with each run. With no
  // blocks in the drawing the function has already returned and the old marks stay.
  ClearMarks();
  int count = 0;
  for (AcDbObjectId blockId : blocks) {
    AcDbObjectIdArray hidden;
    CString code;
    {
      // The block is closed at the end of this scope, before the hidden entities are opened for
      // writing.
      Opened<AcdbPxaVport> block(blockId, AcDb::kForRead);
      if (!block || !M_GetXdata(block.get(), L"CodeName", code)) continue;
      block->hideObjIds(hidden);
    }
    for (AcDbObjectId id : hidden) {
      Opened<AcDbEntity> entity(id, AcDb::kForWrite);
      if (entity && AddMark(entity.get(), code)) ++count;
    }
  }
  acutPrintf(L"\n共标记了%d个对象!", count);
}

void CPxaVport::GetHideObjsFromMarks() {
  const AcDbObjectIdArray blocks = allPxaVports();
  if (blocks.isEmpty()) return;
  AcDbObjectIdArray ids;
  CStringArray texts;
  // With no marks in the drawing the blocks keep their lists. Otherwise the list of each matching
  // block is replaced, by an empty one if no mark carries its number.
  if (!GetMarks(ids, texts)) return;
  for (AcDbObjectId blockId : blocks) {
    Opened<AcdbPxaVport> block(blockId, AcDb::kForWrite);
    CString type, code;
    // A block without either text, or of a type other than "main", keeps its list.
    if (!block || !M_GetXdata(block.get(), L"type", type) ||
        !M_GetXdata(block.get(), L"CodeName", code) || type.CompareNoCase(L"main") != 0)
      continue;
    AcDbObjectIdArray hidden;
    // An entity can carry the same number twice, so contains keeps it from being listed twice.
    for (int i = 0; i < ids.length(); ++i)
      if (texts[i].CompareNoCase(code) == 0 && !hidden.contains(ids[i])) hidden.append(ids[i]);
    block->setHideObjIds(hidden);
  }
  acutPrintf(L"\n处理完成!");
}

}  // namespace rgix
