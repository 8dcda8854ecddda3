// Dictionaries of runtime objects by name: the system registry, the class dictionary, services.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/rx/rxobject.h"

// Names of the system registry's entries.
#define ACRX_CLASS_DICTIONARY L"ClassDictionary"
#define ACRX_SERVICE_DICTIONARY L"ServiceDictionary"
#define ACRX_DYNAMIC_LINKER L"DynamicLinker"
#define ACRX_COMMAND_STACK L"ACAD_REGISTERED_COMMANDS"

class AcRxDictionaryIterator;

// Objects by name (case-sensitive). The dictionary does not own its entries.
class AcRxDictionary : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcRxDictionary);

  // The entry of that name, or null.
  AcRxObject* at(const wchar_t* key) const;
  // Enters the object under the name; the object it replaced, or null.
  virtual AcRxObject* atPut(const wchar_t* key, AcRxObject* obj);
  // Takes the entry out; the object removed, or null when there was none.
  virtual AcRxObject* remove(const wchar_t* key);
  bool has(const wchar_t* key) const { return at(key) != nullptr; }
  int numEntries() const { return static_cast<int>(entries_.size()); }
  // A new iterator over a snapshot of the entries in name order; the caller deletes it.
  AcRxDictionaryIterator* newIterator() const;

 private:
  std::map<std::wstring, AcRxObject*> entries_;
};

class AcRxDictionaryIterator {
 public:
  explicit AcRxDictionaryIterator(std::vector<std::pair<std::wstring, AcRxObject*>> entries)
      : entries_(std::move(entries)) {}
  bool done() const { return pos_ >= entries_.size(); }
  bool next() {
    ++pos_;
    return !done();
  }
  const wchar_t* key() const { return done() ? nullptr : entries_[pos_].first.c_str(); }
  AcRxObject* object() const { return done() ? nullptr : entries_[pos_].second; }

 private:
  std::vector<std::pair<std::wstring, AcRxObject*>> entries_;
  size_t pos_ = 0;
};

// A named service an application registers so that others can find it.
class AcRxService : public AcRxObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcRxService);
};

// The system registry: "ClassDictionary", "ServiceDictionary", "DynamicLinker",
// "ACAD_REGISTERED_COMMANDS". Built on first use.
AcRxDictionary* acrxSystemRegistry();
AcRxDictionary* acrxClassDict();
AcRxDictionary* acrxServiceDict();

// Other host folders enter their runtime classes and registry entries through this, from a
// static initialiser of theirs; the function runs when the registry is built (at once if it is):
//   static const bool registered = acrxAddHostClassInit(&registerDatabaseClasses);
bool acrxAddHostClassInit(void (*init)());

// Enters a new service object under the name in the service dictionary and returns it; the one
// already there when the name is taken.
AcRxObject* acrxRegisterService(const wchar_t* serviceName);
// True when a service of that name is registered.
bool acrxServiceIsRegistered(const wchar_t* serviceName);
