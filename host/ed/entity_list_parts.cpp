/*
 * Splits a definition list in one pass into copied chains, leaving the caller's list as it was,
 * and supplies the kind and application checks that an edit must pass.
 */
#include "host/ed/entity_list_parts.h"

#include "host/db/database.h"
#include "host/db/filer/resbuf_filing.h"
#include "host/db/symboltable.h"
#include "host/db/unmodeled_entity.h"
#include "host/rx/rxclass.h"

PxaListParts::PxaListParts(const resbuf* list) {
  resbuf** fieldTail = nullptr;
  resbuf** xdataTail = nullptr;
  bool inXdata = false;
  for (const resbuf* rb = list; rb && ok; rb = rb->rbnext) {
    if (!inXdata && rb->restype == -3) {
      inXdata = true;
      continue;
    }
    if (!inXdata && rb->restype == 0) {
      kind = rb->resval.rstring ? rb->resval.rstring : L"";
      continue;
    }
    if (!inXdata && rb->restype == -1) continue;
    resbuf* copy = acdbCopyResbuf(rb);
    if (!copy) {
      ok = false;
      break;
    }
    ResbufChain& chain = inXdata ? xdata : fields;
    // Each chain keeps its own tail, so appending never walks it; the tail is null until the chain
    // has a head, hence the test before it is followed.
    resbuf**& tail = inXdata ? xdataTail : fieldTail;
    if (!chain) {
      chain.reset(copy);
    } else {
      *tail = copy;
    }
    tail = &copy->rbnext;
  }
}

std::wstring pxaListKindOf(const AcDbObject* object) {
  if (auto* kept = AcDbUnmodeledEntity::cast(object)) return kept->dxfName();
  return object->isA()->dxfName();
}

bool pxaAppsRegistered(AcDbDatabase* db, const resbuf* xdata) {
  // Without extended data there is nothing to look up and the answer is true.
  for (const resbuf* rb = xdata; rb; rb = rb->rbnext)
    if (rb->restype == 1001 &&
        (!rb->resval.rstring || acdbSymbolLookup(db->regAppTableId(), rb->resval.rstring).isNull()))
      return false;
  return true;
}
