/*
 * Holds objects by name and brings up the runtime class system on first use. The class and service
 * lookups go through acrxSystemRegistry, which creates the dictionaries once, registers the root
 * classes and then runs the functions queued by acrxAddHostClassInit. The class dictionary keeps a
 * second index by DXF name in step with its entries. Entries are plain pointers that the
 * dictionaries do not delete.
 */
#include "host/rx/rxdict.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcRxDictionary, AcRxObject, 0, 0, 0, nullptr, nullptr)
PXA_RX_DEFINE_MEMBERS(AcRxService, AcRxObject, 0, 0, 0, nullptr, nullptr)

AcRxObject* AcRxDictionary::at(const wchar_t* key) const {
  if (!key) return nullptr;
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : it->second;
}

AcRxObject* AcRxDictionary::atPut(const wchar_t* key, AcRxObject* obj) {
  if (!key) return nullptr;
  AcRxObject*& slot = entries_[key];
  AcRxObject* previous = slot;
  slot = obj;
  return previous;
}

AcRxObject* AcRxDictionary::remove(const wchar_t* key) {
  if (!key) return nullptr;
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  AcRxObject* obj = it->second;
  entries_.erase(it);
  return obj;
}

AcRxDictionaryIterator* AcRxDictionary::newIterator() const {
  // The copied pairs let a caller change the dictionary while iterating, but an object deleted
  // meanwhile still stands in the copy.
  return new AcRxDictionaryIterator({entries_.begin(), entries_.end()});
}

namespace {

// The class dictionary also answers by DXF name, for the filers.
class ClassDictionary : public AcRxDictionary {
 public:
  AcRxObject* atPut(const wchar_t* key, AcRxObject* obj) override {
    AcRxObject* previous = AcRxDictionary::atPut(key, obj);
    forget(previous);
    if (AcRxClass* cls = AcRxClass::cast(obj); cls && *cls->dxfName())
      byDxfName_.emplace(cls->dxfName(), cls);  // the first class of a DXF name keeps it
    return previous;
  }
  AcRxObject* remove(const wchar_t* key) override {
    AcRxObject* removed = AcRxDictionary::remove(key);
    forget(removed);
    return removed;
  }
  AcRxClass* byDxfName(const wchar_t* dxfName) const {
    auto it = byDxfName_.find(dxfName);
    return it == byDxfName_.end() ? nullptr : it->second;
  }

 private:
  // Runs after the base dictionary has dropped the object, which must still be alive for the cast.
  // If classes A and B share a DXF name and A holds the index, removing A hands the name to B;
  // with several left, the first in class-name order gets it.
  void forget(AcRxObject* obj) {
    AcRxClass* cls = AcRxClass::cast(obj);
    if (!cls) return;
    auto it = byDxfName_.find(cls->dxfName());
    if (it == byDxfName_.end() || it->second != cls) return;
    byDxfName_.erase(it);
    // Another class of the same DXF name takes its place.
    std::unique_ptr<AcRxDictionaryIterator> iter(newIterator());
    for (; !iter->done(); iter->next())
      if (AcRxClass* other = AcRxClass::cast(iter->object());
          other && other != cls && std::wstring(other->dxfName()) == cls->dxfName()) {
        byDxfName_.emplace(other->dxfName(), other);
        break;
      }
  }

  std::unordered_map<std::wstring, AcRxClass*> byDxfName_;
};

ClassDictionary* gClassDictionary = nullptr;
AcRxDictionary* gServiceDictionary = nullptr;

// No class may be registered in here: registration calls acrxSystemRegistry, whose static is still
// being initialised at this point.
AcRxDictionary* buildSystemRegistry() {
  auto* registry = new AcRxDictionary;
  gClassDictionary = new ClassDictionary;
  registry->atPut(ACRX_CLASS_DICTIONARY, gClassDictionary);
  gServiceDictionary = new AcRxDictionary;
  registry->atPut(ACRX_SERVICE_DICTIONARY, gServiceDictionary);
  return registry;
}

}  // namespace

namespace {

bool gHostClassesRegistered = false;

// A function-local static, because static initialisers of other source files may call in before
// this file's globals are constructed.
std::vector<void (*)()>& pendingHostInits() {
  static std::vector<void (*)()> inits;
  return inits;
}

}  // namespace

bool acrxAddHostClassInit(void (*init)()) {
  if (!init) return false;
  if (gHostClassesRegistered) {
    init();
    acrxBuildClassHierarchy();
  } else {
    pendingHostInits().push_back(init);
  }
  return true;
}

AcRxDictionary* acrxSystemRegistry() {
  // Lives for the whole process: modules may still hold its entries while statics go away.
  static AcRxDictionary* registry = buildSystemRegistry();
  if (!gHostClassesRegistered) {
    // Set before the registrations, which come back into this function through acrxFindClass: the
    // flag stops them from starting over. It also makes an init added by a running init run at
    // once, so the list being walked does not grow.
    gHostClassesRegistered = true;
    AcRxObject::gpDesc = newAcRxClass(L"AcRxObject", nullptr, 0, 0);
    // Comes before the other classes, because AcRxClass::cast gives null until this descriptor is
    // set and name lookups would miss what is registered.
    AcRxClass::rxInit();
    AcRxDictionary::rxInit();
    AcRxService::rxInit();
    for (void (*init)() : pendingHostInits()) init();
    pendingHostInits().clear();
    acrxBuildClassHierarchy();
  }
  return registry;
}

// Straight to the dictionaries: casts need the classes these dictionaries register.
AcRxDictionary* acrxClassDict() {
  acrxSystemRegistry();
  return gClassDictionary;
}

AcRxDictionary* acrxServiceDict() {
  acrxSystemRegistry();
  return gServiceDictionary;
}

AcRxClass* acrxFindClass(const wchar_t* className) {
  return AcRxClass::cast(acrxClassDict()->at(className));
}

AcRxClass* acrxFindClassByDxfName(const wchar_t* dxfName) {
  // Makes sure gClassDictionary exists before it is read directly.
  acrxSystemRegistry();
  return dxfName ? gClassDictionary->byDxfName(dxfName) : nullptr;
}

AcRxObject* acrxRegisterService(const wchar_t* serviceName) {
  if (!serviceName || !*serviceName) return nullptr;
  AcRxDictionary* services = acrxServiceDict();
  if (AcRxObject* existing = services->at(serviceName)) return existing;
  auto* service = new AcRxService;
  services->atPut(serviceName, service);
  return service;
}

bool acrxServiceIsRegistered(const wchar_t* serviceName) {
  return acrxServiceDict()->has(serviceName);
}
