// Reading, changing, walking and erasing entities by their definition lists.
#include "host/ed/entity_lists.h"

#include <cwchar>

#include "host/db/blocktable.h"
#include "host/db/current_drawing.h"
#include "host/db/entity.h"
#include "host/db/filer/resbuf_list_filer.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/entity_list_parts.h"
#include "host/ed/ssfilter.h"
#include "host/rx/nocase.h"
#include "host/rx/rxclass.h"

namespace {

// True when an application name is asked for by `apps`.
bool asked(const resbuf* apps, const wchar_t* app) {
  for (const resbuf* rb = apps; rb; rb = rb->rbnext)
    if (rb->restype == RTSTR && rb->resval.rstring &&
        pxaWildcardMatch(app, rb->resval.rstring, true))
      return true;
  return false;
}

// The parts of the object's extended data whose applications are asked for.
resbuf* askedXdata(const AcDbObject* object, const resbuf* apps) {
  ResbufChain all(object->xData());
  ResbufListWriter out(nullptr);
  bool keep = false;
  for (const resbuf* rb = all.get(); rb; rb = rb->rbnext) {
    // A 1001 group decides for all groups up to the next 1001: with only APP1 asked for, 1001
    // APP1, 1000 a, 1001 APP2, 1000 b gives the first two.
    if (rb->restype == 1001) keep = asked(apps, rb->resval.rstring);
    if (keep && out.append(*rb) != Acad::eOk) return nullptr;
  }
  return out.take();
}

// The live entity of a name, opened.
Opened<AcDbEntity> openEntity(const ads_name ent, AcDb::OpenMode mode, bool openErased = false) {
  AcDbObjectId id;
  // A null name and one that resolves to no object both give an empty Opened, so callers need a
  // single test.
  if (!ent || acdbGetObjectId(id, ent) != Acad::eOk) return Opened<AcDbEntity>(nullptr);
  return Opened<AcDbEntity>(id, mode, openErased);
}

// The entity's part of the list: -1, 0 and its groups.
resbuf* entityList(const ads_name ent, const resbuf* apps) {
  Opened<AcDbEntity> entity = openEntity(ent, AcDb::kForRead);
  if (!entity) return nullptr;
  ResbufListWriter out(entity->database());
  resbuf name{};
  name.restype = -1;
  name.resval.rlname[0] = ent[0];
  name.resval.rlname[1] = ent[1];
  out.append(name);
  std::wstring kind = pxaListKindOf(entity.get());
  resbuf zero{};
  zero.restype = 0;
  // The group borrows the text of kind, which therefore has to outlive the append.
  zero.resval.rstring = kind.data();
  out.append(zero);
  if (entity->dxfOutFields(&out) != Acad::eOk || out.filerStatus() != Acad::eOk) return nullptr;
  // The marker goes in before any application is matched, so a request that matches none still
  // puts -3 in the list.
  if (apps) {
    resbuf marker{};
    marker.restype = -3;
    out.append(marker);
    ResbufChain xdata(askedXdata(entity.get(), apps));
    if (out.appendChain(xdata.get()) != Acad::eOk) return nullptr;
  }
  return out.take();
}

// The entities of the drawing's layouts (model space and paper spaces), live ones.
template <class Visit>
void forEachMainEntity(AcDbDatabase* db, Visit visit) {
  Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForRead);
  if (!table) return;
  for (AcDbObjectId blockId : table->recordIds()) {
    Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
    // Blocks that are not layouts are passed over, so entities inside block definitions are not
    // visited. The visits follow the table and block order, not the handles, which is why callers
    // compare handles themselves.
    if (!block || !block->isLayout()) continue;
    for (AcDbObjectId id : block->entityIds())
      if (!id.isErased()) visit(id);
  }
}

// Gives the entity name of an id into a name the caller passed.
void giveName(AcDbObjectId id, long* result) {
  ads_name name;
  acdbGetAdsName(name, id);
  result[0] = name[0];
  result[1] = name[1];
}

}  // namespace

resbuf* acdbEntGet(const ads_name ent) { return entityList(ent, nullptr); }

resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps) {
  // A list without a string group asks for no application and is treated like null: the result
  // then has no -3 part.
  bool any = false;
  for (const resbuf* rb = apps; rb; rb = rb->rbnext) any = any || rb->restype == RTSTR;
  return entityList(ent, any ? apps : nullptr);
}

int acdbEntMod(const resbuf* ent) {
  // The entity name is taken from the first group only, so -1 has to lead the list. RTERROR means
  // no entity could be opened; RTREJ means the list was refused.
  if (!ent || ent->restype != -1) return RTERROR;
  Opened<AcDbEntity> entity = openEntity(ent->resval.rlname, AcDb::kForWrite);
  if (!entity) return RTERROR;
  PxaListParts parts(ent);
  // A list may leave out group 0; when it is given, it must match the entity's kind, ignoring
  // case, since a change cannot turn one kind into another.
  if (!parts.ok || (!parts.kind.empty() && !rxEqualNoCase(parts.kind, pxaListKindOf(entity.get()))))
    return RTREJ;
  // Tested before any field is read in, so a list naming an unregistered application leaves the
  // entity unchanged.
  if (!pxaAppsRegistered(entity->database(), parts.xdata.get())) return RTREJ;
  ResbufListReader groups(entity->database(), parts.fields.get());
  if (entity->dxfInFields(&groups) != Acad::eOk) return RTREJ;
  // A list without groups after -3 leaves the entity's extended data alone.
  if (parts.xdata && entity->setXData(parts.xdata.get()) != Acad::eOk) return RTREJ;
  entity->recordGraphicsModified();
  return RTNORM;
}

int acdbEntNext(const ads_name ent, ads_name result) {
  AcDbDatabase* db = pxaCurrentDrawing();
  if (!db) return RTERROR;
  AcDbHandle after;  // null: from the first
  // A name of two zeros starts from the first entity, just as null does.
  if (ent && (ent[0] || ent[1])) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, ent) != Acad::eOk) return RTERROR;
    after = id.handle();
  }
  AcDbObjectId next;
  // Finds the smallest handle above the given one by scanning all layouts on each call: with
  // handles 2A, 30 and 2C, the entity after 2A is 2C, wherever it stands.
  forEachMainEntity(db, [&](AcDbObjectId id) {
    AcDbHandle handle = id.handle();
    if (handle > after && (next.isNull() || handle < next.handle())) next = id;
  });
  if (next.isNull()) return RTERROR;
  giveName(next, result);
  return RTNORM;
}

int acdbEntLast(ads_name result) {
  AcDbDatabase* db = pxaCurrentDrawing();
  if (!db) return RTERROR;
  AcDbObjectId last;
  // The last entity is the one with the highest handle, whatever its place in the layouts.
  forEachMainEntity(db, [&](AcDbObjectId id) {
    if (last.isNull() || id.handle() > last.handle()) last = id;
  });
  if (last.isNull()) return RTERROR;
  giveName(last, result);
  return RTNORM;
}

int acdbEntDel(const ads_name ent) {
  // Erased entities are opened too, because a second call on the same name brings the entity back.
  Opened<AcDbEntity> entity = openEntity(ent, AcDb::kForWrite, true);
  if (!entity) return RTERROR;
  return entity->erase(!entity->isErased()) == Acad::eOk ? RTNORM : RTERROR;
}

int acdbRegApp(const wchar_t* appname) {
  AcDbDatabase* db = pxaCurrentDrawing();
  if (!db || !appname || !*appname) return RTERROR;
  Opened<AcDbRegAppTable> table(db->regAppTableId(), AcDb::kForWrite);
  // A name already registered gives RTERROR as well, so that result does not prove the application
  // is absent.
  if (!table || table->has(appname)) return RTERROR;
  auto* record = new AcDbRegAppTableRecord;
  // Until the table accepts the record it belongs to this function, which must delete it on
  // failure; afterwards it is only closed.
  if (record->setName(appname) != Acad::eOk || table->add(record) != Acad::eOk) {
    delete record;
    return RTERROR;
  }
  record->close();
  return RTNORM;
}
