/*
 * Checks how the list of drives is made from a mount table or from a configured text, and how a
 * list that was set takes the place of the machine's own. Both readers skip entries they cannot
 * use and give roots that end in a slash, so that a path can be added directly. The list set is
 * shared by the process, which is why the test puts the machine's own back.
 */
#include "host/base/drives.h"

#include <gtest/gtest.h>

namespace {

TEST(Drives, AMountTableGivesItsFileSystemsWithTheirKindsAndNoPseudoOnes) {
  // The second field is the mount point and the third the file system type, which decides the
  // kind: nfs4 and cifs are remote, tmpfs is a RAM disk and iso9660 a CD. The table writes a space
  // in a path as the octal escape \040. The proc, sysfs and cgroup2 mounts and the broken line
  // give no drive.
  const std::string table =
      "/dev/vda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "tmpfs /dev/shm tmpfs rw 0 0\n"
      "server:/export /mnt/share nfs4 rw 0 0\n"
      "//nas/planning /mnt/nas cifs rw 0 0\n"
      "/dev/sr0 /media/cd iso9660 ro 0 0\n"
      "/dev/vdb1 /mnt/my\\040data xfs rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "broken line\n";
  const std::vector<PxaDrive> drives = pxaDrivesOfMountTable(table);
  struct Expected {
    const wchar_t* root;
    PxaDriveKind kind;
  };
  const Expected expected[] = {
      {L"/", PxaDriveKind::Fixed},          {L"/dev/shm/", PxaDriveKind::RamDisk},
      {L"/mnt/share/", PxaDriveKind::Remote}, {L"/mnt/nas/", PxaDriveKind::Remote},
      {L"/media/cd/", PxaDriveKind::CdRom},  {L"/mnt/my data/", PxaDriveKind::Fixed},
  };
  // Stops here when the counts differ, since the loop would otherwise read past the expected
  // entries.
  ASSERT_EQ(drives.size(), std::size(expected));
  for (std::size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].root, expected[i].root) << i;
    EXPECT_EQ(drives[i].kind, expected[i].kind) << i;
  }
}

TEST(Drives, AConfiguredListNamesEachDriveWithItsKind) {
  const std::vector<PxaDrive> drives =
      pxaDrivesOfText(L"fixed:/tmp/a;remote:/tmp/b/;cdrom:/tmp/c;floppy:/x;removable:/tmp/d;bad");
  // Six entries give four drives: "floppy" is no known kind, and "bad" has no kind at all.
  ASSERT_EQ(drives.size(), 4u);
  EXPECT_EQ(drives[0].root, L"/tmp/a/");
  EXPECT_EQ(drives[1].kind, PxaDriveKind::Remote);
  EXPECT_EQ(drives[1].root, L"/tmp/b/");
  EXPECT_EQ(drives[2].kind, PxaDriveKind::CdRom);
  EXPECT_EQ(drives[3].kind, PxaDriveKind::Removable);

  pxaSetDrives(std::vector<PxaDrive>{{L"/tmp/x/", PxaDriveKind::RamDisk}});
  ASSERT_EQ(pxaDrives().size(), 1u);
  EXPECT_EQ(pxaDrives()[0].kind, PxaDriveKind::RamDisk);
  // No value, unlike an empty list, means going back to what the machine reports.
  pxaSetDrives(std::nullopt);
  // The machine's own list holds its root file system.
  bool root = false;
  for (const PxaDrive& d : pxaDrives()) root = root || d.root == L"/";
  EXPECT_TRUE(root);
}

}  // namespace
