// The host's profile values with their defaults, and environment variables in them.
#include "host/win/profile.h"

#include <cstdlib>
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/win/registry.h"

namespace {

TEST(ExpandEnvironmentStrings, SetVariablesAreReplacedOthersStayAsWritten) {
  setenv("PXA_TEST_PLOT", "/p", 1);
  unsetenv("PXA_TEST_UNSET");
  struct Case {
    const wchar_t* source;
    const wchar_t* expanded;
  };
  // Two names side by side check that the closing percent sign of one is not taken as the opening
  // of the next. A lone sign, an empty pair and an unset name come back unchanged.
  for (const Case& c : std::initializer_list<Case>{
           {L"%PXA_TEST_PLOT%/x", L"/p/x"},
           {L"a%PXA_TEST_PLOT%%PXA_TEST_PLOT%", L"a/p/p"},
           {L"%PXA_TEST_UNSET%/x", L"%PXA_TEST_UNSET%/x"},
           {L"50% and %%", L"50% and %%"},
           {L"", L""},
       }) {
    // Without a buffer the call returns the size needed in characters, the closing zero included:
    // 5 for "/p/x", 1 for an empty text.
    const DWORD needed = ExpandEnvironmentStrings(c.source, nullptr, 0);
    std::wstring out(needed, L'?');
    EXPECT_EQ(ExpandEnvironmentStrings(c.source, out.data(), needed), needed);
    // c_str() stops at the closing zero, which is part of the buffer but not of the expected text.
    EXPECT_EQ(out.c_str(), std::wstring(c.expanded)) << c.source;
  }
  wchar_t small[3] = {L'k', L'k', 0};
  // When the buffer is too small the result is again the size needed, not a count of what was
  // copied.
  EXPECT_EQ(ExpandEnvironmentStrings(L"%PXA_TEST_PLOT%/x", small, 3), 5u);
  EXPECT_EQ(small[0], L'k');  // too small: nothing copied
}

// A registry of its own, and the user's configuration folder in a temporary folder.
class Profile : public ::testing::Test {
 protected:
  TemporaryFile file{L"", L"profile-registry"};
  TemporaryFolder config{L"profile-config"};
  void SetUp() override {
    setenv("PXA_REGISTRY", nativePath(file.path()).c_str(), 1);
    setenv("XDG_CONFIG_HOME", nativePath(config.path()).c_str(), 1);
    // The registry is held in memory, so a changed path takes effect with a reload. The variables
    // must be set first.
    reloadRegistry();
  }
  void TearDown() override {
    unsetenv("PXA_REGISTRY");
    unsetenv("XDG_CONFIG_HOME");
    // Reloaded after the variables are gone, so that later tests do not see this test's values.
    reloadRegistry();
  }
};

TEST_F(Profile, ValuesOfTheCurrentProfileOrTheirDefaultsWhichAStartWritesOnlyWhereMissing) {
  EXPECT_EQ(
      pxaProfileGeneralKey(),
      L"Software\\PxaWare\\cadhost\\R18.2\\CADHOST-6001:804\\Profiles\\<<未命名配置>>\\General");
  CString value;
  // Nothing has been stored yet, so this is the built-in default; a name without a default fails.
  ASSERT_TRUE(pxaProfileValue(L"PrinterDescDir", value));
  EXPECT_EQ(value, joinPath(configFolder(), L"pxa6/Plotters/PMP Files"));
  EXPECT_FALSE(pxaProfileValue(L"NoSuchValue", value));

  RegistryKey key;
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, pxaProfileGeneralKey()));
  // Stored before the defaults are written, to show that an existing value is not overwritten.
  ASSERT_TRUE(key.setString(L"PrinterConfigDir", L"%HOME%/mine"));
  ASSERT_TRUE(pxaWriteProfileDefaults());
  CString stored;
  ASSERT_TRUE(key.queryString(L"PrinterConfigDir", stored));
  EXPECT_EQ(stored, L"%HOME%/mine");
  // The value that was missing is now stored, and its folder has been made as well.
  ASSERT_TRUE(key.queryString(L"PrinterDescDir", stored));
  EXPECT_EQ(stored, joinPath(configFolder(), L"pxa6/Plotters/PMP Files"));
  EXPECT_TRUE(folderExists(stored));
  // pxaProfileValue expands the variable, whereas queryString above returned the text as stored.
  ASSERT_TRUE(pxaProfileValue(L"PrinterConfigDir", value));
  EXPECT_EQ(value, CString(utf8ToWideLenient(std::getenv("HOME")).c_str()) + L"/mine");
}

TEST_F(Profile, TheCanvasColourIsTheCurrentProfilesBackgroundAsAColourReference) {
  EXPECT_EQ(pxaProfileCanvasColor(), 0xFFFFFFu);  // no profile value: white
  RegistryKey window;
  ASSERT_TRUE(window.create(HKEY_CURRENT_USER, pxaProfileKey(L"Drawing Window")));
  struct Case {
    DWORD reference;
    std::uint32_t rgb;
  };
  // The lowest byte of a colour reference is red, so 0x00102030 has red 0x30, green 0x20 and blue
  // 0x10, which gives 0x302010.
  for (const Case& c :
       {Case{0xFFFFFF, 0xFFFFFF}, Case{0x000000FF, 0xFF0000}, Case{0x00102030, 0x302010}}) {
    ASSERT_TRUE(window.setDword(L"Background", c.reference));
    EXPECT_EQ(pxaProfileCanvasColor(), c.rgb) << c.reference;
  }
  // The text replaces the number under the same name, so the colour falls back to white.
  ASSERT_TRUE(window.setString(L"Background", L"white"));
  EXPECT_EQ(pxaProfileCanvasColor(), 0xFFFFFFu);  // another type counts as none
}

}  // namespace
