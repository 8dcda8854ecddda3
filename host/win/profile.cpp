/*
 * Looks up settings of the current profile in the registry and falls back to built-in folders for
 * two of them. Key names are built from CPROFILE on each call, so a change of profile shows at the
 * next lookup. pxaWriteProfileDefaults() stores the same fallbacks that pxaProfileValue() answers
 * with when the registry has no value.
 */
#include "host/win/profile.h"

#include <cstdlib>
#include <cwchar>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/ed/sysvars.h"
#include "host/rx/rxapp.h"
#include "host/win/framework_types.h"
#include "host/win/registry.h"

namespace {

struct ProfileDefault {
  const wchar_t* name;
  const wchar_t* belowConfig;  // a folder below the user's configuration folder
};
// The plotter configurations and their media descriptions.
constexpr ProfileDefault kDefaults[] = {
    {L"PrinterConfigDir", L"pxa6/Plotters"},
    {L"PrinterDescDir", L"pxa6/Plotters/PMP Files"},
};

CString defaultValue(const ProfileDefault& d) { return joinPath(configFolder(), d.belowConfig); }

}  // namespace

CString pxaProfileKey(const wchar_t* subkey) {
  CString profile = L"<<未命名配置>>";
  resbuf value{};
  if (acedGetVar(L"CPROFILE", &value) == RTNORM && value.restype == RTSTR) {
    // An empty name keeps the fallback, and the string from acedGetVar() is freed here either way.
    if (value.resval.rstring && *value.resval.rstring) profile = value.resval.rstring;
    delete[] value.resval.rstring;
  }
  return CString(acrxProductKey()) + L"\\Profiles\\" + profile + L"\\" + subkey;
}

CString pxaProfileGeneralKey() { return pxaProfileKey(L"General"); }

bool pxaProfileString(const wchar_t* subkey, const wchar_t* name, CString& value) {
  RegistryKey key;
  return key.open(HKEY_CURRENT_USER, pxaProfileKey(subkey)) && key.queryString(name, value);
}

std::uint32_t pxaProfileCanvasColor() {
  RegistryKey key;
  DWORD reference = 0;
  if (!key.open(HKEY_CURRENT_USER, pxaProfileKey(L"Drawing Window")) ||
      !key.queryDword(L"Background", reference))
    return 0xFFFFFF;
  // Red sits in the low byte of the stored value and goes to the high one: 0x00FF8000 becomes
  // 0x0080FF.
  return (std::uint32_t(GetRValue(reference)) << 16) | (GetGValue(reference) << 8) |
         GetBValue(reference);
}

bool pxaProfileValue(const wchar_t* name, CString& value) {
  RegistryKey key;
  CString stored;
  if (key.open(HKEY_CURRENT_USER, pxaProfileGeneralKey()) && key.queryString(name, stored)) {
    // The first call measures, terminator included; the second fills. The last character is cut
    // off again because a wstring keeps its own terminator.
    const DWORD needed = ExpandEnvironmentStrings(stored, nullptr, 0);
    std::wstring expanded(needed, L'\0');
    ExpandEnvironmentStrings(stored, expanded.data(), needed);
    expanded.resize(needed - 1);
    value = expanded.c_str();
    return true;
  }
  for (const ProfileDefault& d : kDefaults) {
    if (std::wcscmp(d.name, name) != 0) continue;
    value = defaultValue(d);
    return true;
  }
  return false;
}

bool pxaWriteProfileDefaults() {
  RegistryKey key;
  if (!key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey())) return false;
  bool written = true;
  for (const ProfileDefault& d : kDefaults) {
    CString stored;
    if (key.queryString(d.name, stored)) continue;
    // The earlier result comes last in the chain, so that one failure does not stop the later
    // defaults from being tried.
    written = key.setString(d.name, defaultValue(d)) && makeFolders(defaultValue(d)) && written;
  }
  return written;
}

DWORD ExpandEnvironmentStrings(const wchar_t* source, wchar_t* target, DWORD size) {
  if (!source) return 0;
  std::wstring out;
  for (const wchar_t* p = source; *p;) {
    const wchar_t* end = *p == L'%' ? std::wcschr(p + 1, L'%') : nullptr;
    if (!end || end == p + 1) {
      out += *p++;
      continue;
    }
    const std::wstring name(p + 1, end);
    const char* set = std::getenv(wideToUtf8(name).c_str());
    if (set) {
      out += utf8ToWideLenient(set);
      p = end + 1;
    } else {
      // An unset name gives up just its first percent sign, so the closing one may open the next
      // name: with X set to v and NOPE unset, %NOPE%X% becomes %NOPEv.
      out += *p++;
    }
  }
  const DWORD needed = static_cast<DWORD>(out.size() + 1);
  if (target && size >= needed) std::wmemcpy(target, out.c_str(), needed);
  return needed;
}
