// Plot-style packages byte by byte: packing the picked files, refusing damaged packages and
// hostile entry names, and CopyPlotSty and PlotStyToDat over the profile's folders.
#include "rgix/sheets/plotting/plot_package.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/profile.h"
#include "host/win/registry.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/sheets/plotting/plot_styles.h"
#include "rgix/sheets/plotting/plotting_commands.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// An entry as the package keeps it: name, int32 size, bytes.
Bytes entry(const std::wstring& name, const std::string& content) {
  return ArchiveBytes().text(name).int32(static_cast<std::uint32_t>(content.size())).bytes() +
         bytesOf(content);
}
Bytes count(std::uint32_t n) { return ArchiveBytes().int32(n).bytes(); }

std::string contentOf(const CString& path) {
  std::string bytes;
  return readWholeFile(path, bytes) ? bytes : "<missing>";
}

class PlotPackages : public RunnerTest {
 protected:
  TemporaryFolder folder{L"plot-packages"};
  CString path(const wchar_t* name) const { return joinPath(folder.path(), name); }
  CString write(const wchar_t* name, const Bytes& bytes) const {
    const CString file = path(name);
    makeFolders(folderOf(file));
    CFile out(file, CFile::modeCreate | CFile::modeWrite);
    out.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return file;
  }
};

TEST_F(PlotPackages, PackingWritesTheCountOfTheFilesThatCouldBeReadThenEachEntry) {
  const CString a = write(L"in/Plan A.PC3", bytesOf("device\n"));
  const CString b = write(L"in/deep/x/图则.pmp", bytesOf(""));
  const rgix::PlotPackingResult packed =
      rgix::packPlotFiles(path(L"out.dat"), {a, path(L"in/missing.pc3"), b});
  EXPECT_TRUE(packed.written);
  EXPECT_EQ(packed.entries, 2);
  std::string expected;
  for (std::uint8_t c : count(2) + entry(L"Plan A.PC3", "device\n") + entry(L"图则.pmp", ""))
    expected += static_cast<char>(c);
  EXPECT_EQ(contentOf(path(L"out.dat")), expected);
}

TEST_F(PlotPackages, DamagedPackagesAreRefusedBeforeAnythingIsWritten) {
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
    EXPECT_FALSE(rgix::unpackPlotPackage(write(L"bad.dat", c.bytes), target, why)) << c.what;
    EXPECT_EQ(why.Find(path(L"bad.dat") + L": the file is damaged at byte"), 0) << why;
    EXPECT_TRUE(listFolder(target).empty()) << c.what;
  }
}

TEST_F(PlotPackages, ZeroEntriesUnpackAndNamesKeepTheirCaseOverwritingWhatIsThere) {
  const CString target = path(L"target");
  makeFolders(target);
  CString why;
  EXPECT_TRUE(rgix::unpackPlotPackage(write(L"zero.dat", count(0)), target, why));
  EXPECT_TRUE(listFolder(target).empty());

  write(L"target/Plan.PC3", bytesOf("old"));
  EXPECT_TRUE(rgix::unpackPlotPackage(
      write(L"two.dat", count(2) + entry(L"Plan.PC3", "new") + entry(L"b.pmp", "")), target, why));
  EXPECT_EQ(contentOf(path(L"target/Plan.PC3")), "new");
  EXPECT_EQ(contentOf(path(L"target/b.pmp")), "");
  std::vector<std::wstring> names;
  for (const FolderEntry& e : listFolder(target)) names.push_back(e.name.str());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Plan.PC3", L"b.pmp"}));  // no temporary left
}

