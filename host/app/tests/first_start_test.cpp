// cadhost's first start on a fresh account: the system's key gets the installation folder, so
// that the modules find their files.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include <unistd.h>

#include "host/app/tests/cadhost_run.h"

namespace {

namespace fs = std::filesystem;

using cadhost_run::fileText;

// An empty home folder of its own, removed afterwards.
class FreshHome : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's home, and
    // removing the folder first clears what a killed run with the same id may have left.
    home_ = fs::path(PXA_BINARY_DIR) / ("first_start_home_" + std::to_string(getpid()));
    fs::remove_all(home_);
    fs::create_directories(home_);
    // A fatal failure in SetUp skips the test body, so a missing module is reported as such and
    // not as a wrong folder printed by cadhost.
    for (const char* module : {"plandb.so", "rgix.so"})
      ASSERT_TRUE(fs::exists(fs::path(PXA_BINARY_DIR) / "lib" / module))
          << module << " is built with the rest (tools/build)";
  }
  void TearDown() override { fs::remove_all(home_); }

  fs::path registry() const { return home_ / ".config/pxa6/registry.reg"; }
  // The folder goes into the file as it is, without the doubling of backslashes that the format
  // asks for, which suits the slash paths used here.
  void writeRegistry(const std::string& pxadir) {
    fs::create_directories(registry().parent_path());
    writeFile(registry().string(),
              "Windows Registry Editor Version 5.00\n\n"
              "[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n\"pxadir\"=\"" +
                  pxadir + "\"\n");
  }
  // cadhost in `folder` with only HOME telling where the user's files are.
  HostRun runIn(const std::string& folder, const std::string& environment) {
    const std::string script = (home_ / "pxadir.scr").string();
    writeFile(script, "PxaDir\n");
    // The three variables are unset so that the developer's own settings cannot steer the run. env
    // handles its -u options before its assignments, so a PXA_DIST given in `environment` still
    // takes effect.
    return runShell(
        "cd " + folder +
        " && env -u PXA_REGISTRY -u XDG_CONFIG_HOME -u PXA_DIST HOME=" + home_.string() + " " +
        environment + " " + PXA_BINARY_DIR + "/bin/cadhost -l plandb -l rgix -s " + script);
  }

  fs::path home_;
};

TEST_F(FreshHome, AFirstStartWritesTheInstallationFolderThatPxaDirThenPrints) {
  const std::string dist = std::string(PXA_SOURCE_DIR) + "/dist";
  struct Case {
    const char* what;
    std::string folder, environment;
  };
  // Starting in / shows that dist/ is found without help from the working folder. The second case
  // starts in the source folder, where the relative "dist" names the same folder, and the same
  // absolute path is expected.
  for (const Case& c : {
           Case{"the build's dist/", "/", ""},
           Case{"PXA_DIST, relative", PXA_SOURCE_DIR, "PXA_DIST=dist"},
       }) {
    // Without this the second case would find the registry the first one wrote and would not be a
    // first start.
    fs::remove_all(home_ / ".config");
    HostRun run = runIn(c.folder, c.environment);
    ASSERT_EQ(run.status, 0) << c.what << "\n" << run.output;
    // The newline before the path ties it to the start of a line, so a message that mentions the
    // folder midway does not count.
    EXPECT_NE(run.output.find("\n" + dist + "/sys64/cad2012/"), std::string::npos) << c.what << "\n"
                                                                                   << run.output;
    EXPECT_EQ(run.output.find("找不到安装目录"), std::string::npos) << c.what << "\n" << run.output;
    const std::string stored = fileText(registry());
    EXPECT_NE(stored.find("\"PxaDir\"=\"" + dist + "\""), std::string::npos) << c.what << stored;
    EXPECT_NE(stored.find(
                  "\"CurAcadVer\"=\"Software\\\\PxaWare\\\\cadhost\\\\R18.2\\\\CADHOST-6001:804\""),
              std::string::npos)
        << c.what << stored;
    // The heading is part of the text sought, which ties the value to this key: it must be the
    // first one below it.
    EXPECT_NE(stored.find("[HKEY_LOCAL_MACHINE\\Software\\PxaWare\\pxa5]\n\"pxadir\"=\"" + dist +
                          "\""),
              std::string::npos)
        << c.what << stored;
  }
}

TEST_F(FreshHome, TheMapDesksInstallationFolderIsKeptWhenItHasOne) {
  writeRegistry("/nonexistent-pxa");
  // The temporary stream closes at the end of the statement, so the added key is on disk before
  // cadhost starts.
  std::ofstream(registry(), std::ios::app)
      << "\n[HKEY_LOCAL_MACHINE\\Software\\PxaWare\\pxa5]\n\"pxadir\"=\"/opt/elsewhere\"\n";
  HostRun run = runIn("/", "");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string stored = fileText(registry());
  EXPECT_NE(stored.find("\"pxadir\"=\"/opt/elsewhere\""), std::string::npos) << stored;
}

TEST_F(FreshHome, AnInstallationFolderThatIsGoneIsReplacedAndOneThatIsThereKept) {
  const std::string dist = std::string(PXA_SOURCE_DIR) + "/dist";
  writeRegistry("/nonexistent-pxa");
  HostRun gone = runIn("/", "");
  ASSERT_EQ(gone.status, 0) << gone.output;
  EXPECT_NE(
      gone.output.find("The installation folder /nonexistent-pxa (PxaDir in the registry) does not "
                       "exist; " +
                       dist + " takes its place."),
      std::string::npos)
      << gone.output;
  EXPECT_NE(gone.output.find("\n" + dist + "/sys64/cad2012/"), std::string::npos) << gone.output;

  // The folder stays empty: that it exists is enough for it to be kept.
  const fs::path other = home_ / "other";
  fs::create_directories(other);
  writeRegistry(other.string());
  HostRun kept = runIn("/", "");
  ASSERT_EQ(kept.status, 0) << kept.output;
  EXPECT_NE(kept.output.find("\n" + other.string() + "/sys64/cad2012/"), std::string::npos)
      << kept.output;
  // The registry still names `other`, which exists, so this shows the variable winning over a
  // usable stored folder.
  HostRun named = runIn("/", "PXA_DIST=" + dist);  // PXA_DIST names the folder of this start
  EXPECT_NE(named.output.find("\n" + dist + "/sys64/cad2012/"), std::string::npos) << named.output;
}

TEST_F(FreshHome, TheEnablerSaysWhenItFindsNoInstallationFolder) {
  HostRun run = runIn("/", "PXA_DIST=/nonexistent-pxa");  // no installation to run from
  EXPECT_NE(run.output.find("找不到安装目录: 注册表 HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6 "
                            "没有 pxadir 值."),
            std::string::npos)
      << run.output;
  // The second search starts one byte past the first match. With no match at all, npos + 1 wraps
  // to 0 and this check passes, leaving the failure to the check above.
  EXPECT_EQ(run.output.find("找不到安装目录", run.output.find("找不到安装目录") + 1),
            std::string::npos)
      << "said once: " << run.output;
}

}  // namespace
