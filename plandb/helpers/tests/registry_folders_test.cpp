/*
 * Checks how folders and settings are derived from the registry, along with path splitting and the
 * folder dialog. Most tests create a TestRegistry first and fill it before calling anything,
 * because some values are kept after the first read. The installation folder is the root from
 * which the other folders are built, so without it they all fail. Outputs are preset to a marker
 * text wherever a failing call has to leave them alone.
 */
#include "plandb/helpers/registry_folders.h"

#include <gtest/gtest.h>

#include "host/rx/rxapp.h"
#include "host/win/dialog_runner.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

TEST(RegistryFolders, InstallationAndDataFoldersFollowTheRegistry) {
  struct Case {
    const wchar_t* pxadir;
    const wchar_t* codeType;
    const wchar_t* installation;
    const wchar_t* data;
  };
  // Backslashes become slashes and exactly one slash ends the folder. The code type is read as a
  // leading number, so "2 villages" counts as 2. Types 1 and 2 have data folders of their own, and
  // a missing, unknown or non-numeric type falls back to Code2011.
  for (const Case& c : std::initializer_list<Case>{
           {L"D:\\Sys\\", nullptr, L"D:/Sys/", L"D:/Sys/data/Code2011/"},
           {L"D:\\Sys", nullptr, L"D:/Sys/", L"D:/Sys/data/Code2011/"},
           {L"/opt/pxa", L"1", L"/opt/pxa/", L"/opt/pxa/data/Code1990/"},
           {L"/opt/pxa/", L"2", L"/opt/pxa/", L"/opt/pxa/data/Village/"},
           {L"/opt/pxa/", L"2 villages", L"/opt/pxa/", L"/opt/pxa/data/Village/"},
           {L"/opt/pxa", L"3", L"/opt/pxa/", L"/opt/pxa/data/Code2011/"},
           {L"/opt/pxa", L"abc", L"/opt/pxa/", L"/opt/pxa/data/Code2011/"},
       }) {
    // Each row needs a fresh registry, since the installation folder is read once and would
    // otherwise carry over from the row before.
    TestRegistry registry;
    registry.set(L"PxaDir", c.pxadir);  // value names compare without regard to case
    if (c.codeType) registry.set(L"CodeType", c.codeType);
    CString installation, data, support, images, library;
    EXPECT_EQ(M_GetPxaStrFromFile(installation), 1);
    EXPECT_EQ(installation, c.installation) << c.pxadir;
    EXPECT_EQ(M_GetPxaDataDir(data), 1);
    EXPECT_EQ(data, c.data) << c.pxadir << ' ' << (c.codeType ? c.codeType : L"-");
    EXPECT_EQ(M_GetPxaSysDir(support), 1);
    EXPECT_EQ(support, CString(c.installation) + L"sys64/cad2012/");
    EXPECT_EQ(M_GetPxaImagesDir(images), 1);
    EXPECT_EQ(images, CString(c.installation) + L"image/");
    EXPECT_EQ(M_GetPxaLibDir(library), 1);
    EXPECT_EQ(library, CString(c.installation) + L"lib/");
  }
}

TEST(RegistryFolders, WithoutAnInstallationFolderEveryFolderFailsUntilOneIsWritten) {
  TestRegistry registry;
  using Folder = int (*)(CString&);
  for (Folder folder : {&M_GetPxaStrFromFile, &M_GetPxaSysDir, &M_GetPxaImagesDir, &M_GetPxaLibDir,
                        &M_GetPxaDataDir}) {
    CString out = L"caller's";
    EXPECT_EQ(folder(out), 0);
    EXPECT_EQ(out, L"caller's");
  }
  registry.set(L"pxadir", L"/srv/pxa");
  CString out;
  EXPECT_EQ(M_GetPxaLibDir(out), 1);  // a failed read left the cache empty
  EXPECT_EQ(out, L"/srv/pxa/lib/");
}

TEST(RegistryFolders, InstallationFolderIsReadOnceButCodeTypeEveryTime) {
  TestRegistry registry;
  registry.set(L"pxadir", L"/first");
  CString out;
  // This first call fixes the installation folder as /first. The later change to /second therefore
  // has no effect, while the new CodeType does.
  M_GetPxaDataDir(out);
  registry.set(L"pxadir", L"/second");
  registry.set(L"CodeType", L"1");
  EXPECT_EQ(M_GetPxaDataDir(out), 1);
  EXPECT_EQ(out, L"/first/data/Code1990/");
  EXPECT_EQ(M_GetLandCodeType(), 1);
  registry.remove(L"CodeType");
  // 0 stands for a missing value, so the removal is noticed at once.
  EXPECT_EQ(M_GetLandCodeType(), 0);
}

TEST(RegistryFolders, SunlightFactorIsCachedAndDefaultsToOnePointTwo) {
  struct Case {
    const wchar_t* stored;
    double factor;
  };
  // Only a positive number is accepted as a factor; zero, negative and non-numeric texts give 1.2,
  // as a missing value does.
  for (const Case& c : std::initializer_list<Case>{
           {nullptr, 1.2}, {L"-1", 1.2}, {L"0", 1.2}, {L"x", 1.2}, {L"1.35", 1.35}}) {
    TestRegistry registry;
    if (c.stored) registry.set(L"sundist", c.stored);
    double f = 0;
    EXPECT_EQ(M_GetSundist(0, f), 1);
    EXPECT_DOUBLE_EQ(f, c.factor) << (c.stored ? c.stored : L"missing");
  }

  TestRegistry registry;
  registry.set(L"sundist", L"2.0");
  double f = 1.5;
  // Code 1 stores the caller's factor, and 0 fetches it. The 1.5 stored here therefore wins over
  // the 2.0 in the registry.
  EXPECT_EQ(M_GetSundist(1, f), 1);
  f = 0;
  M_GetSundist(0, f);
  EXPECT_EQ(f, 1.5);  // not read from the registry
  f = 0;
  // f is 0 at this point, so this stores 0. The next call, with code 7, fetches just as code 0
  // does and finds nothing usable stored.
  M_GetSundist(1, f);
  M_GetSundist(7, f);
  EXPECT_EQ(f, 2.0);  // a stored 0 means: read again
}

