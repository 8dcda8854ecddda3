// The LISP functions of blocks and drags: anonymous blocks made of entities of the drawing and
// inserted, and a selection dragged into place.
#include <memory>
#include <string>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"

#include "host/ed/entity_lists.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "plandb/helpers/command_input.h"
#include "pxa/core/lisp/lisp_arguments.h"
#include "pxa/core/lisp/lisp_functions.h"

namespace pxa {
namespace {

struct Name {
  long value[2];
};

// The vertices of a polyline or the attributes of a block reference, which follow it in its
// sequence; none for other entities.
std::vector<AcDbObjectId> sequenceMembers(const ads_name entity) {
  std::vector<AcDbObjectId> members;
  AcDbObjectId id;
  if (acdbGetObjectId(id, entity) != Acad::eOk) return members;
  Opened<AcDbEntity> opened(id, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it;
  if (auto* polyline = AcDb2dPolyline::cast(opened.get())) it.reset(polyline->vertexIterator());
  if (auto* polyline = AcDb3dPolyline::cast(opened.get())) it.reset(polyline->vertexIterator());
  if (auto* reference = AcDbBlockReference::cast(opened.get()))
    it.reset(reference->attributeIterator());
  for (; it && !it->done(); it->step()) members.push_back(it->objectId());
  return members;
}

// Makes a copy of the entity's list (without its name); a polyline or an attributed reference
// takes copies of its members and the end of its sequence.
void copyEntity(const ads_name entity, const resbuf* apps) {
  ResbufChain list(acdbEntGetX(entity, apps));
  if (!list) return;
  const resbuf* groups = list->restype == -1 ? list->rbnext : list.get();
  if (acdbEntMake(groups) != RTNORM) return;
  const std::vector<AcDbObjectId> members = sequenceMembers(entity);
  bool sequence = false;
  for (const resbuf* rb = groups; rb; rb = rb->rbnext)
    sequence = sequence || (rb->restype == 0 && rb->resval.rstring &&
                            std::wstring(rb->resval.rstring) == L"POLYLINE") ||
               (rb->restype == 66 && rb->resval.rint == 1);
  if (!sequence) return;
  for (AcDbObjectId member : members) {
    ads_name name;
    if (acdbGetAdsName(name, member) != Acad::eOk) continue;
    ResbufChain memberList(acdbEntGetX(name, apps));
    if (memberList) acdbEntMake(memberList->restype == -1 ? memberList->rbnext : memberList.get());
  }
  ResbufChain end(acutBuildList(RTDXF0, L"SEQEND", 0));
  acdbEntMake(end.get());
}

// Copies of the entities' definition lists, with the extended data of every application, made
// into an anonymous block whose generated name comes back; empty when the host made none.
CString makeAnonymousBlock(const wchar_t* name, const std::vector<Name>& entities) {
  const ads_point origin = {0, 0, 0};
  ResbufChain begin(acutBuildList(RTDXF0, L"BLOCK", 2, name, 70, 1, 10, origin, 0));
  if (acdbEntMake(begin.get()) != RTNORM) return CString();
  ResbufChain all(acutBuildList(RTSTR, L"*", 0));
  for (const Name& entity : entities) copyEntity(entity.value, all.get());
  ResbufChain end(acutBuildList(RTDXF0, L"ENDBLK", 0));
  wchar_t made[256] = L"";
  if (acdbEntMake(end.get()) != RTKWORD || acedGetInput(made) != RTNORM) return CString();
  return made;
}

// An insert of the block at p, rotation 0, the same scale on every axis, no attributes.
bool insertBlock(const CString& block, const AcGePoint3d& p, double scale) {
  const ads_point at = {p.x, p.y, p.z};
  ResbufChain insert(acutBuildList(RTDXF0, L"INSERT", 2, block.GetString(), 10, at, 41, scale, 42,
                                   scale, 43, scale, 50, 0.0, 66, 0, 0));
  return acdbEntMake(insert.get()) == RTNORM;
}

}  // namespace

// drag base ss mode: the selection dragged from base and moved to the point picked (erased when
// the drag is cancelled and mode is 1); the point, or nil. The set is released.
void lispDrag() {
  LispArgs args;
  AcGePoint3d base;
  ads_name set;
  int mode = 0;
  if (!args.point(base) || !args.selection(set) || !args.integer(mode)) return returnNil();
  const ads_point from = {base.x, base.y, 0};
  ads_point to = {0, 0, 0};
  const int rc = M_Drag(from, set, to, mode);
  acedSSFree(set);
  rc == RTNORM ? returnPoint(AcGePoint3d(to[0], to[1], to[2])) : returnNil();
}

// mk_block e p s: e and every entity after it in the drawing made into an anonymous block,
// inserted at p with scale s; the entities stay where they are.
void lispBlockFrom() {
  LispArgs args;
  ads_name first;
  AcGePoint3d at;
  double scale = 0;
  if (!args.entity(first) || !args.point3d(at) || !args.real(scale)) return returnNil();
  std::vector<Name> entities{{{first[0], first[1]}}};
  for (ads_name next; acdbEntNext(entities.back().value, next) == RTNORM;)
    entities.push_back({{next[0], next[1]}});
  const CString block = makeAnonymousBlock(L"*ttt", entities);
  if (!block.IsEmpty()) insertBlock(block, at, scale);
  returnNil();
}

// toblock ss: the members made into an anonymous block inserted at the origin; the insert, or
// nil.
void lispBlockOf() {
  LispArgs args;
  ads_name set;
  Adesk::Int32 length = 0;
  if (!args.selection(set) || acedSSLength(set, &length) != RTNORM) return returnNil();
  std::vector<Name> entities;
  for (Adesk::Int32 i = 0; i < length; ++i) {
    ads_name member;
    if (acedSSName(set, i, member) == RTNORM) entities.push_back({{member[0], member[1]}});
  }
  const CString block = makeAnonymousBlock(L"*blk", entities);
  ads_name insert;
  if (block.IsEmpty() || !insertBlock(block, AcGePoint3d::kOrigin, 1.0) ||
      acdbEntLast(insert) != RTNORM)
    return returnNil();
  returnEntity(insert);
}

}  // namespace pxa
