// Writing files whole through a temporary file: what was there survives every failure, the
// target keeps its mode and links, read-only targets are refused, a killed writer's leftovers go.
#include "host/base/file_writer.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "host/base/file.h"
#include "host/base/paths.h"

namespace fs = std::filesystem;

namespace {

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.ok()); }
  fs::path at(const char* name) const {
    return fs::path(std::wstring(folder_.path().GetString())) / name;
  }
  static void put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The names the folder holds.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(at("")))
      found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
  }
  static fs::perms mode(const fs::path& path) { return fs::status(path).permissions(); }

  TemporaryFolder folder_;
};

TEST_F(FileWriterTest, TheTargetKeepsItsModeAndALinkStaysALink) {
  for (fs::perms perms : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
    fs::path plan = at("plan.dwg");
    put(plan, "old");
    fs::permissions(plan, perms);
    ASSERT_TRUE(writeFileAtomically(plan.wstring().c_str(), "new"));
    EXPECT_EQ(content(plan), "new");
    EXPECT_EQ(mode(plan), perms);
  }
  fs::create_directory(at("real"));
  put(at("real/plan.dwg"), "old");
  fs::create_symlink("real/plan.dwg", at("link.dwg"));
  ASSERT_TRUE(writeFileAtomically(at("link.dwg").wstring().c_str(), "new"));
  EXPECT_TRUE(fs::is_symlink(at("link.dwg")));
  EXPECT_EQ(content(at("real/plan.dwg")), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"link.dwg", "plan.dwg", "real"}));
}

TEST_F(FileWriterTest, AReadOnlyFileOrAFolderIsRefusedWithAReason) {
  fs::path plan = at("plan.dwg");
  put(plan, "old");
  fs::permissions(plan, fs::perms(0444));
  std::wstring why;
  EXPECT_FALSE(writeFileAtomically(plan.wstring().c_str(), "new", &why));
  EXPECT_EQ(why, L"the file is read-only");
  EXPECT_EQ(content(plan), "old");
  fs::create_directory(at("folder"));
  EXPECT_FALSE(writeFileAtomically(at("folder").wstring().c_str(), "new", &why));
  EXPECT_EQ(why, L"Is a directory");
  EXPECT_EQ(names(), (std::vector<std::string>{"folder", "plan.dwg"}));
}

TEST_F(FileWriterTest, AnUnfinishedWriteLeavesTheOldFileAndNoTemporaryFile) {
  fs::path plan = at("plan.dwg");
  put(plan, "old");
  {
    FileReplacement file(plan.wstring().c_str());
    ASSERT_TRUE(file.ok());
    ASSERT_TRUE(file.write("half", 4));
    EXPECT_EQ(content(plan), "old");
  }
  EXPECT_EQ(content(plan), "old");
  EXPECT_EQ(names(), (std::vector<std::string>{"plan.dwg"}));
  // A file created anew through CFile is the same: its content shows once it is closed.
  {
    CFile file(plan.wstring().c_str(), CFile::modeCreate | CFile::modeWrite);
    ASSERT_TRUE(file.Write("new", 3));
    EXPECT_EQ(content(plan), "old");
  }
  EXPECT_EQ(content(plan), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"plan.dwg"}));
}

// A writer killed midway leaves its temporary file; the next write of the same file clears it,
// and leaves those of live writers and of other files alone.
TEST_F(FileWriterTest, AKilledWritersTemporaryFileIsClearedTheNextTime) {
  fs::path plan = at("plan.dwg");
  put(plan, "old");
  pid_t child = fork();
  if (child == 0) {
    FileReplacement file(plan.wstring().c_str());
    file.write("half", 4);
    raise(SIGKILL);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(names().size(), 2u) << "the killed writer's temporary file";
  std::string live = ".plan.dwg.pxa-write-" + std::to_string(getppid()) + "-abcdef";
  std::string other = ".site.dwg.pxa-write-" + std::to_string(child) + "-abcdef";
  put(at(live.c_str()), "");
  put(at(other.c_str()), "");
  ASSERT_TRUE(writeFileAtomically(plan.wstring().c_str(), "new"));
  EXPECT_EQ(content(plan), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{live, other, "plan.dwg"}));
}

}  // namespace
