// Plotter packages byte by byte: packing the picked files, refusing damaged packages and
// hostile entry names, and unpacking the data folder's package into the profile's folder.
#include "plandb/helpers/plot_package.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "plandb/helpers/plotter_profile.h"
#include "plandb/helpers/tests/plot_package_bytes.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using namespace plot_package_bytes;

class PlotPackages : public ::testing::Test {
 protected:
  TemporaryFolder folder{L"plot-packages"};
  CString path(const wchar_t* name) const { return joinPath(folder.path(), name); }
  // The name may contain subfolders, which writeBytes creates; the answer is the full path.
  CString write(const wchar_t* name, const Bytes& bytes) const {
    return writeBytes(path(name), bytes);
  }
};

TEST_F(PlotPackages, PackingWritesTheCountOfTheFilesThatCouldBeReadThenEachEntry) {
  const CString a = write(L"in/Plan A.PC3", bytesOf("device\n"));
  const CString b = write(L"in/deep/x/图则.pmp", bytesOf(""));
  // The file that does not exist stands between the two others: it is left out and not counted,
  // the rest keep their order, and the package is still written.
  const plandb::PlotPackingResult packed =
      plandb::packPlotFiles(path(L"out.dat"), {a, path(L"in/missing.pc3"), b});
  EXPECT_TRUE(packed.written);
  EXPECT_EQ(packed.entries, 2);
  std::string expected;
  // An entry carries the last part of the path alone, so in/deep/x is gone, and the empty file
  // still gets an entry, of size 0.
  for (std::uint8_t c : count(2) + entry(L"Plan A.PC3", "device\n") + entry(L"图则.pmp", ""))
    expected += static_cast<char>(c);
  EXPECT_EQ(contentOf(path(L"out.dat")), expected);
}

TEST_F(PlotPackages, DamagedPackagesAreRefusedBeforeAnythingIsWritten) {
  // The rows break the package at different places: a count of 3 with one entry, a size of 9 with
  // three bytes after it, a size that reads as -1, and data that ends early. The two cut rows
  // begin with a good entry, which must not be written either.
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"count beyond the bytes", count(3) + entry(L"a.pc3", "x")},
      {"size beyond the bytes",
       count(1) + ArchiveBytes().text(L"a.pc3").int32(9).bytes() + bytesOf("abc")},
      {"negative size", count(1) + ArchiveBytes().text(L"a.pc3").int32(0xFFFFFFFF).bytes()},
      {"cut in a name", count(2) + entry(L"a.pc3", "x") + Bytes{0xFF, 0xFE, 0xFF, 5, 'b', 0}},
      {"cut before a size", count(2) + entry(L"a.pc3", "x") + ArchiveBytes().text(L"b").bytes()},
  };
  for (const auto& c : cases) {
    const CString target = path(L"target");
    makeFolders(target);
    CString why;
    EXPECT_FALSE(plandb::unpackPlotPackage(write(L"bad.dat", c.bytes), target, why)) << c.what;
    // A result of 0 means that the reason begins with the package's path, followed by the byte
    // position.
    EXPECT_EQ(why.Find(path(L"bad.dat") + L": 文件在第 "), 0) << why;
    EXPECT_TRUE(listFolder(target).empty()) << c.what;
  }
}

TEST_F(PlotPackages, ZeroEntriesUnpackAndNamesKeepTheirCaseOverwritingWhatIsThere) {
  const CString target = path(L"target");
  makeFolders(target);
  CString why;
  // A count of zero is a whole package with nothing in it, not a damaged one.
  EXPECT_TRUE(plandb::unpackPlotPackage(write(L"zero.dat", count(0)), target, why));
  EXPECT_TRUE(listFolder(target).empty());

  // Stands under the same name as an entry of the next package, so its content tells whether it
  // was overwritten.
  write(L"target/Plan.PC3", bytesOf("old"));
  EXPECT_TRUE(plandb::unpackPlotPackage(
      write(L"two.dat", count(2) + entry(L"Plan.PC3", "new") + entry(L"b.pmp", "")), target, why));
  EXPECT_EQ(contentOf(path(L"target/Plan.PC3")), "new");
  EXPECT_EQ(contentOf(path(L"target/b.pmp")), "");
  std::vector<std::wstring> names;
  for (const FolderEntry& e : listFolder(target)) names.push_back(e.name.str());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Plan.PC3", L"b.pmp"}));  // no temporary left
}

// One refused entry refuses the package: no file is written, none is left behind.
TEST_F(PlotPackages, AHostileNameRefusesTheWholePackage) {
  // The names cover a parent folder, absolute and drive paths, subfolders with either separator,
  // and the empty name.
  for (const wchar_t* hostile : {L"../x.pc3", L"..", L"/etc/x.pc3", L"c:\\x.pc3", L"c:x.pc3",
                                 L"sub/x.pc3", L"sub\\x.pc3", L""}) {
    TemporaryFolder root{L"plot-hostile"};
    // The target lies two levels below the root, so a file written through ../ would land in
    // inner, where the listing of the whole root below would still find it.
    const CString target = joinPath(root.path(), L"inner/target");
    makeFolders(target);
    const CString package = joinPath(root.path(), L"p.dat");
    // The refused entry stands between two good ones, so the names have to be judged before the
    // first file is put in place.
    const Bytes bytes =
        count(3) + entry(L"a.pc3", "A") + entry(hostile, "EVIL") + entry(L"b.pc3", "B");
    // The temporary CFile is closed at the end of this statement, so the package is complete on
    // disk before it is unpacked.
    CFile(package, CFile::modeCreate | CFile::modeWrite)
        .Write(bytes.data(), static_cast<UINT>(bytes.size()));
    CString why;
    EXPECT_FALSE(plandb::unpackPlotPackage(package, target, why));
    EXPECT_NE(why.Find(L"文件名指向了文件夹之外"), -1) << why;
    EXPECT_TRUE(listFolder(target).empty());
    // Goes through the subfolders as well. The package itself contains the same text among other
    // bytes, so whole contents are compared.
    for (const FolderEntry& e : listFolder(root.path(), L"*", true))
      if (!e.isFolder) { EXPECT_NE(contentOf(e.path), "EVIL") << e.path.str(); }
  }
}

