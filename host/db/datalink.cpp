/*
 * Keeps data links as objects in a drawing's named dictionary, filed under their names, and keeps
 * a separate process-wide table of data adapters. A link files its four texts and two option
 * numbers in two ways: by position in DWG records and by group code in DXF. The manager's calls
 * reach the dictionary through one helper, and only creating a link may make that dictionary. A
 * link holds its adapter as an id string, and nothing here checks that an adapter is registered
 * under it.
 */
#include "host/db/datalink.h"

#include <map>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxfgroups.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hostappservices.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbDataLink, AcDbObject, 0, 0, 0, L"DATALINK", nullptr)

namespace {
// Written ahead of the link's own fields, so a reader can judge the layout before it reads them.
constexpr Adesk::UInt16 kDataLinkRecordVersion = 1;

// The map is built on the first call, so a registration made during another file's static
// initialization still finds it ready.
std::map<std::wstring, AcDbDataAdapter*>& adapters() {
  static std::map<std::wstring, AcDbDataAdapter*> registry;
  return registry;
}
}  // namespace

Acad::ErrorStatus AcDbDataLink::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt16(kDataLinkRecordVersion);
  // DWG values carry no tags, so this order and the one in dwgInFields must stay the same.
  for (const std::wstring* text : {&name_, &description_, &adapter_, &connection_})
    filer->writeString(*text);
  filer->writeInt32(option_);
  filer->writeInt32(updateOption_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDataLink::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::UInt16 version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  // A record marked 2 stops here with eMakeMeProxy before any member changes, while 0 and 1 read
  // on.
  if (version > kDataLinkRecordVersion) return Acad::eMakeMeProxy;
  for (std::wstring* text : {&name_, &description_, &adapter_, &connection_})
    filer->readString(text);
  Adesk::Int32 option = 0, update = 0;
  filer->readInt32(&option);
  filer->readInt32(&update);
  option_ = option;
  updateOption_ = update;
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDataLink::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbDataLink");
  filer->writeItem(1, adapter_.c_str());
  filer->writeItem(300, description_.c_str());
  filer->writeItem(301, connection_.c_str());
  filer->writeItem(302, name_.c_str());
  filer->writeInt32(90, option_);
  filer->writeInt32(91, updateOption_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDataLink::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Groups are matched by code, so their order is free; an unlisted code is passed over, and a
  // missing one leaves its member as it was.
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 1: adapter_ = dxfTextOf(group); break;
      case 300: description_ = dxfTextOf(group); break;
      case 301: connection_ = dxfTextOf(group); break;
      case 302: name_ = dxfTextOf(group); break;
      case 90: option_ = group.resval.rlong; break;
      case 91: updateOption_ = group.resval.rlong; break;
      default: break;
    }
    return Acad::eOk;
  });
}

// The drawing's data-link dictionary open in the mode (made when `create`); its status when
// there is none.
static Opened<AcDbDictionary> openLinkDictionary(AcDbDatabase* db, AcDb::OpenMode mode, bool create,
                                                 Acad::ErrorStatus& es) {
  AcDbObjectId dictId;
  es = acdbNamedDictionary(db, ACAD_DATALINK_DICTIONARY, create, dictId);
  // Callers test the returned dictionary first and then report es, which is set on each path.
  if (es != Acad::eOk) return nullptr;
  Opened<AcDbDictionary> dict(dictId, mode);
  es = dict.status();
  return dict;
}

Acad::ErrorStatus AcDbDataLinkManager::createDataLink(const wchar_t* adapterId, const wchar_t* name,
                                                      const wchar_t* description,
                                                      const wchar_t* connectionString,
                                                      AcDbObjectId& id) {
  // The name is the dictionary key and must not be empty; the adapter id and connection string may
  // be empty but not null.
  if (!adapterId || !name || !*name || !connectionString) return Acad::eInvalidInput;
  Acad::ErrorStatus es;
  Opened<AcDbDictionary> dict = openLinkDictionary(db_, AcDb::kForWrite, true, es);
  if (!dict) return es;
  // Checked before anything is allocated, so a taken name leaves the existing link as it is.
  if (dict->has(name)) return Acad::eDuplicateKey;
  auto* link = new AcDbDataLink;
  link->setName(name);
  link->setDescription(description);
  link->setDataAdapterId(adapterId);
  link->setConnectionString(connectionString);
  // Until setAt succeeds the link belongs to this function, which deletes it on failure;
  // afterwards it is closed instead.
  if (es = dict->setAt(name, link, id); es != Acad::eOk) {
    delete link;
    return es;
  }
  return link->close();
}

Acad::ErrorStatus AcDbDataLinkManager::getDataLink(const wchar_t* name, AcDbObjectId& id) const {
  Acad::ErrorStatus es;
  Opened<AcDbDictionary> dict = openLinkDictionary(db_, AcDb::kForRead, false, es);
  return dict ? dict->getAt(name, id) : es;
}

Acad::ErrorStatus AcDbDataLinkManager::removeDataLink(const wchar_t* name, AcDbObjectId& id) {
  Acad::ErrorStatus es;
  Opened<AcDbDictionary> dict = openLinkDictionary(db_, AcDb::kForWrite, false, es);
  if (!dict) return es;
  // Removing the entry comes first because it yields the id that the erase below needs.
  if (es = dict->remove(name, id); es != Acad::eOk) return es;
  Opened<AcDbDataLink> link(id, AcDb::kForWrite);
  return link ? link->erase() : link.status();
}

int AcDbDataLinkManager::dataLinkCount() const {
  Acad::ErrorStatus es;
  Opened<AcDbDictionary> dict = openLinkDictionary(db_, AcDb::kForRead, false, es);
  // Zero also stands for a dictionary that is absent or could not be opened.
  return dict ? dict->numEntries() : 0;
}

AcDbDataLinkManager acdbDataLinkManager(AcDbDatabase* db) {
  return AcDbDataLinkManager(db ? db : acdbHostApplicationServices()->workingDatabase());
}

void acdbRegisterDataAdapter(const wchar_t* id, AcDbDataAdapter* adapter) {
  // Registering an id again replaces the earlier adapter; the table keeps only the pointer and
  // never deletes it.
  adapters()[id] = adapter;
}

AcDbDataAdapter* acdbDataAdapter(const wchar_t* id) {
  // Uses find because indexing would add a null entry for each unknown id.
  auto found = adapters().find(id);
  return found == adapters().end() ? nullptr : found->second;
}