TEST(RegistryFolders, ProductKeyValuesAndSubkeys) {
  TestRegistry registry;
  EXPECT_EQ(M_SetPxaReg(L"LastPath", L"/x"), 0);  // the product key does not exist yet
  // The form with a subkey creates the keys it needs, the product key among them. The form without
  // one fails as long as the product key is missing, which is why the same LastPath call works
  // further down.
  EXPECT_EQ(M_SetPxaReg(L"Dialogs\\Land", L"Width", L"12"), 1);
  CString value = L"untouched";
  // Width was written under Dialogs\Land, and a lookup in the product key does not search its
  // subkeys.
  EXPECT_EQ(M_GetPxaReg(L"Width", value), 0);
  EXPECT_EQ(value, L"untouched");
  EXPECT_EQ(M_GetPxaReg(L"Dialogs\\Land", L"Width", value), 1);
  EXPECT_EQ(value, L"12");
  EXPECT_EQ(
      M_GetRegStr(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6\\Dialogs\\Land", L"width", value),
      1);

  EXPECT_EQ(M_SetPxaReg(L"LastPath", L"/x"), 1);  // the key exists now
  EXPECT_EQ(M_GetPxaReg(L"LastPath", value), 1);
  EXPECT_EQ(value, L"/x");

  // 259 characters and the terminating null just fill a buffer of 260. One character more can
  // still be written but no longer read back.
  EXPECT_EQ(M_SetPxaReg(L"Long", CString(L'a', 259)), 1);
  EXPECT_EQ(M_GetPxaReg(L"Long", value), 1);
  EXPECT_EQ(M_SetPxaReg(L"Long", CString(L'a', 260)), 1);
  value = L"untouched";
  EXPECT_EQ(M_GetPxaReg(L"Long", value), 0);  // does not fit the host's buffer
  EXPECT_EQ(value, L"untouched");

  RegistryKey key;
  key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6");
  key.setDword(L"Count", 3);
  EXPECT_EQ(M_GetPxaReg(L"Count", value), 0);  // not a string
}

TEST(FilePath, FilesFoundByTheHostsSearch) {
  TemporaryFile file(L"", L"plandb-hasfile");
  EXPECT_EQ(M_HasFile(file.path()), 1);
  EXPECT_EQ(M_HasFile(file.path() + L".missing"), 0);
}

TEST(FilePath, PartsOfAPath) {
  struct Case {
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* ext;
    const wchar_t* title;
  };
  // The name is what follows the last slash of either kind, and the title is the name up to its
  // last dot. The extension is taken from the last dot of the whole path, so for a.b\c it is b\c
  // although the name has no dot.
  for (const Case& c : std::initializer_list<Case>{
           {L"c:\\x\\plan.v1.dwg", L"plan.v1.dwg", L"dwg", L"plan.v1"},
           {L"a.b\\c", L"c", L"b\\c", L"c"},
           {L"c:\\x\\name", L"name", L"", L"name"},
           {L"plan.dwg", L"plan.dwg", L"dwg", L"plan"},
           {L"data/Code2011/layerParm.dat", L"layerParm.dat", L"dat", L"layerParm"},
           {L"dir/", L"", L"", L""},
           {L"", L"", L"", L""},
       }) {
    EXPECT_EQ(M_GetFileName(c.path), c.name) << c.path;
    EXPECT_EQ(M_GetFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(M_GetFileTitle(c.path), c.title) << c.path;
  }
}

TEST(RegistryFolders, DefaultProfileIsNamedOnlyInAnExistingProfileList) {
  TestRegistry registry;
  // With no profile list the call fails; it does not create the key. That is why the test creates
  // the key itself before trying again.
  EXPECT_EQ(M_SetDefaultProfiles(), 0);
  const CString path = CString(acrxProductKey()) + L"\\Profiles";
  RegistryKey created;
  ASSERT_TRUE(created.create(HKEY_CURRENT_USER, path));
  EXPECT_EQ(M_SetDefaultProfiles(), 1);
  // A second handle reads the name back from the registry, independently of the one that created
  // the key.
  RegistryKey profiles;
  ASSERT_TRUE(profiles.open(HKEY_CURRENT_USER, path));
  CString name;
  ASSERT_TRUE(profiles.queryString(L"", name));
  EXPECT_EQ(name, L"<<未命名配置>>");
}

TEST(RegistryFolders, FolderChosenOrCancelled) {
  TemporaryFolder chosen(L"plandb-dir");
  struct Case {
    CString action;
    int result;
    CString folder;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"folder " + chosen.path(), 1, chosen.path()},
           {L"click cancel", 0, L"untouched"},
       }) {
    // The queued action plays the user's part. It is added before the call, because M_GetDirPath
    // returns only when its dialog has been answered. Cancelling gives 0 and leaves the caller's
    // folder unchanged.
    QueuedActions actions;
    actions.add(c.action);
    SilentOutput output;
    DialogRunner runner(actions, output);
    ScopedDialogRunner scoped(runner);
    CString folder = L"untouched";
    EXPECT_EQ(M_GetDirPath(L"请选择目录名:", folder), c.result) << c.action;
    EXPECT_EQ(folder, c.folder);
  }
}

}  // namespace
