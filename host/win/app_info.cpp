// Registered applications in the registry store.
#include "host/win/app_info.h"

#include "host/rx/rxapp.h"
#include "host/win/registry.h"

CString AcadAppInfo::keyPath() const {
  return CString(acrxProductKey()) + L"\\Applications\\" + appName_;
}

// moduleName_ is assigned only once a non-empty LOADER value has been read, so after a failure it
// still holds the earlier path. A missing value and an empty one both give kNoLoader.
AcadAppInfo::ReadErrorStatus AcadAppInfo::readFromRegistry() {
  if (appName_.IsEmpty()) return kNoAppName;
  RegistryKey key;
  if (!key.open(HKEY_CURRENT_USER, keyPath().GetString())) return kNoKey;
  CString loader;
  if (!key.queryString(L"LOADER", loader) || loader.IsEmpty()) return kNoLoader;
  moduleName_ = loader;
  return kOk;
}

AcadAppInfo::ReadErrorStatus AcadAppInfo::writeToRegistry() const {
  if (appName_.IsEmpty()) return kNoAppName;
  RegistryKey key;
  // kNoKey also stands for a value that could not be written.
  if (!key.create(HKEY_CURRENT_USER, keyPath().GetString()) ||
      !key.setString(L"LOADER", moduleName_.GetString()))
    return kNoKey;
  return kOk;
}
