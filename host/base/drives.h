// The drives of the machine: the mounted file systems with their kinds, as a scan of every
// drive takes them. Pseudo file systems (proc, sysfs, cgroup and their kin) are no drives.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class PxaDriveKind {
  Unknown,    // a kind that cannot be told
  NoRoot,     // the root folder is missing
  Removable,  // a removable disk (a USB stick, a card)
  Fixed,      // a disk of the machine
  Remote,     // a network share (NFS, SMB, sshfs, ...)
  CdRom,      // an optical disc (ISO 9660, UDF)
  RamDisk,    // a file system in memory (tmpfs, ramfs)
};

struct PxaDrive {
  std::wstring root;  // the mount point, ending in "/"
  PxaDriveKind kind = PxaDriveKind::Unknown;
};

// The drives in the order the system mounted them: those PXA_DRIVES names when it is set
// ("kind:folder" items separated by ";", kind one of fixed, remote, ram, removable, cdrom,
// unknown, noroot), else the mounted file systems that are not pseudo ones; a list given with
// pxaSetDrives overrides both.
std::vector<PxaDrive> pxaDrives();
// Replaces the drive list (tests); nullopt gives the machine's again.
void pxaSetDrives(std::optional<std::vector<PxaDrive>> drives);

// The kind of a mounted file system from its type and device ("ext4", "/dev/sda1"), or nullopt
// for a pseudo file system.
std::optional<PxaDriveKind> pxaDriveKindOf(const std::string& fsType, const std::string& device);
// The drives of a mount table in the form of /proc/self/mounts.
std::vector<PxaDrive> pxaDrivesOfMountTable(const std::string& table);
// The drives of a PXA_DRIVES text; items of an unknown kind are left out.
std::vector<PxaDrive> pxaDrivesOfText(const std::wstring& text);
