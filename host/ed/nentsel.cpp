#include "host/ed/nentsel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/ed/entsel.h"
#include "host/ed/ssgeometry.h"
#include "host/rx/print.h"

namespace {

constexpr int kMaxNesting = 64;  // a damaged drawing may hold a block inside itself

struct NestedPick {
  AcDbObjectId entity;
  AcGeMatrix3d toWorld;
  std::vector<AcDbObjectId> containers;  // outermost first
};

// The entity of the block under the pick, the one drawn on top when several are; null when none.
AcDbObjectId entityUnderPick(AcDbDatabase* db, AcDbObjectId blockId, const AcGeMatrix3d& toWorld,
                             const PxaPickBox& p) {
  AcDbObjectIdArray ordered;
  {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    pxaDrawOrderOf(block.get(), ordered);
  }
  for (int i = ordered.length() - 1; i >= 0; --i) {
    Opened<AcDbEntity> entity(ordered[i], AcDb::kForRead);
    if (entity && pxaPickHits(db, entity.get(), toWorld, p)) return ordered[i];
  }
  return {};
}

// The visible attribute of the reference under the pick, the one drawn last when several are;
// null when none. Attributes lie in the space of their reference, so toWorld is the reference's.
AcDbObjectId attributeUnderPick(AcDbDatabase* db, const AcDbBlockReference* reference,
                                const AcGeMatrix3d& toWorld, const PxaPickBox& p) {
  std::unique_ptr<AcDbObjectIterator> it(reference->attributeIterator());
  AcDbObjectId top;
  for (; it && !it->done(); it->step()) {
    Opened<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    if (attribute && !attribute->isInvisible() && pxaPickHits(db, attribute.get(), toWorld, p))
      top = it->objectId();
  }
  return top;
}

// Goes down from the picked entity through block references to the innermost entity hit; an
// attribute of a reference under the pick is taken before the reference's block.
void goDown(AcDbDatabase* db, const PxaPickBox& p, NestedPick& pick) {
  std::vector<AcDbObjectId> entered;  // a block met again holds itself: the pick stops there
  for (int depth = 0; depth < kMaxNesting; ++depth) {
    AcDbObjectId blockId, attribute;
    AcGeMatrix3d toWorld;
    {
      Opened<AcDbBlockReference> reference(pick.entity, AcDb::kForRead);
      if (!reference) return;
      attribute = attributeUnderPick(db, reference.get(), pick.toWorld, p);
      blockId = reference->blockTableRecord();
      toWorld = pick.toWorld * reference->blockTransform();
    }
    if (!attribute.isNull()) {
      pick.containers.push_back(pick.entity);
      pick.entity = attribute;
      return;
    }
    if (std::find(entered.begin(), entered.end(), blockId) != entered.end()) return;
    entered.push_back(blockId);
    AcDbObjectId inner = entityUnderPick(db, blockId, toWorld, p);
    if (inner.isNull()) return;
    pick.containers.push_back(pick.entity);
    pick.entity = inner;
    pick.toWorld = toWorld;
  }
}

// The references as a list of entity names, innermost first.
resbuf* containerList(const std::vector<AcDbObjectId>& containers) {
  ResbufChain list;
  resbuf* tail = nullptr;
  for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
    ads_name name;
    if (acdbGetAdsName(name, *it) != Acad::eOk) continue;
    resbuf* rb = acutBuildList(RTENAME, name, 0);
    if (!rb) return nullptr;
    if (tail)
      tail->rbnext = rb;
    else
      list.reset(rb);
    tail = rb;
  }
  return list.release();
}

int nestedPick(const wchar_t* str, ads_point ptres, bool given, NestedPick& pick) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  bool byPoint = true;
  if (given) {
    pick.entity = pxaPickEntity(db, {ptres[0], ptres[1]}, nullptr);
    if (pick.entity.isNull()) {
      acutPrintf(L"\nNothing selected.");
      return RTERROR;
    }
  } else if (int rc = pxaAskForEntity(str, pick.entity, ptres, &byPoint); rc != RTNORM) {
    return rc;
  }
  if (byPoint) goDown(db, pxaPickBoxAt({ptres[0], ptres[1]}), pick);
  return RTNORM;
}

int answer(const NestedPick& pick, ads_name entres, resbuf** refstkres) {
  ads_name name;
  if (acdbGetAdsName(name, pick.entity) != Acad::eOk) return RTERROR;
  entres[0] = name[0];
  entres[1] = name[1];
  if (refstkres) *refstkres = containerList(pick.containers);
  return RTNORM;
}

}  // namespace

int acedNEntSelP(const wchar_t* str, ads_name entres, ads_point ptres, int pickflag,
                 ads_matrix xformres, resbuf** refstkres) {
  if (!entres || !ptres) return RTERROR;
  if (refstkres) *refstkres = nullptr;
  NestedPick pick;
  if (int rc = nestedPick(str, ptres, pickflag != 0, pick); rc != RTNORM) return rc;
  if (xformres)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) xformres[r][c] = pick.toWorld(r, c);
  return answer(pick, entres, refstkres);
}

int acedNEntSel(const wchar_t* str, ads_name entres, ads_point ptres, ads_point xformres[4],
                resbuf** refstkres) {
  if (!entres || !ptres) return RTERROR;
  if (refstkres) *refstkres = nullptr;
  NestedPick pick;
  if (int rc = nestedPick(str, ptres, false, pick); rc != RTNORM) return rc;
  if (xformres)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 3; ++c) xformres[r][c] = pick.toWorld(c, r);
  return answer(pick, entres, refstkres);
}