// A NUL inside a name would cut it short on the disk: "a\0b.pc3" must not become "a".
TEST_F(PlotPackages, ANameWithANulInsideIsRefusedWithTheReason) {
  using namespace std::string_literals;
  const CString target = path(L"target");
  makeFolders(target);
  CString why;
  // The s suffix keeps the full length of the name; a plain literal would end at the NUL and test
  // nothing. The good entry before it must not be written either.
  EXPECT_FALSE(plandb::unpackPlotPackage(
      write(L"p.dat", count(2) + entry(L"ok.pc3", "A") + entry(L"a\0b.pc3"s, "EVIL")), target,
      why));
  // The reason shows the NUL as a backslash and a 0, so the name can be read in full.
  EXPECT_EQ(why, joinPath(target, L"a") + L"\\0b.pc3: 文件名中有空字符");
  EXPECT_TRUE(listFolder(target).empty());
  EXPECT_FALSE(plandb::isPlainEntryName(CString(L"a\0b.pc3"s)));
}

TEST_F(PlotPackages, AnUnwritableTargetRefusesTheWholePackage) {
  const CString target = path(L"target");
  makeFolders(joinPath(target, L"b.pc3"));  // a folder where the file should go
  // The first entry could be written, but the second cannot, so this file has to keep its old
  // content.
  write(L"target/a.pc3", bytesOf("old"));
  CString why;
  EXPECT_FALSE(plandb::unpackPlotPackage(
      write(L"p.dat", count(2) + entry(L"a.pc3", "A") + entry(L"b.pc3", "B")), target, why));
  EXPECT_EQ(why, joinPath(target, L"b.pc3") + L": Is a directory");
  EXPECT_TRUE(folderExists(joinPath(target, L"b.pc3")));
  EXPECT_EQ(contentOf(joinPath(target, L"a.pc3")), "old");
  // The two are the file a.pc3 and the folder b.pc3 that were there before.
  EXPECT_EQ(listFolder(target).size(), 2u) << "no temporary file left";
}

}  // namespace

namespace {

using namespace plot_package_bytes;

// The data folder's package unpacked into the folder a profile value names.
class ProfilePlotFiles : public ::testing::Test {
 protected:
  TestDist dist;
  TemporaryFolder profile{L"plot-profile"};
  // Declared after profile, whose path it needs.
  CString config = joinPath(profile.path(), L"config");

  // The members are built before this body runs, so dist is in place and config has its value when
  // the registry is written. PrinterConfigDir is the one folder value set here.
  ProfilePlotFiles() {
    makeFolders(config);
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey());
    key.setString(L"PrinterConfigDir", config);
  }
};

TEST_F(ProfilePlotFiles, ThePackageOfTheDataFolderGoesIntoTheProfileFolder) {
  dist.write(L"data/Code2011/plotsty.dat",
             count(2) + entry(L"EPS光栅图像.pc3", "eps") + entry(L"b.pc3", "b"));
  CString folder, why;
  ASSERT_EQ(M_GetProfileFolder(L"PrinterConfigDir", folder), 1);
  // The value was stored without a separator at its end; the answer has one.
  EXPECT_EQ(folder, withTrailingSeparator(config));
  EXPECT_EQ(M_UnpackPlotFiles(L"PrinterConfigDir", L"plotsty.dat", why), 1) << why;
  EXPECT_EQ(contentOf(joinPath(config, L"EPS光栅图像.pc3")), "eps");
  EXPECT_EQ(contentOf(joinPath(config, L"b.pc3")), "b");
}

TEST_F(ProfilePlotFiles, NothingIsUnpackedWithoutThePackageTheValueOrAWritableTarget) {
  // The first row asks for a value that the fixture does not set, the second has no package file,
  // and the third has an entry named like an existing folder.
  const struct {
    const char* what;
    const wchar_t* value;
    Bytes package;
    const wchar_t* why;
  } cases[] = {
      {"no value", L"PrinterDescDir", count(1) + entry(L"a.pc3", "a"),
       L"配置中没有文件夹 PrinterDescDir"},
      {"no package", L"PrinterConfigDir", {}, L"plotsty.dat: 无法读取文件"},
      {"first target a folder", L"PrinterConfigDir",
       count(2) + entry(L"sub", "x") + entry(L"a.pc3", "a"), L"sub: Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share one installation, so the package of the row before is removed; an empty
    // package in the table means that no file is written.
    removeFile(joinPath(dist.path(), L"data/Code2011/plotsty.dat"));
    if (!c.package.empty()) dist.write(L"data/Code2011/plotsty.dat", c.package);
    // The folder is there in every row but matters in the last, where the entry sub collides with
    // it and a.pc3 must not be written although its name is free.
    makeFolders(joinPath(config, L"sub"));
    CString why;
    EXPECT_EQ(M_UnpackPlotFiles(c.value, L"plotsty.dat", why), 0);
    EXPECT_NE(why.Find(c.why), -1) << why;
    EXPECT_FALSE(fileExists(joinPath(config, L"a.pc3")));
  }
}

}  // namespace
