/*
 * Lists drives as root folders with a kind. pxaDrives takes the first source that is present and
 * hands its text to the matching parser, and both parsers end each root in a slash through
 * folderOf. Mount table lines also pass through pxaDriveKindOf, which may read /sys to learn
 * whether a device is removable. Only a list given to pxaSetDrives is kept; otherwise each call
 * reads its source afresh.
 */
#include "host/base/drives.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "host/base/codepage.h"

namespace {

// The list lives in a function-local static, made on first use, and is returned by reference so
// that pxaSetDrives can assign to it. An empty optional means that no list is set.
std::optional<std::vector<PxaDrive>>& setDrives() {
  static std::optional<std::vector<PxaDrive>> drives;
  return drives;
}

constexpr std::array kPseudo = {
    "proc",    "sysfs",     "devpts",   "cgroup",      "cgroup2",    "securityfs", "debugfs",
    "tracefs", "configfs",  "fusectl",  "mqueue",      "hugetlbfs",  "pstore",     "bpf",
    "autofs",  "devtmpfs",  "nsfs",     "binfmt_misc", "rpc_pipefs", "efivarfs",   "selinuxfs",
    "nfsd"};
constexpr std::array kRemote = {"nfs",  "nfs4",       "cifs",      "smb3", "smbfs",
                                "9p",   "fuse.sshfs", "sshfs",     "afs",  "ceph",
                                "fuse.rclone", "glusterfs", "davfs", "fuse.davfs2"};

template <std::size_t N>
bool among(const std::array<const char*, N>& names, std::string_view name) {
  // As name is a string_view, the comparison is by characters, not by pointer, and must match in
  // full.
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

// A block device the kernel marks removable ("/dev/sdb1": /sys/block/sdb/removable holds 1).
bool isRemovableDevice(const std::string& device) {
  if (device.rfind("/dev/", 0) != 0) return false;
  std::string name = device.substr(5);
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
  // Card partitions put a p before their number: "mmcblk0p1" has become "mmcblk0p" and now becomes
  // "mmcblk0", the name under /sys/block.
  if (name.size() > 1 && name.back() == 'p' && name.rfind("mmcblk", 0) == 0) name.pop_back();
  std::ifstream flag("/sys/block/" + name + "/removable");
  int removable = 0;
  // A flag file that is missing or holds no number fails the read, and the device counts as not
  // removable.
  return flag >> removable && removable == 1;
}

// Mount tables write blanks and the like as octal escapes ("\040").
std::string unescaped(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string digits = field.substr(i + 1, 3);
      if (digits.find_first_not_of("01234567") == std::string::npos) {
        // "\040" gives 32, a blank. The loop's own step passes the backslash and the 3 added below
        // passes the digits; a backslash without three octal digits is copied as it stands.
        out += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

std::wstring folderOf(const std::wstring& path) {
  return !path.empty() && path.back() == L'/' ? path : path + L"/";
}

}  // namespace

// The order decides: pseudo types drop out first, and a device such as "//server/share" is remote
// even if its type is not listed. Only a device that no type test has claimed is looked up in
// /sys, and what remains counts as fixed.
std::optional<PxaDriveKind> pxaDriveKindOf(const std::string& fsType, const std::string& device) {
  if (among(kPseudo, fsType)) return std::nullopt;
  if (among(kRemote, fsType) || device.rfind("//", 0) == 0) return PxaDriveKind::Remote;
  if (fsType == "tmpfs" || fsType == "ramfs") return PxaDriveKind::RamDisk;
  if (fsType == "iso9660" || fsType == "udf") return PxaDriveKind::CdRom;
  if (isRemovableDevice(device)) return PxaDriveKind::Removable;
  return PxaDriveKind::Fixed;
}

std::vector<PxaDrive> pxaDrivesOfMountTable(const std::string& table) {
  std::vector<PxaDrive> drives;
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string device, mountPoint, fsType;
    if (!(fields >> device >> mountPoint >> fsType)) continue;
    std::optional<PxaDriveKind> kind = pxaDriveKindOf(fsType, unescaped(device));
    // Fields are unescaped only after the line is split, since a blank decoded earlier would cut
    // the mount point in two: "/media/My\040Disk" becomes "/media/My Disk/".
    if (kind) drives.push_back({folderOf(utf8ToWideLenient(unescaped(mountPoint))), *kind});
  }
  return drives;
}

std::vector<PxaDrive> pxaDrivesOfText(const std::wstring& text) {
  struct Named {
    const wchar_t* name;
    PxaDriveKind kind;
  };
  static constexpr Named kKinds[] = {
      {L"fixed", PxaDriveKind::Fixed},         {L"remote", PxaDriveKind::Remote},
      {L"ram", PxaDriveKind::RamDisk},         {L"removable", PxaDriveKind::Removable},
      {L"cdrom", PxaDriveKind::CdRom},         {L"unknown", PxaDriveKind::Unknown},
      {L"noroot", PxaDriveKind::NoRoot},
  };
  std::vector<PxaDrive> drives;
  std::wistringstream items(text);
  for (std::wstring item; std::getline(items, item, L';');) {
    const std::size_t colon = item.find(L':');
    // The first colon ends the kind, so the folder may hold more of them; an item without a colon
    // or a folder is skipped. "remote:/mnt/nas;ram:/tmp" gives "/mnt/nas/" as Remote and "/tmp/"
    // as RamDisk.
    if (colon == std::wstring::npos || colon + 1 >= item.size()) continue;
    const std::wstring kind = item.substr(0, colon);
    for (const Named& named : kKinds)
      if (kind == named.name) drives.push_back({folderOf(item.substr(colon + 1)), named.kind});
  }
  return drives;
}

std::vector<PxaDrive> pxaDrives() {
  // Tests whether a list is set, not whether it has entries: an empty list set on purpose means no
  // drives.
  if (setDrives()) return *setDrives();
  if (const char* configured = std::getenv("PXA_DRIVES"); configured && *configured)
    return pxaDrivesOfText(utf8ToWideLenient(configured));
  // The kernel's tables tell no size: they are read to their end.
  std::ifstream mounts("/proc/self/mounts");
  std::ostringstream table;
  table << mounts.rdbuf();
  return pxaDrivesOfMountTable(table.str());
}

void pxaSetDrives(std::optional<std::vector<PxaDrive>> drives) { setDrives() = std::move(drives); }
