// A temporary registry file and a fresh enabler state for a test, as at a new host start.
#pragma once

#include <cstdlib>

#include "host/base/paths.h"
#include "host/win/registry.h"
#include "plandb/helpers/process_state.h"

class TestRegistry {
 public:
  TestRegistry() {
    setenv("PXA_REGISTRY", nativePath(file_.path()).c_str(), 1);
    reloadRegistry();
    plandb::resetProcessState();
  }
  ~TestRegistry() {
    unsetenv("PXA_REGISTRY");
    reloadRegistry();
    plandb::resetProcessState();
  }
  TestRegistry(const TestRegistry&) = delete;
  TestRegistry& operator=(const TestRegistry&) = delete;

  // Writes a value of the product key (or of a subkey below it), creating the key.
  static void set(const wchar_t* name, const wchar_t* value, const wchar_t* subkey = nullptr) {
    CString path = L"Software\\PxaWare\\pxa6";
    if (subkey) path = path + L"\\" + subkey;
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, path);
    key.setString(name, value);
  }
  static void remove(const wchar_t* name) {
    RegistryKey key;
    if (key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6")) key.deleteValue(name);
  }

 private:
  TemporaryFile file_{L"", L"plandb-registry"};
};
