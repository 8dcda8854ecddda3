// The user's private temporary folder: made closed to others, refused when someone else could
// have planted it; its files are the user's alone.
#include "host/base/user_temp.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/base/paths.h"

namespace {

// Points XDG_RUNTIME_DIR at a fresh folder for the scope.
class RuntimeFolder {
 public:
  RuntimeFolder() : base_(nativePath(folder_.path())) {
    // The old value is copied before setenv, which may invalidate the text that getenv points to.
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old, had_ = true;
    setenv("XDG_RUNTIME_DIR", base_.c_str(), 1);
  }
  // A variable that was not set before is removed again, not left behind as empty.
  ~RuntimeFolder() { had_ ? setenv("XDG_RUNTIME_DIR", old_.c_str(), 1) : unsetenv("XDG_RUNTIME_DIR"); }
  std::string ours() const { return base_ + "/pxa6"; }

 private:
  // Members are built in this order, so the folder exists before base_ takes its path.
  TemporaryFolder folder_;
  std::string base_, old_;
  bool had_ = false;
};

mode_t modeOf(const std::string& path) {
  struct stat info {};
  // lstat reports on the entry itself, not on what a link points to. A fatal ASSERT is not
  // possible in a function that returns a value.
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

}  // namespace

TEST(UserTemp, TheFolderIsMadeForTheUserAloneAndItsFilesTooWithTheirPrefix) {
  RuntimeFolder runtime;
  const CString folder = pxaUserTempFolder();
  ASSERT_EQ(nativePath(folder), runtime.ours());
  EXPECT_EQ(modeOf(runtime.ours()), 0700u);
  const CString file = pxaMakeUserTempFile(L"PXA");
  ASSERT_FALSE(file.IsEmpty());
  EXPECT_EQ(folderOf(file), folder);
  EXPECT_EQ(fileNameOf(file).Left(3), L"PXA");
  EXPECT_EQ(modeOf(nativePath(file)), 0600u);
  // The first file still exists, so the same prefix has to lead to another name.
  EXPECT_NE(pxaMakeUserTempFile(L"PXA"), file);
}

TEST(UserTemp, AFolderSomeoneElseCouldHavePlantedIsRefusedWithItsReason) {
  struct Case {
    const char* what;
    void (*plant)(const std::string& path);
    const wchar_t* reason;
  };
  // Each entry is put at the very path the folder would take, and spoils one condition only, so
  // the reason found belongs to that check.
  const Case cases[] = {
      {"link", [](const std::string& p) { ASSERT_EQ(::symlink("/tmp", p.c_str()), 0); },
       L"is a link"},
      {"open folder", [](const std::string& p) {
         // The umask can take bits from mkdir's mode, so chmod opens the folder afterwards.
         ASSERT_EQ(::mkdir(p.c_str(), 0700), 0);
         ::chmod(p.c_str(), 0777);
       }, L"is open to other users"},
      {"file", [](const std::string& p) { ASSERT_EQ(::close(::creat(p.c_str(), 0600)), 0); },
       L"is not a folder"},
      {"another user's", [](const std::string& p) {
         ASSERT_EQ(::mkdir(p.c_str(), 0700), 0);
         // Giving a folder to another user needs root; the group -1 leaves the group alone.
         ASSERT_EQ(::chown(p.c_str(), ::getuid() + 1, -1), 0) << "run as root to give it away";
       }, L"belongs to another user"},
  };
  for (const Case& c : cases) {
    RuntimeFolder runtime;
    c.plant(runtime.ours());
    CString why;
    EXPECT_TRUE(pxaUserTempFolder(&why).IsEmpty()) << c.what;
    EXPECT_NE(why.Find(c.reason), -1) << c.what << ": " << why;
    // The file function goes through the same folder check, so it must make nothing either.
    EXPECT_TRUE(pxaMakeUserTempFile(L"PXA").IsEmpty()) << c.what;
  }
}
