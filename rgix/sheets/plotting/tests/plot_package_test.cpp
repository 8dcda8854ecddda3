// CopyPlotSty and PlotStyToDat over the profile's folders, and the packages the build writes.
#include "plandb/helpers/plot_package.h"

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
#include "plandb/helpers/tests/plot_package_bytes.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/sheets/plotting/plot_styles.h"
#include "rgix/sheets/plotting/plotting_commands.h"

namespace {

using namespace plot_package_bytes;

// Gives each test a temporary folder of its own. path only builds a name inside it, while write
// also creates the file and returns its path.
class PlotPackages : public RunnerTest {
 protected:
  TemporaryFolder folder{L"plot-packages"};
  CString path(const wchar_t* name) const { return joinPath(folder.path(), name); }
  CString write(const wchar_t* name, const Bytes& bytes) const {
    return writeBytes(path(name), bytes);
  }
};

// CopyPlotSty and PlotStyToDat over a temporary installation, registry and home folder.
class PlotStyleCommands : public PlotPackages {
 protected:
  TestDist dist;
  // path() works here because the base class, with its folder, is constructed before these
  // members; the constructor body then makes the folders themselves.
  CString config = path(L"profile/config"), desc = path(L"profile/desc");
  CString home = path(L"home");
  // Read before the constructor body replaces HOME. getenv gives null for an unset variable, which
  // a std::string cannot be built from, hence the check.
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

  PlotStyleCommands() {
    makeFolders(config);
    makeFolders(desc);
    makeFolders(home);
    // Sends the package of PlotStyToDat, and the %HOME% of a profile value, into the temporary
    // folder instead of the real home.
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
  // HOME belongs to the whole process, so tests that run later would otherwise see the temporary
  // folder.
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
  // home lies beside profile, so once %HOME% is expanded and ".." followed, this is the config
  // folder again; the file arrives there only if the variable is expanded.
  setProfile(L"PrinterConfigDir", L"%HOME%/../profile/config");
  EXPECT_EQ(copyPlotSty(), L"\n配置成功!");
  EXPECT_EQ(contentOf(joinPath(config, L"图则-PDF.pc3")), "pdf");
  EXPECT_EQ(contentOf(joinPath(desc, L"图则-PDF.pmp")), "media");
}

// Each row breaks one part of a working set-up and gives the exact reason expected on the line
// after the failure message.
TEST_F(PlotStyleCommands, CopyPlotStyFailsWithoutAValueAPackageOrAWritableFolder) {
  // The system's message, then why.
  const struct {
    const char* what;
    // Runs after install(), so it has to spoil only the one thing its row is about.
    std::function<void()> damage;
    std::wstring why;
  } cases[] = {
      {"no value",
       [] {
         RegistryKey key;
         key.open(HKEY_CURRENT_USER, pxaProfileGeneralKey());
         key.deleteValue(L"PrinterDescDir");
       },
       L"配置中没有文件夹 PrinterDescDir"},
      {"a value beyond 520 characters",
       [] { setProfile(L"PrinterConfigDir", CString(std::wstring(530, L'x').c_str())); },
       L"配置中没有文件夹 PrinterConfigDir"},
      {"no package", [this] { removeFile(joinPath(dist.path(), L"data/Code2011/plotpmp.dat")); },
       joinPath(dist.path(), L"data/Code2011/plotpmp.dat").str() +
           L": 无法读取文件 (No such file or directory)"},
      {"a file where the folder should be",
       [this] { setProfile(L"PrinterDescDir", joinPath(write(L"plain-file", {}), L"sub")); },
       path(L"plain-file/sub/").str() + L"图则-PDF.pmp: Not a directory"},
  };
  for (const auto& c : cases) {
    // Undoes the damage of the row before. Without it the PrinterDescDir value deleted by the
    // first row would still be missing in the later ones and hide their own reasons.
    install();
    c.damage();
    EXPECT_EQ(copyPlotSty(), L"\n配置失败!\n" + c.why) << c.what;
  }
}

// Either package refused: neither folder gets a file, and a damaged package is kept.
TEST_F(PlotStyleCommands, CopyPlotStyInstallsBothPackagesOrNothing) {
  const CString papers = joinPath(dist.path(), L"data/Code2011/plotpmp.dat");
  // The first row puts the good ok.pc3 ahead of the refused name, so writing entries as they are
  // read would leave ok.pc3 behind. In the second row the device package is good, but the other
  // one announces two entries, and its b.pmp promises 50 bytes with none following.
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
    // Position 0 means the output starts with the failure message; the reason after it is left
    // open here.
    EXPECT_EQ(copyPlotSty().find(L"\n配置失败!\n"), 0u);
    EXPECT_TRUE(listFolder(config).empty());
    EXPECT_TRUE(listFolder(desc).empty());
  }
  // Only the second row damages plotpmp.dat, so the kept copy must come from that row.
  EXPECT_TRUE(fileExists(papers + L".damaged"));
}

TEST_F(PlotStyleCommands, PlotStyToDatPacksThePickedFilesIntoTheHomeFolder) {
  const CString a = write(L"in/A.pc3", bytesOf("AAA"));
  const CString b = write(L"in/b.pmp", bytesOf("bb"));
  // Scripts the answer to the file chooser: both files are picked, A.pc3 first.
  play({L"file " + quoted(a) + L" " + quoted(b)});
  CapturedOutput out;
  rgix::PlotStyToDat();
  EXPECT_EQ(out.text(), L"\n输出成功！");
  EXPECT_EQ(rgix::plotStylePackagePath(), joinPath(home, L"plotsty.dat"));
  std::vector<plandb::PlotPackageEntry> entries;
  ASSERT_TRUE(plandb::readPlotPackage(rgix::plotStylePackagePath(), entries).complete());
  ASSERT_EQ(entries.size(), 2u);
  // Entries keep the picked order and carry the bare file name, without the "in" folder.
  EXPECT_EQ(entries[0].name, L"A.pc3");
  EXPECT_EQ(entries[0].bytes, "AAA");
  EXPECT_EQ(entries[1].name, L"b.pmp");

  play({L"click cancel"});
  // The package of the first run has to go, or the check after the cancelled run would find that
  // one.
  removeFile(rgix::plotStylePackagePath());
  rgix::PlotStyToDat();
  EXPECT_FALSE(fileExists(rgix::plotStylePackagePath()));
}

TEST(ShippedPlotPackages, EveryDataFolderHoldsTheDevicesAndTheirMedia) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    // PXA_SOURCE_DIR is a literal joined at compile time, so this reads the packages in the source
    // tree and not a temporary installation.
    const CString base = joinPath(CString(PXA_SOURCE_DIR "/dist/data"), folder);
    const struct {
      const wchar_t* package;
      std::vector<std::wstring> names;
    } packages[] = {{L"plotsty.dat", {L"EPS光栅图像.pc3", L"图则-PDF.pc3", L"图则-PNG.pc3"}},
                    {L"plotpmp.dat", {L"EPS光栅图像.pmp", L"图则-PDF.pmp", L"图则-PNG.pmp"}}};
    for (const auto& p : packages) {
      std::vector<plandb::PlotPackageEntry> entries;
      ASSERT_TRUE(plandb::readPlotPackage(joinPath(base, p.package), entries).complete())
          << p.package;
      std::vector<std::wstring> names;
      for (const auto& e : entries) names.push_back(e.name.str());
      // Compares whole lists, so a missing, extra or reordered entry fails.
      EXPECT_EQ(names, p.names) << folder;
    }
  }
}

}  // namespace
