// The registry store: keys and values of the current user and the machine, kept in one text file.
//
// The file is PXA_REGISTRY, or else ~/.config/pxa6/registry.reg, in the registry-export text form.
// It is read at the first use. Every change is made to the file as it stands then: under the
// file's lock it is read again, the change applied and the whole written atomically, so that
// sessions sharing the file keep each other's values (what was read becomes the session's view).
// A missing, empty or damaged file gives an empty registry and a warning; a damaged file is kept
// beside as "<file>.damaged" before it is replaced. Key paths and value names compare without
// regard to case.
#pragma once

#include <functional>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"
#include "host/win/registry_file.h"

enum class RegistryRoot { currentUser, localMachine };
using HKEY = RegistryRoot;
inline constexpr HKEY HKEY_CURRENT_USER = RegistryRoot::currentUser;
inline constexpr HKEY HKEY_LOCAL_MACHINE = RegistryRoot::localMachine;

// An open key. Paths are below the root, parts separated by `\` ("Software\PxaWare\pxa6").
// A value name of "" or null is the key's default value.
class RegistryKey {
 public:
  RegistryKey() = default;
  // Opens an existing key; false (and closed) when it is missing.
  bool open(HKEY root, const wchar_t* path);
  // Opens the key, creating it and its missing parents; false when the change cannot be saved.
  bool create(HKEY root, const wchar_t* path);
  void close() { path_.Empty(); }
  bool isOpen() const { return !path_.IsEmpty(); }
  const CString& path() const { return path_; }  // with the root: HKEY_CURRENT_USER\...

  // A string or expandable string (unexpanded); false, value untouched, for a missing value,
  // another type, a closed or since deleted key.
  bool queryString(const wchar_t* name, CString& value) const;
  bool queryDword(const wchar_t* name, DWORD& value) const;
  DWORD valueType(const wchar_t* name) const;  // REG_NONE when missing

  // Changes are saved at once, merged into the file as it stands; false when the key is gone or
  // the file cannot be written.
  bool setString(const wchar_t* name, const wchar_t* value);
  bool setDword(const wchar_t* name, DWORD value);
  bool deleteValue(const wchar_t* name);  // false when there is no such value

  std::vector<CString> subkeyNames() const;  // direct subkeys, in order of name
  std::vector<CString> valueNames() const;   // in the order they were first set

 private:
  CString path_;
};

// The file the registry lives in.
CString registryFilePath();
// Forgets what was read, as at a new start: the next use reads the file (and PXA_REGISTRY) again.
void reloadRegistry();
// Where warnings about the file go; by default the standard error stream.
void setRegistryWarningHandler(std::function<void(const CString&)> handler);
