#include "host/ed/findfile.h"

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <map>
#include <system_error>

#include "host/ed/sysvars.h"
#include "host/gi/shx_text.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"

namespace {

std::vector<std::wstring>& addedFolders() {
  static std::vector<std::wstring> folders;
  return folders;
}

std::wstring drawingFolder() {
  resbuf rb{};
  if (acedGetVar(L"DWGPREFIX", &rb) != RTNORM) return {};
  std::wstring folder = rb.resval.rstring ? rb.resval.rstring : L"";
  delete[] rb.resval.rstring;
  return folder;
}

}  // namespace

void pxaAddSupportFolder(const std::wstring& folder) {
  if (folder.empty()) return;
  for (const std::wstring& known : addedFolders())
    if (known == folder) return;
  addedFolders().push_back(folder);
}

std::vector<std::wstring> pxaSupportFolders() {
  std::vector<std::wstring> folders = addedFolders();
  if (const char* env = std::getenv("PXA_SUPPORT_PATH")) {
    std::wstring list = utf8ToWideLenient(env);
    size_t start = 0;
    while (start <= list.size()) {
      size_t end = list.find(L':', start);
      if (end == std::wstring::npos) end = list.size();
      if (end > start) folders.push_back(list.substr(start, end - start));
      start = end + 1;
    }
  }
  return folders;
}

int acedFindFile(const wchar_t* fname, wchar_t* result, size_t bufLen) {
  if (!fname || !*fname || !result || bufLen == 0) return RTERROR;
  std::vector<std::wstring> candidates{normalizePath(fname).str()};
  if (!isAbsolutePath(fname)) {
    std::wstring name = normalizePath(fname).str();
    std::vector<std::wstring> folders = pxaSupportFolders();
    folders.insert(folders.begin(), drawingFolder());
    for (const std::wstring& folder : folders)
      if (!folder.empty()) candidates.push_back(joinPath(folder.c_str(), name.c_str()).str());
  }
  for (const std::wstring& candidate : candidates) {
    if (!fileExists(candidate.c_str())) continue;
    std::error_code ec;
    std::filesystem::path native = std::filesystem::absolute(nativePath(candidate.c_str()), ec);
    if (ec) continue;
    std::wstring found = utf8ToWideLenient(native.lexically_normal().string());
    if (found.size() >= bufLen) return RTERROR;
    std::wmemcpy(result, found.c_str(), found.size() + 1);
    return RTNORM;
  }
  return RTERROR;
}

namespace {

// Texts ask for their shape fonts each time they are drawn or measured: an answer holds while
// the drawing's folder and the support path stay the same.
bool findFontFile(const std::wstring& name, std::wstring& path) {
  static std::map<std::wstring, std::wstring> known;  // empty when not found
  std::wstring key = name + L'\n' + drawingFolder();
  for (const std::wstring& folder : pxaSupportFolders()) key += L'\n' + folder;
  auto it = known.find(key);
  if (it == known.end()) {
    wchar_t found[4096];
    it = known.emplace(key, acedFindFile(name.c_str(), found) == RTNORM ? found : L"").first;
  }
  path = it->second;
  return !path.empty();
}

const bool fontSearchInstalled = (acgiSetFontFileFinder(&findFontFile), true);

}  // namespace
