/*
 * Makes class descriptors, enters them in the class dictionary by name and answers questions of
 * ancestry and protocol extensions. A class's rxInit leads to pxaRxInitClass, which looks the name
 * up, has newAcRxClass build and enter the descriptor, then ties it to the class's static slot.
 * Parents are held by name and linked when needed, so a child may register before its parent. Name
 * clashes go to acrx_abort, which returns to its caller if an installed hook does.
 */
#include "host/rx/rxclass.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <vector>

#include "host/rx/rxdict.h"

// AcRxClass has no default constructor, so its own descriptor gets a null pseudo-constructor and
// clone() of a descriptor gives null.
PXA_RX_DEFINE_MEMBERS(AcRxClass, AcRxObject, 0, 0, 0, nullptr, nullptr)

namespace {

std::wstring orEmpty(const wchar_t* text) { return text ? text : L""; }

void defaultAbort(const wchar_t* message) {
  std::fflush(stdout);
  std::fwprintf(stderr, L"Fatal error: %ls\n", message);
  std::abort();
}

AcRxAbortHook gAbortHook = nullptr;

}  // namespace

namespace {
// Numbers descriptors from 1 as they are made; the dictionary iterates by name, so registration
// order has to be kept here.
unsigned long long gRegistrations = 0;
}  // namespace

AcRxClass::AcRxClass(const wchar_t* name, const wchar_t* parentName, int dwgVersion,
                     int maintenanceVersion, int proxyFlags,
                     AcRxPseudoConstructor pseudoConstructor, const wchar_t* dxfName,
                     const wchar_t* appName)
    : name_(orEmpty(name)),
      parentName_(orEmpty(parentName)),
      dxfName_(orEmpty(dxfName)),
      appName_(orEmpty(appName)),
      dwgVersion_(dwgVersion),
      maintenanceVersion_(maintenanceVersion),
      proxyFlags_(proxyFlags),
      pseudoConstructor_(pseudoConstructor),
      registration_(++gRegistrations) {}

AcRxClass::~AcRxClass() = default;

// The link is cached on success; a failed lookup leaves parent_ null, so the next call tries
// again.
AcRxClass* AcRxClass::myParent() const {
  if (!parent_ && !parentName_.empty()) parent_ = acrxFindClass(parentName_.c_str());
  return parent_;
}

// A null argument gives false. myParent's lookup casts what it finds and so comes back here with
// AcRxClass's own descriptor, which matches in the first step and ends the recursion.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  // The depth bound keeps a parent loop made of bad registration data from hanging.
  int depth = 0;
  for (const AcRxClass* cls = this; cls && depth < 1000; cls = cls->myParent(), ++depth)
    if (cls == other) return true;
  return false;
}

AcRxObject* AcRxClass::addX(AcRxClass* protocolClass, AcRxObject* object) {
  if (!protocolClass) return nullptr;
  // Removing first keeps one entry per protocol; with a null object the call amounts to delX.
  AcRxObject* replaced = delX(protocolClass);
  if (object) extensions_.emplace_back(protocolClass, object);
  return replaced;
}

AcRxObject* AcRxClass::delX(AcRxClass* protocolClass) {
  for (auto it = extensions_.begin(); it != extensions_.end(); ++it)
    if (it->first == protocolClass) {
      AcRxObject* removed = it->second;
      extensions_.erase(it);
      return removed;
    }
  return nullptr;
}

AcRxObject* AcRxClass::queryX(const AcRxClass* protocolClass) const {
  if (!protocolClass) return nullptr;
  int depth = 0;
  // A class's own extensions come before its parents', so an object on a derived class hides the
  // base's for the same protocol until delX takes it off.
  for (const AcRxClass* cls = this; cls && depth < 1000; cls = cls->myParent(), ++depth)
    for (const auto& [protocol, object] : cls->extensions_)
      if (protocol == protocolClass) return object;
  return nullptr;
}

