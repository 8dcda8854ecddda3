// The host profile: whether it is current, and writing it with the installation's folders.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "launcher/hosts/launcher_dlg.h"

namespace {

// All trailing separators off, then exactly one on.
CString folderText(const CString& folder) {
  // An empty folder comes out as "/".
  CString text = folder;
  text.TrimRight(L'/');
  return text + L"/";
}

// The installation folder named before the launcher's own place is looked at: PXA_DIST.
CString namedInstallation() {
  const char* named = std::getenv("PXA_DIST");
  if (!named || !*named) return CString();
  std::error_code ec;
  // A relative name is resolved against the current directory; if that fails, the name is used as
  // given. Either way "." and ".." are folded without looking at the disk.
  const std::filesystem::path absolute = std::filesystem::absolute(named, ec);
  return utf8ToWideLenient(
             (ec ? std::filesystem::path(named) : absolute).lexically_normal().string())
      .c_str();
}

struct ProfileValue {
  const wchar_t* subkey;
  const wchar_t* name;
  bool text;  // a string, else a double word
  CString string;
  DWORD number;
};

}  // namespace

// Goes by the pointer size of the launcher's own build and does not ask the system.
int CLauncherDlg::Is64BitWindows() { return sizeof(void*) == 8 ? 1 : 0; }

// One file stands for the whole installation, whichever release was chosen.
int CLauncherDlg::IsInstallFolder(const CString& folder) {
  return fileExists(folderText(folder) + L"sys64/cad2012/PXA.mnu") ? 1 : 0;
}

int CLauncherDlg::IsProfileCurrent(const CString& productKey, const CString& profile) {
  CString installation, support;
  if (!ReadRegString(HKEY_CURRENT_USER, m_systemKey, L"PxaDir", installation)) return 0;
  const CString general = productKey + L"\\Profiles\\" + profile + L"\\General";
  if (!ReadRegString(HKEY_CURRENT_USER, general, L"ACAD", support)) return 0;
  installation.MakeUpper();
  support.MakeUpper();
  // Current means that the profile's support path mentions PxaDir, in either case: "/opt/Pxa" is
  // found in "/opt/pxa/sys64/cad2012;". The other profile values are not compared.
  return support.Find(installation) >= 0 ? 1 : 0;
}

int CLauncherDlg::WriteHostProfile(const CString& productKey, const CString& profile,
                                   const CString& supportFolder) {
  CString installation;
  // The stored PxaDir wins, then PXA_DIST, then the launcher's own place.
  if (!ReadRegString(HKEY_CURRENT_USER, m_systemKey, L"PxaDir", installation)) {
    installation = namedInstallation();
    if (installation.IsEmpty()) {
      // "/opt/pxa/bin/launcher" has "/bin/" at 8, which leaves "/opt/pxa". A match at 0 would
      // leave an empty folder and is refused like no match.
      const int bin = m_programPath.Left(260).Find(L"/bin/");
      if (bin <= 0) return 0;
      installation = m_programPath.Left(bin);
    }
    // A folder that fails the check is still used for this profile but not stored, so
    // IsProfileCurrent answers 0 next time unless PxaDir has been set.
    if (IsInstallFolder(installation))
      WriteRegString(HKEY_CURRENT_USER, m_systemKey, L"PxaDir", installation);
  }
  CString host, roaming, extensions;
  // The host's folder is required, as the two folders below fall back to it; without it no profile
  // value is written.
  if (!ReadRegString(HKEY_LOCAL_MACHINE, productKey, L"AcadLocation", host)) return 0;
  if (!ReadRegString(HKEY_CURRENT_USER, productKey, L"RoamableRootFolder", roaming)) roaming = host;
  if (!ReadRegString(HKEY_LOCAL_MACHINE, productKey, L"ExtensionRootFolder", extensions))
    extensions = host;
  const CString D = folderText(installation), C = folderText(roaming), v = folderText(host),
                w = folderText(extensions), S = supportFolder;

  // The installation's folder leads the list, and it is the part that IsProfileCurrent later
  // searches for.
  const CString support = D + S + L";" + C + L"support;" + v + L"Support;" + v + L"Fonts;" + v +
                          L"Help;" + v + L"Express;" + v + L"Support" + L"/" + L"Color;";
  const CString images = D + L"image" + L"/", textures = w + L"Textures";
  const CString textureMaps = images + L"墙面;" + images + L"窗户;" + images + L"阳台;" + images +
                              L"其它;" + textures + L";" + textures + L"/" + L"Bump;" + textures +
                              L"/" + L"Cutout;";
  const CString help = L"file://" + D + L"help/";
  const CString menuGroup = L"Pxa " + D + S + L"/" + L"Pxa";

  const CString key = productKey + L"\\Profiles\\" + profile + L"\\";
  // The flag in each row picks the string or the number; the other field is just a filler.
  const ProfileValue values[] = {
      {L"General", L"ACAD", true, support, 0},
      {L"General", L"AVEMAPS", true, textureMaps, 0},
      {L"General", L"TemplatePath", true, D + S, 0},
      {L"General", L"NoStartUpDialog", false, {}, 1},
      {L"General Configuration", L"NetLocation", true, help, 0},
      {L"Drawing Window", L"Background", false, {}, 0xFFFFFF},
      {L"Drawing Window", L"XhairPickboxEtc", false, {}, 0},
      {L"Editor Configuration", L"ContextMenus", false, {}, 0},
      {L"Menus", L"Group1", true, menuGroup, 0},
  };
  for (const ProfileValue& value : values) {  // a write that fails is passed over
    // The product's path is the one read under HKEY_LOCAL_MACHINE, but the profile goes under the
    // current user.
    const CString path = key + value.subkey;
    if (value.text)
      WriteRegString(HKEY_CURRENT_USER, path, value.name, value.string);
    else
      WriteRegDword(HKEY_CURRENT_USER, path, value.name, value.number);
  }
  return 1;
}