// One refused entry refuses the package: no file is written, none is left behind.
TEST_F(PlotPackages, AHostileNameRefusesTheWholePackage) {
  for (const wchar_t* hostile : {L"../x.pc3", L"..", L"/etc/x.pc3", L"c:\\x.pc3", L"c:x.pc3",
                                 L"sub/x.pc3", L"sub\\x.pc3", L""}) {
    TemporaryFolder root{L"plot-hostile"};
    const CString target = joinPath(root.path(), L"inner/target");
    makeFolders(target);
    const CString package = joinPath(root.path(), L"p.dat");
    const Bytes bytes =
        count(3) + entry(L"a.pc3", "A") + entry(hostile, "EVIL") + entry(L"b.pc3", "B");
    CFile(package, CFile::modeCreate | CFile::modeWrite)
        .Write(bytes.data(), static_cast<UINT>(bytes.size()));
    CString why;
    EXPECT_FALSE(rgix::unpackPlotPackage(package, target, why));
    EXPECT_NE(why.Find(L"the name leaves the folder"), -1) << why;
    EXPECT_TRUE(listFolder(target).empty());
    for (const FolderEntry& e : listFolder(root.path(), L"*", true))
      if (!e.isFolder) {
        EXPECT_NE(contentOf(e.path), "EVIL") << e.path.str();
      }
  }
}

TEST_F(PlotPackages, AnUnwritableTargetRefusesTheWholePackage) {
  const CString target = path(L"target");
  makeFolders(joinPath(target, L"b.pc3"));  // a folder where the file should go
  write(L"target/a.pc3", bytesOf("old"));
  CString why;
  EXPECT_FALSE(rgix::unpackPlotPackage(
      write(L"p.dat", count(2) + entry(L"a.pc3", "A") + entry(L"b.pc3", "B")), target, why));
  EXPECT_EQ(why, joinPath(target, L"b.pc3") + L": Is a directory");
  EXPECT_TRUE(folderExists(joinPath(target, L"b.pc3")));
  EXPECT_EQ(contentOf(joinPath(target, L"a.pc3")), "old");
  EXPECT_EQ(listFolder(target).size(), 2u) << "no temporary file left";
}

// CopyPlotSty and PlotStyToDat over a temporary installation, registry and home folder.
class PlotStyleCommands : public PlotPackages {
 protected:
  TestDist dist;
  CString config = path(L"profile/config"), desc = path(L"profile/desc");
  CString home = path(L"home");
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

  PlotStyleCommands() {
    makeFolders(config);
    makeFolders(desc);
    makeFolders(home);
    setenv("HOME", nativePath(home).c_str(), 1);
    install();
  }
  // The profile's two folders and the data folder's two packages.
  void install() {
    setProfile(L"PrinterConfigDir", config);
    setProfile(L"PrinterDescDir", desc);
    dist.write(L"data/Code2011/plotsty.dat", count(1) + entry(L"图则-PDF.pc3", "pdf"));
    dist.write(L"data/Code2011/plotpmp.dat", count(1) + entry(L"图则-PDF.pmp", "media"));
  }
  ~PlotStyleCommands() override { setenv("HOME", savedHome.c_str(), 1); }
  static void setProfile(const wchar_t* name, const wchar_t* value) {
    RegistryKey key;
    key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey());
    key.setString(name, value);
  }
  std::wstring copyPlotSty() {
    CapturedOutput out;
    rgix::CopyPlotSty();
    return out.text();
  }
};

TEST_F(PlotStyleCommands, CopyPlotStyUnpacksBothPackagesIntoTheProfileFolders) {
  setProfile(L"PrinterConfigDir", L"%HOME%/../profile/config");
  EXPECT_EQ(copyPlotSty(), L"\n配置成功!");
  EXPECT_EQ(contentOf(joinPath(config, L"图则-PDF.pc3")), "pdf");
  EXPECT_EQ(contentOf(joinPath(desc, L"图则-PDF.pmp")), "media");
}

