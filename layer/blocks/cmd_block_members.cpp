// blkaddent, blkdelent, blkMovEnt, blkOutEnt and ListBlk: a block's members added, erased, moved,
// taken out and listed through a reference, without the block editor.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "host/ed/nentsel.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "layer/blocks/block_members.h"
#include "layer/blocks/blocks_commands.h"
#include "layer/entity_highlight.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/failures.h"

namespace layer {
namespace {

AcDbObjectId idOf(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

// A nested pick's chain; empty (after "\n没有选择上!") when nothing was picked.
std::vector<AcDbObjectId> pickMember(const wchar_t* prompt) {
  ads_name picked;
  ads_point point;
  ads_matrix xform;
  resbuf* containers = nullptr;
  if (acedNEntSelP(prompt, picked, point, 0, xform, &containers) != RTNORM) {
    acutPrintf(L"\n没有选择上!");
    return {};
  }
  // acedNEntSelP leaves the caller to release the resbuf list of containers. The guard holds it
  // until the return, so CollectPickChain can still read it through the raw pointer.
  ResbufChain owned(containers);
  return CollectPickChain(idOf(picked), containers);
}

// The member and its outermost reference's block; false after "\n不在图块中!" when the pick
// lies in no block.
bool memberOf(const std::vector<AcDbObjectId>& chain, AcDbObjectId& member,
              ReferencedBlock& block) {
  // The chain runs from the picked entity at the front to the outermost reference at the back, so
  // one entry alone is an entity drawn outside any block.
  if (chain.size() < 2) {
    acutPrintf(L"\n不在图块中!");
    return false;
  }
  // The entry just inside the outermost reference is the member, not always the entity under the
  // cursor. A line in a nested reference gives [line, nested, outer], and chain[3 - 2] is the
  // nested reference; a line directly in the block gives [line, outer], and chain[0] is the line.
  member = chain[chain.size() - 2];
  return GetReferenceBlock(chain.back(), block);
}

void transformMember(AcDbObjectId member, const AcGeMatrix3d& xform) {
  Opened<AcDbEntity> entity(member, AcDb::kForWrite);
  if (entity) entity->transformBy(xform);
}

void eraseMember(AcDbObjectId member) {
  Opened<AcDbEntity> entity(member, AcDb::kForWrite);
  if (entity) entity->erase();
}

}  // namespace

void BlkAddEntCmd() {
  ads_name picked;
  ads_point point;
  if (acedEntSel(kPickBlock, picked, point) != RTNORM) return;
  // The picked reference stays highlighted through the selection that follows; the destructor
  // takes the highlight off on every return path.
  Highlight shown(picked);
  ReferencedBlock block;
  // Only a plain reference is accepted here: one of a derived class, such as a multiple insert,
  // ends the command before anything is selected.
  if (!IsPlainBlockReference(idOf(picked)) || !GetReferenceBlock(idOf(picked), block)) return;
  SelectionSetGuard set;
  const wchar_t* prompts[2] = {kSelectToAdd, L""};
  if (acedSSGet(L":$", prompts, nullptr, nullptr, set.name()) != RTNORM) return;
  const AcDbObjectIdArray ids = pxaSelectionSetIds(set.name());
  if (AddToBlock({ids.begin(), ids.end()}, block) > 0) UpdateBlockReferences(block.name);
}

void BlkDelEntCmd() {
  const std::vector<AcDbObjectId> chain = pickMember(kPickMemberToErase);
  AcDbObjectId member;
  ReferencedBlock block;
  // The empty test comes first because pickMember has already printed its message; memberOf would
  // add a second one.
  if (chain.empty() || !memberOf(chain, member, block)) return;
  eraseMember(member);
  UpdateBlockReferences(block.name);
}

void BlkMovEntCmd() {
  const std::vector<AcDbObjectId> chain = pickMember(kPickMemberToMove);
  if (chain.empty()) return;
  ads_point base, second;
  if (acedGetPoint(nullptr, kMoveBasePoint, base) != RTNORM ||
      acedGetPoint(base, kMoveSecondPoint, second) != RTNORM)
    return;
  AcDbObjectId member;
  ReferencedBlock block;
  if (!memberOf(chain, member, block)) return;
  const AcGeMatrix3d move = AcGeMatrix3d::translation(
      AcGeVector3d(second[0] - base[0], second[1] - base[1], second[2] - base[2]));
  // The member is stored in block coordinates while the points are picked in the drawing. Read
  // from the right, the product takes the member into the drawing, shifts it there and brings it
  // back. With a reference turned by 90 degrees and doubled, a shift of (5,0) moves the member by
  // (0,-2.5).
  transformMember(member, block.transform.inverse() * move * block.transform);
  UpdateBlockReferences(block.name);
}

void BlkOutEntCmd() {
  const std::vector<AcDbObjectId> chain = pickMember(kPickMemberToTakeOut);
  if (chain.empty()) return;
  // More than two entries mean that the picked entity lies in a nested reference; the command
  // refuses it instead of taking out the whole nested reference.
  if (chain.size() > 2) {
    M_ReportFailure(L"\n不能取出图块实体!", L"所选对象在图块内嵌套的图块中");
    return;
  }
  AcDbObjectId member;
  ReferencedBlock block;
  if (!memberOf(chain, member, block)) return;
  Opened<AcDbEntity> entity(member, AcDb::kForRead);
  if (entity) {
    std::unique_ptr<AcRxObject> clone(entity->clone());
    // The member must be closed before eraseMember opens it for write, which fails while a reader
    // still has it open.
    entity.close();
    auto* copy = AcDbEntity::cast(clone.get());
    // The steps run in this order so that the member is erased only once its copy stands in the
    // drawing. If the transform or the append fails, the member stays in the block and the
    // unique_ptr deletes the copy.
    if (copy && copy->transformBy(block.transform) == Acad::eOk && M_Append(copy)) {
      // After the append the database owns the copy, so the pointer gives it up and the copy is
      // closed, not deleted.
      clone.release();
      copy->close();
      eraseMember(member);
    }
  }
  UpdateBlockReferences(block.name);
}

void ListBlkCmd() {
  ads_name picked;
  ads_point point;
  ReferencedBlock block;
  // Unlike blkaddent, listing makes no test for a plain reference, as it changes nothing in the
  // block.
  if (acedEntSel(kPickBlock, picked, point) != RTNORM || !GetReferenceBlock(idOf(picked), block))
    return;
  Opened<AcDbBlockTableRecord> definition(block.definition, AcDb::kForRead);
  if (!definition) return;
  for (AcDbObjectId id : definition->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (entity) acutPrintf(L"%s[%s] ", entity->isA()->dxfName(), id.handle().text().c_str());
  }
}

}  // namespace layer
