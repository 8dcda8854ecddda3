/*
 * Checks that seeding the shell's Fonts value fills a folder with links and that a later call
 * replaces the value only when its folder is gone. The fixture points PXA_REGISTRY at a temporary
 * file and reloads the registry before and after the test, so the seeding and stored() both work
 * on that file.
 */
#include "host/win/fonts_folder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/win/registry.h"

namespace {

namespace fs = std::filesystem;

class FontsFolder : public ::testing::Test {
 protected:
  TemporaryFile registry{L"", L"fonts-registry"};
  TemporaryFolder folder{L"fonts-folder"};
  void SetUp() override {
    setenv("PXA_REGISTRY", nativePath(registry.path()).c_str(), 1);
    reloadRegistry();
  }
  void TearDown() override {
    // The variable goes before the reload, so that the reload no longer finds the temporary file
    // and later tests don't inherit its values.
    unsetenv("PXA_REGISTRY");
    reloadRegistry();
  }
  static CString stored() {
    RegistryKey key;
    CString value;
    if (key.open(HKEY_CURRENT_USER, kShellFoldersKey)) key.queryString(L"Fonts", value);
    return value;
  }
};

TEST_F(FontsFolder, AFirstStartLinksTheInstalledFontFilesUnderTheirNames) {
  const CString fonts = joinPath(folder.path(), L"fonts");
  ASSERT_TRUE(pxaSeedFontsFolder(fonts));
  EXPECT_EQ(stored(), fonts);
  const fs::path link = fs::path(nativePath(fonts)) / "DejaVuSans.ttf";
  ASSERT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_regular_file(link));  // the link leads to the installed file

  // A value naming a folder stays; one naming no folder is replaced.
  const CString elsewhere = joinPath(folder.path(), L"elsewhere");
  EXPECT_TRUE(pxaSeedFontsFolder(elsewhere));
  EXPECT_EQ(stored(), fonts);
  fs::remove_all(nativePath(fonts));
  EXPECT_TRUE(pxaSeedFontsFolder(elsewhere));
  EXPECT_EQ(stored(), elsewhere);
}

}  // namespace