AcRxClass* newAcRxClass(const wchar_t* className, const wchar_t* parentClassName, int dwgVersion,
                        int maintenanceVersion, int proxyFlags,
                        AcRxPseudoConstructor pseudoConstructor, const wchar_t* dxfName,
                        const wchar_t* appName) {
  if (!className || !*className) return nullptr;
  if (acrxFindClass(className)) {
    acrx_abort(L"Class mismatch");
    return nullptr;
  }
  AcRxClass* cls = new AcRxClass(className, parentClassName, dwgVersion, maintenanceVersion,
                                 proxyFlags, pseudoConstructor, dxfName, appName);
  acrxClassDict()->atPut(className, cls);
  return cls;
}

std::vector<AcRxClass*> acrxClassesInRegistrationOrder() {
  std::vector<AcRxClass*> classes;
  std::unique_ptr<AcRxDictionaryIterator> it(acrxClassDict()->newIterator());
  for (; !it->done(); it->next())
    if (AcRxClass* cls = AcRxClass::cast(it->object())) classes.push_back(cls);
  std::sort(classes.begin(), classes.end(), [](const AcRxClass* a, const AcRxClass* b) {
    return a->registration_ < b->registration_;
  });
  return classes;
}

void deleteAcRxClass(AcRxClass* cls) {
  if (!cls) return;
  AcRxDictionary* dict = acrxClassDict();
  // Removal must come before the delete, since the class dictionary reads the descriptor's DXF
  // name as it drops it. The comparison spares another descriptor entered under the same name.
  if (dict->at(cls->name()) == cls) dict->remove(cls->name());
  // Children keep their parent's name and find a new descriptor of it when one comes.
  std::unique_ptr<AcRxDictionaryIterator> it(dict->newIterator());
  for (; !it->done(); it->next())
    if (AcRxClass* child = AcRxClass::cast(it->object()); child && child->parent_ == cls)
      child->parent_ = nullptr;
  // desc() hands out the slot's value, so it must not outlast the descriptor; a slot that holds
  // another one is left alone.
  if (cls->descSlot_ && *cls->descSlot_ == cls) *cls->descSlot_ = nullptr;
  delete cls;
}

void acrxBuildClassHierarchy() {
  std::unique_ptr<AcRxDictionaryIterator> it(acrxClassDict()->newIterator());
  for (; !it->done(); it->next())
    if (AcRxClass* cls = AcRxClass::cast(it->object()))
      cls->parent_ = cls->parentName_.empty() ? nullptr : acrxFindClass(cls->parentName_.c_str());
}

void pxaRxInitClass(AcRxClass** slot, const wchar_t* name, const wchar_t* parentName,
                    int dwgVersion, int maintenanceVersion, int proxyFlags,
                    AcRxObject* (*pseudoConstructor)(), const wchar_t* dxfName,
                    const wchar_t* appName) {
  AcRxClass* existing = acrxFindClass(name);
  if (existing) {
    if (existing != *slot) acrx_abort(L"Class mismatch");
    return;
  }
  AcRxClass* cls = newAcRxClass(name, parentName, dwgVersion, maintenanceVersion, proxyFlags,
                                pseudoConstructor, dxfName, appName);
  if (!cls) return;
  cls->descSlot_ = slot;
  *slot = cls;
}

bool pxaRxAdoptClass(AcRxClass** slot, const wchar_t* name, const wchar_t* parentName) {
  AcRxClass* existing = acrxFindClass(name);
  // The same name under a different parent counts as another class, and the slot stays untouched.
  if (!existing || existing->parentName_ != parentName) return false;
  existing->descSlot_ = slot;
  *slot = existing;
  return true;
}

AcRxAbortHook acrxSetAbortHook(AcRxAbortHook hook) {
  AcRxAbortHook previous = gAbortHook;
  gAbortHook = hook;
  return previous;
}

void acrx_abort(const wchar_t* format, ...) {
  wchar_t message[1024];
  va_list args;
  va_start(args, format);
  // vswprintf returns a negative value when the text and its terminator do not fit in 1024 wide
  // characters, so an overlong message is replaced whole, not cut short.
  if (std::vswprintf(message, sizeof message / sizeof message[0], format, args) < 0)
    std::wcscpy(message, L"(unprintable message)");
  va_end(args);
  (gAbortHook ? gAbortHook : defaultAbort)(message);
}
