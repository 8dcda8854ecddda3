#include "plandb/helpers/registry_folders.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "host/base/paths.h"
#include "host/ed/findfile.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "host/rx/rxapp.h"
#include "host/win/folder_chooser.h"

namespace {

// The folders' state: filled at first use, back to this when the enabler unloads.
struct FoldersState {
  CString installationFolder;  // with its trailing separator once read
  CString productKey = L"Software\\PxaWare\\pxa6";
  double sunlightFactor = 0;  // 0 until read or stored
};

FoldersState gFolders;

// The host reads registry texts into a buffer of 260 characters with the terminator.
constexpr int kLongestRegistryText = 259;

constexpr double kDefaultSunlightFactor = 1.2;

const wchar_t* const kSupportFolder = L"sys64/cad2012/";
const wchar_t* const kImagesFolder = L"image/";
const wchar_t* const kLibraryFolder = L"lib/";

const wchar_t* dataFolderOf(int codeType) {
  switch (codeType) {
    case 1: return L"data/Code1990/";
    case 2: return L"data/Village/";
    default: return L"data/Code2011/";
  }
}

CString productSubkey(const CString& subkey) {
  CString path = gFolders.productKey;
  if (path.Right(1) != L"\\") path += L'\\';
  return path + subkey;
}

int folderBelowInstallation(const wchar_t* relative, CString& folder) {
  CString installation;
  if (!M_GetPxaStrFromFile(installation)) return 0;
  folder = installation + relative;
  return 1;
}

// Paths from Windows carry backslashes; ours carry slashes.
int lastSeparator(const CString& path) {
  return std::max(path.ReverseFind(L'\\'), path.ReverseFind(L'/'));
}

}  // namespace

int M_GetRegStr(HKEY root, CString subkey, CString name, CString& value) {
  RegistryKey key;
  if (!key.open(root, subkey)) return 0;
  CString text;
  if (!key.queryString(name, text) || text.GetLength() > kLongestRegistryText) return 0;
  value = text;
  return 1;
}

int M_GetPxaReg(CString name, CString& value) {
  return M_GetRegStr(HKEY_CURRENT_USER, gFolders.productKey, name, value);
}

int M_GetPxaReg(CString subkey, CString name, CString& value) {
  return M_GetRegStr(HKEY_CURRENT_USER, productSubkey(subkey), name, value);
}

int M_SetPxaReg(CString name, CString value) {
  RegistryKey key;
  if (!key.open(HKEY_CURRENT_USER, gFolders.productKey)) return 0;
  return key.setString(name, value) ? 1 : 0;
}

int M_SetPxaReg(CString subkey, CString name, CString value) {
  RegistryKey key;
  if (!key.create(HKEY_CURRENT_USER, productSubkey(subkey))) return 0;
  return key.setString(name, value) ? 1 : 0;
}

int M_GetLandCodeType() {
  CString text;
  if (!M_GetPxaReg(L"CodeType", text)) return 0;
  return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
}

int M_GetSundist(int mode, double& factor) {
  double& cached = gFolders.sunlightFactor;
  if (mode == 1) {
    cached = factor;
    return 1;
  }
  if (cached == 0) {
    CString text;
    const double read = M_GetPxaReg(L"sundist", text) ? std::wcstod(text.GetString(), nullptr) : 0;
    cached = read > 0 ? read : kDefaultSunlightFactor;
  }
  factor = cached;
  return 1;
}

int M_GetPxaStrFromFile(CString& folder) {
  CString& cached = gFolders.installationFolder;
  if (cached.IsEmpty()) {
    CString text;
    if (!M_GetPxaReg(L"pxadir", text)) return 0;
    cached = withTrailingSeparator(normalizePath(text));
  }
  folder = cached;
  return 1;
}

int M_GetPxaSysDir(CString& folder) { return folderBelowInstallation(kSupportFolder, folder); }
int M_GetPxaImagesDir(CString& folder) { return folderBelowInstallation(kImagesFolder, folder); }
int M_GetPxaLibDir(CString& folder) { return folderBelowInstallation(kLibraryFolder, folder); }

int M_GetPxaDataDir(CString& folder) {
  return folderBelowInstallation(dataFolderOf(M_GetLandCodeType()), folder);
}

CString M_GetFileName(const CString& path) { return path.Mid(lastSeparator(path) + 1); }

CString M_GetFileExt(const CString& path) {
  const int dot = path.ReverseFind(L'.');
  return dot < 0 ? CString() : path.Mid(dot + 1);
}

CString M_GetFileTitle(const CString& path) {
  const CString name = M_GetFileName(path);
  const int dot = name.ReverseFind(L'.');
  return dot < 0 ? name : name.Left(dot);
}

int M_HasFile(CString name) {
  wchar_t found[1024];
  return acedFindFile(name, found) == RTNORM ? 1 : 0;
}

int M_SetDefaultProfiles() {
  RegistryKey profiles;
  const CString path = CString(acrxProductKey()) + L"\\Profiles";
  if (!profiles.open(HKEY_CURRENT_USER, path)) return 0;
  return profiles.setString(L"", L"<<未命名配置>>") ? 1 : 0;
}

// The chosen path is cut to what a MAX_PATH buffer holds, as the shell hands it out.
int M_GetDirPath(CString title, CString& folder) {
  CString chosen;
  if (!chooseFolder(title, chosen)) return 0;
  folder = chosen.Left(MAX_PATH - 1);
  return 1;
}

void plandb::resetFolders() { gFolders = FoldersState(); }

CString plandb::installationProblem() {
  CString folder, problem;
  if (!M_GetPxaStrFromFile(folder))
    problem.Format(L"找不到安装目录: 注册表 HKEY_CURRENT_USER\\%s 没有 pxadir 值.",
                   gFolders.productKey.GetString());
  else if (!folderExists(folder))
    problem.Format(L"安装目录 %s 不存在 (注册表 HKEY_CURRENT_USER\\%s 的 pxadir 值).",
                   folder.GetString(), gFolders.productKey.GetString());
  return problem;
}

void plandb::tellWhenNoInstallation() {
  const CString problem = installationProblem();
  if (!problem.IsEmpty()) acutPrintf(L"\n%s", problem.GetString());
}
