// Objects kept as read from DXF, modelled once their class is loaded.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/db/database.h"
#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/resbuf_list_filer.h"
#include "host/db/opened.h"
#include "host/db/stub.h"
#include "host/db/unmodeled_entity.h"
#include "host/rx/rxclass.h"

namespace {

// The class a loaded module has for a kept object; null when none does.
AcRxClass* moduleClassOf(const AcDbObject* object) {
  std::wstring dxfName;
  const std::optional<AcDbDxfClassRecord>* record = nullptr;
  if (!object || !acdbKeptClassOf(object, dxfName, record)) return nullptr;
  AcRxClass* cls = acrxFindClassByDxfName(dxfName.c_str());
  return cls && *cls->appName() ? cls : nullptr;
}

// A new object of the class read from the groups the kept object writes, with its own part (its
// xdata, reactors and extension dictionary); null when they do not read whole.
AcDbObject* modelledObjectOf(AcDbDatabase* db, AcDbObjectId id, AcRxClass* cls) {
  Opened<AcDbObject> kept(id, AcDb::kForRead);
  if (!kept) return nullptr;
  ResbufListWriter written(db);
  if (kept->dxfOutFields(&written) != Acad::eOk) return nullptr;
  ResbufChain groups(written.take());
  // The object's handle, reactors, extension dictionary and owner are its reader's, as in a file.
  const resbuf* first = groups.get();
  while (first && (first->restype == 5 || first->restype == 102 || first->restype == 330 ||
                   first->restype == 360))
    first = first->rbnext;
  std::unique_ptr<AcDbObject> made(AcDbObject::cast(cls->create()));
  if (!made) return nullptr;
  ResbufListReader reader(db, first);
  if (made->dxfInFields(&reader) != Acad::eOk || !reader.refusals().empty()) return nullptr;
  std::vector<unsigned char> own;
  AcDbBufferFiler out(own, AcDb::kFileFiler, db);
  kept->AcDbObject::dwgOutFields(&out);
  AcDbBufferFiler in(own.data(), own.size(), AcDb::kFileFiler, db);
  if (made->AcDbObject::dwgInFields(&in) != Acad::eOk) return nullptr;
  return made.release();
}

}  // namespace

void AcDbDrawingFileReader::modelKeptObjects() {
  std::vector<AcDbStub*> kept;
  db_->ids_.forEach([&](AcDbStub* stub) {
    if (moduleClassOf(stub->object)) kept.push_back(stub);
  });
  for (AcDbStub* stub : kept) {
    AcDbObject* old = stub->object;
    AcDbObject* made = modelledObjectOf(db_, AcDbObjectId(stub), moduleClassOf(old));
    if (!made) continue;
    made->stub_ = stub;
    made->ownerId_ = old->ownerId_;
    made->mode_ = AcDb::kNotOpen;
    made->modified_ = false;
    stub->object = made;
    delete old;
  }
}
