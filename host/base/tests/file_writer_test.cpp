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

// Gives each test a fresh folder and small helpers to fill it and look at it. The tests compare
// the whole list of names afterwards, so a temporary file left behind shows up as an extra name.
class FileWriterTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a folder.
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
    // The order in which a folder is walked is not specified, so the names are sorted before they
    // are compared. Names with a leading dot are included, which is what makes leftover temporary
    // files visible.
    std::sort(found.begin(), found.end());
    return found;
  }
  // Follows a symbolic link and gives the mode of the file it leads to.
  static fs::perms mode(const fs::path& path) { return fs::status(path).permissions(); }

  TemporaryFolder folder_;
};

TEST_F(FileWriterTest, TheTargetKeepsItsModeAndALinkStaysALink) {
  // A new file put in place of the old one would bring its own mode, so the writer has to carry
  // the old one over. Three different modes show that the match is not the default by chance.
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
  // The write goes through the link to the file it names; replacing the name itself would have
  // turned the link into a plain file and left the real one old.
  EXPECT_TRUE(fs::is_symlink(at("link.dwg")));
  EXPECT_EQ(content(at("real/plan.dwg")), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{"link.dwg", "plan.dwg", "real"}));
}

TEST_F(FileWriterTest, AReadOnlyFileOrAFolderIsRefusedWithAReason) {
  fs::path plan = at("plan.dwg");
  put(plan, "old");
  // Replacing a file by renaming needs permission on the folder only, so the system alone would
  // not stop it here. The refusal has to come from a check of the file's own mode.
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

TEST_F(FileWriterTest, ALoopOfLinksIsRefusedAndStaysALoop) {
  // Each link names the other, so following them never reaches a file.
  fs::create_symlink("b.dwg", at("a.dwg"));
  fs::create_symlink("a.dwg", at("b.dwg"));
  std::wstring why;
  EXPECT_FALSE(FileReplacement::canReplace(at("a.dwg").wstring().c_str(), why));
  EXPECT_EQ(why, L"the name is a loop of symbolic links");
  // Cleared so that the text checked next must come from the second call.
  why.clear();
  EXPECT_FALSE(writeFileAtomically(at("a.dwg").wstring().c_str(), "new", &why));
  EXPECT_EQ(why, L"the name is a loop of symbolic links");
  EXPECT_TRUE(fs::is_symlink(at("a.dwg")));
  EXPECT_TRUE(fs::is_symlink(at("b.dwg")));
  EXPECT_EQ(names(), (std::vector<std::string>{"a.dwg", "b.dwg"}));
}

TEST_F(FileWriterTest, CanReplaceAnswersAsTheWriterWouldWithoutWriting) {
  put(at("plan.dwg"), "old");
  put(at("kept.dwg"), "old");
  fs::permissions(at("kept.dwg"), fs::perms(0444));
  fs::create_directory(at("folder"));
  struct Case {
    const char* name;
    const wchar_t* why;  // empty when it can be replaced
  };
  for (const Case& c :
       std::initializer_list<Case>{{"plan.dwg", L""},
                                   {"new.dwg", L""},
                                   {"kept.dwg", L"the file is read-only"},
                                   {"folder", L"Is a directory"},
                                   {"missing/x.dwg", L"No such file or directory"}}) {
    std::wstring why;
    // An empty reason in the table means that the answer should be yes, and the text must then
    // stay empty as well.
    EXPECT_EQ(FileReplacement::canReplace(at(c.name).wstring().c_str(), why), !*c.why) << c.name;
    EXPECT_EQ(why, c.why) << c.name;
  }
  // "new.dwg" is not in the list: asking whether it could be written did not create it.
  EXPECT_EQ(names(), (std::vector<std::string>{"folder", "kept.dwg", "plan.dwg"}));
}

// A copy is written in pieces and is no more readable than its source, whatever the target was.
TEST_F(FileWriterTest, ACopyTakesTheSourcesContentAndMode) {
  std::string big(300000, 'x');
  // Every seventh byte gets a letter that depends on its position, h at 7 and o at 14, so that
  // pieces lost or written in the wrong order change the content and not just the length.
  for (std::size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  put(at("p.dwg"), big);
  fs::permissions(at("p.dwg"), fs::perms(0600));
  put(at("old.bak"), "old");
  fs::permissions(at("old.bak"), fs::perms(0644));
  // One target is new and the other exists with mode 0644; both must end up with the source's
  // 0600.
  for (const char* target : {"p.bak", "old.bak"}) {
    std::wstring why;
    ASSERT_TRUE(
        copyFileAtomically(at("p.dwg").wstring().c_str(), at(target).wstring().c_str(), &why))
        << why;
    EXPECT_EQ(content(at(target)), big) << target;
    EXPECT_EQ(mode(at(target)), fs::perms(0600)) << target;
  }
  ASSERT_TRUE(copyFile(at("p.dwg").wstring().c_str(), at("c.dwg").wstring().c_str(), false));
  EXPECT_EQ(mode(at("c.dwg")), fs::perms(0600));
  std::wstring why;
  EXPECT_FALSE(
      copyFileAtomically(at("none.dwg").wstring().c_str(), at("x.bak").wstring().c_str(), &why));
  // The words before the colon say that reading the source failed, since the system's reason alone
  // would not tell which of the two files is meant. The target is not created.
  EXPECT_EQ(why, L"the file to copy cannot be read: No such file or directory");
  EXPECT_EQ(names(), (std::vector<std::string>{"c.dwg", "old.bak", "p.bak", "p.dwg"}));
}

TEST_F(FileWriterTest, AnUnfinishedWriteLeavesTheOldFileAndNoTemporaryFile) {
  fs::path plan = at("plan.dwg");
  put(plan, "old");
  {
    // The object goes out of scope without its content being put in place, as happens on an early
    // return. Its end must then remove the temporary file and leave the old one.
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
    // Until the file is closed at the end of the block, a reader of the name still sees the old
    // content.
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
    // The child dies by a signal that cannot be caught, so no destructor runs and the half-written
    // temporary file stays. The child also never gets to the checks below.
    FileReplacement file(plan.wstring().c_str());
    file.write("half", 4);
    raise(SIGKILL);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  // Waiting also frees the child's number. Until then the dead child would still count as a
  // process, and its file could pass for that of a live writer.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(names().size(), 2u) << "the killed writer's temporary file";
  // One file belongs to the same target but to a living process, the parent of this one; the other
  // to the dead child but to another target. Each differs in one point from what is to be cleared.
  std::string live = ".plan.dwg.pxa-write-" + std::to_string(getppid()) + "-abcdef";
  std::string other = ".site.dwg.pxa-write-" + std::to_string(child) + "-abcdef";
  put(at(live.c_str()), "");
  put(at(other.c_str()), "");
  ASSERT_TRUE(writeFileAtomically(plan.wstring().c_str(), "new"));
  EXPECT_EQ(content(plan), "new");
  EXPECT_EQ(names(), (std::vector<std::string>{live, other, "plan.dwg"}));
}

}  // namespace

// A folder is cleared of what killed writers left, whichever files they wrote; files being
// written by live processes and every other file stay.
TEST_F(FileWriterTest, AFolderIsClearedOfEveryKilledWritersTemporaryFiles) {
  pid_t child = fork();
  // Leaves at once, without running the test framework's exit code a second time in the child.
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);  // its number now names no process
  const std::string dead = std::to_string(child), live = std::to_string(getppid());
  // The last name holds the mark twice, because the target's own name contains it. Only what
  // follows the last mark is the process number; reading from the first would find "b.xlsx" there.
  const std::vector<std::string> gone = {".plan.dwg.pxa-write-" + dead + "-Ab12Cd",
                                         ".plan.bak.pxa-write-" + dead + "-Ef34Gh",
                                         ".a.pxa-write-b.xlsx.pxa-write-" + dead + "-xyzXYZ"};
  // Each name misses one condition: no mark at all, a living process, letters where the number
  // should be, an ordinary file, and no leading dot.
  const std::vector<std::string> kept = {".hidden", ".plan.dwg.pxa-write-" + live + "-abcdef",
                                         ".site.dwg.pxa-write-x-abcdef", "plan.dwg",
                                         "plan.dwg.pxa-write-" + dead + "-abcdef"};
  for (const std::string& name : gone) put(at(name.c_str()), "half");
  for (const std::string& name : kept) put(at(name.c_str()), "whole");
  clearDeadWritersFiles(folder_.path());
  std::vector<std::string> left = kept;
  std::sort(left.begin(), left.end());
  EXPECT_EQ(names(), left);
}