TEST_F(PlotStyleCommands, CopyPlotStyFailsWithoutAValueAPackageOrAWritableFolder) {
  // The system's message, then why.
  const struct {
    const char* what;
    std::function<void()> damage;
    std::wstring why;
  } cases[] = {
      {"no value",
       [] {
         RegistryKey key;
         key.open(HKEY_CURRENT_USER, pxaProfileGeneralKey());
         key.deleteValue(L"PrinterDescDir");
       },
       L"the profile names no folder PrinterDescDir"},
      {"a value beyond 520 characters",
       [] { setProfile(L"PrinterConfigDir", CString(std::wstring(530, L'x').c_str())); },
       L"the profile names no folder PrinterConfigDir"},
      {"no package", [this] { removeFile(joinPath(dist.path(), L"data/Code2011/plotpmp.dat")); },
       joinPath(dist.path(), L"data/Code2011/plotpmp.dat").str() +
           L": the file cannot be read (No such file or directory)"},
      {"a file where the folder should be",
       [this] { setProfile(L"PrinterDescDir", joinPath(write(L"plain-file", {}), L"sub")); },
       path(L"plain-file/sub/").str() + L"图则-PDF.pmp: Not a directory"},
  };
  for (const auto& c : cases) {
    install();
    c.damage();
    EXPECT_EQ(copyPlotSty(), L"\n配置失败!\n" + c.why) << c.what;
  }
}

// Either package refused: neither folder gets a file, and a damaged package is kept.
TEST_F(PlotStyleCommands, CopyPlotStyInstallsBothPackagesOrNothing) {
  const CString papers = joinPath(dist.path(), L"data/Code2011/plotpmp.dat");
  const struct {
    const char* what;
    Bytes devices, media;
  } cases[] = {
      {"a refused device name", count(2) + entry(L"ok.pc3", "ok") + entry(L"../../evil1.pc3", "x"),
       count(1) + entry(L"ok.pmp", "media")},
      {"damaged paper files", count(1) + entry(L"ok.pc3", "ok"),
       count(2) + entry(L"ok.pmp", "media") + ArchiveBytes().text(L"b.pmp").int32(50).bytes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dist.write(L"data/Code2011/plotsty.dat", c.devices);
    dist.write(L"data/Code2011/plotpmp.dat", c.media);
    EXPECT_EQ(copyPlotSty().find(L"\n配置失败!\n"), 0u);
    EXPECT_TRUE(listFolder(config).empty());
    EXPECT_TRUE(listFolder(desc).empty());
  }
  EXPECT_TRUE(fileExists(papers + L".damaged"));
}

TEST_F(PlotStyleCommands, PlotStyToDatPacksThePickedFilesIntoTheHomeFolder) {
  const CString a = write(L"in/A.pc3", bytesOf("AAA"));
  const CString b = write(L"in/b.pmp", bytesOf("bb"));
  play({L"file " + quoted(a) + L" " + quoted(b)});
  CapturedOutput out;
  rgix::PlotStyToDat();
  EXPECT_EQ(out.text(), L"\n输出成功！");
  EXPECT_EQ(rgix::plotStylePackagePath(), joinPath(home, L"plotsty.dat"));
  std::vector<rgix::PlotPackageEntry> entries;
  ASSERT_TRUE(rgix::readPlotPackage(rgix::plotStylePackagePath(), entries).complete());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].name, L"A.pc3");
  EXPECT_EQ(entries[0].bytes, "AAA");
  EXPECT_EQ(entries[1].name, L"b.pmp");

  play({L"click cancel"});
  removeFile(rgix::plotStylePackagePath());
  rgix::PlotStyToDat();
  EXPECT_FALSE(fileExists(rgix::plotStylePackagePath()));
}

TEST(ShippedPlotPackages, EveryDataFolderHoldsTheDevicesAndTheirMedia) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    const CString base = joinPath(CString(PXA_SOURCE_DIR "/dist/data"), folder);
    const struct {
      const wchar_t* package;
      std::vector<std::wstring> names;
    } packages[] = {{L"plotsty.dat", {L"图则-PDF.pc3", L"图则-PNG.pc3"}},
                    {L"plotpmp.dat", {L"图则-PDF.pmp", L"图则-PNG.pmp"}}};
    for (const auto& p : packages) {
      std::vector<rgix::PlotPackageEntry> entries;
      ASSERT_TRUE(rgix::readPlotPackage(joinPath(base, p.package), entries).complete())
          << p.package;
      std::vector<std::wstring> names;
      for (const auto& e : entries) names.push_back(e.name.str());
      EXPECT_EQ(names, p.names) << folder;
    }
  }
}

}  // namespace
