// The registry's text file: the registry-export form, read and written whole.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"

// Value types, by their platform numbers.
enum RegistryType : DWORD {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_EXPAND_SZ = 2,
  REG_BINARY = 3,
  REG_DWORD = 4,
  REG_MULTI_SZ = 7,
};

struct RegistryValue {
  CString name;  // "" for the key's default value
  DWORD type = REG_NONE;
  CString text;      // REG_SZ and REG_EXPAND_SZ, unexpanded
  DWORD number = 0;  // REG_DWORD
  CString data;      // other forms: the file's text after `=`, kept as it was ("" otherwise)
};

struct RegistryKeyData {
  CString path;  // full path, root first: HKEY_CURRENT_USER\Software\...
  std::vector<RegistryValue> values;
};

// Keys by their lower-case path (names compare without regard to case).
using RegistryData = std::map<CString, RegistryKeyData>;

CString registryKeyOrder(const wchar_t* path);  // the map key of a path

// Parses the file's bytes (UTF-8, or UTF-16LE with its byte-order mark). False with the fault
// in `error` ("line N: ...") when the text is no registry file. A line that cannot be read (a
// bad key, a bad value) is left out and told in `badLines`, and so is each value of a bad key,
// by its name; every other key and value is read.
bool parseRegistryText(std::string_view bytes, RegistryData& data, CString& error,
                       std::vector<CString>& badLines);
// The text form as UTF-8: header line, then one section per key.
std::string formatRegistryText(const RegistryData& data);
