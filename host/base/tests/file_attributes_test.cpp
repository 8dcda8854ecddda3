// The read-only attribute, renaming that keeps an existing target, and the user's trash read back
// in the freedesktop layout.
#include "host/base/file_attributes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "host/base/codepage.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder tree and points the user's data folder into it, so that trashing
// a file does not reach the real trash of whoever runs the tests.
class FileAttributes : public ::testing::Test {
 protected:
  // The process number and the test's name keep runs side by side from sharing a folder.
  fs::path root =
      fs::temp_directory_path() / ("file_attributes_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string savedData;
  // Tells a variable that was not set from one set to an empty text, so that TearDown can restore
  // either state.
  bool hadData = false;

  void SetUp() override {
    // Clears what an earlier run with the same process number may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "lib");
    // The value is copied at once, because the pointer from getenv may not outlive the setenv that
    // follows.
    if (const char* d = std::getenv("XDG_DATA_HOME")) hadData = true, savedData = d;
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  }
  void TearDown() override {
    if (hadData)
      ::setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(root);
  }
  // Writes a file into the library folder, replacing one of the same name, and returns its full
  // path in the form the host's functions take.
  CString make(const std::string& name, const std::string& text = "x") {
    std::ofstream(root / "lib" / name) << text;
    return CString(utf8ToWideLenient((root / "lib" / name).string()));
  }
  // A missing file reads as an empty text, so where absence matters the tests ask for existence
  // separately.
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(FileAttributes, ReadOnlyIsSetAndClearedKeepingTheOtherPermissions) {
  const CString file = make("a.dwg");
  fs::permissions(root / "lib" / "a.dwg", fs::perms(0644));
  EXPECT_FALSE(fileIsReadOnly(file));
  ASSERT_TRUE(setFileReadOnly(file, true));
  EXPECT_TRUE(fileIsReadOnly(file));
  // Setting the attribute takes the write permission from everyone: 0644 becomes 0444.
  EXPECT_EQ(fs::status(root / "lib" / "a.dwg").permissions(), fs::perms(0444));
  ASSERT_TRUE(setFileReadOnly(file, false));
  EXPECT_FALSE(fileIsReadOnly(file));
  // Clearing it gives write permission to the owner and the group but not to others, so 0444
  // becomes 0664. The 0644 from before is not remembered.
  EXPECT_EQ(fs::status(root / "lib" / "a.dwg").permissions(), fs::perms(0664));
  EXPECT_FALSE(setFileReadOnly((file + L".missing").GetString(), true));
  // False is also the answer for a missing file, so it does not prove that the file can be
  // written.
  EXPECT_FALSE(fileIsReadOnly((file + L".missing").GetString()));
}

TEST_F(FileAttributes, ARenameRefusesAnExistingTarget) {
  const CString a = make("a.dwg", "a"), b = make("b.dwg", "b");
  EXPECT_FALSE(renameFileKeepingTarget(a, b));
  // Both files are read after the refusal, to show that neither was moved or overwritten.
  EXPECT_EQ(read(root / "lib" / "a.dwg"), "a");
  EXPECT_EQ(read(root / "lib" / "b.dwg"), "b");
  // The path is built by hand because make would create the file, and the rename would then be
  // refused.
  const CString c = CString(utf8ToWideLenient((root / "lib" / "c.dwg").string()));
  ASSERT_TRUE(renameFileKeepingTarget(a, c));
  EXPECT_FALSE(fs::exists(root / "lib" / "a.dwg"));
  EXPECT_EQ(read(root / "lib" / "c.dwg"), "a");
  EXPECT_FALSE(renameFileKeepingTarget(a, b)) << "the source is gone";
}

TEST_F(FileAttributes, TrashedFilesKeepTheirOriginAndNeverMeet) {
  const fs::path trash = root / "data" / "Trash";
  EXPECT_EQ(trashFolder(), CString(utf8ToWideLenient(trash.string())));
  const CString first = make("新建图库0.dwg", "one");
  ASSERT_TRUE(moveFileToTrash(first));
  EXPECT_FALSE(fs::exists(root / "lib" / "新建图库0.dwg"));
  EXPECT_EQ(read(trash / "files" / "新建图库0.dwg"), "one");
  const std::string info = read(trash / "info" / "新建图库0.dwg.trashinfo");
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // beginning of the text.
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=", 0), 0u) << info;
  // The path is written as UTF-8 with the bytes outside ASCII percent-encoded, three for each
  // Chinese character, while the slashes and the digit stay as they are.
  EXPECT_NE(info.find("/lib/%E6%96%B0%E5%BB%BA%E5%9B%BE%E5%BA%930.dwg\n"), std::string::npos)
      << info;
  EXPECT_NE(info.find("\nDeletionDate=20"), std::string::npos) << info;
  // A second file of the same name gets a name of its own.
  const CString second = make("新建图库0.dwg", "two");
  ASSERT_TRUE(moveFileToTrash(second));
  EXPECT_EQ(read(trash / "files" / "新建图库0.dwg"), "one");
  // The number goes before the extension, so the trashed file keeps its type, and its info file
  // takes the same new name. The first file and its content must stay as they were.
  EXPECT_EQ(read(trash / "files" / "新建图库0.2.dwg"), "two");
  EXPECT_TRUE(fs::exists(trash / "info" / "新建图库0.2.dwg.trashinfo"));
  EXPECT_FALSE(moveFileToTrash(second)) << "nothing left to trash";
}

}  // namespace
