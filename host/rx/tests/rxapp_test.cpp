/*
 * Loads real test modules through acrxLoadModule and follows what they leave in the shared
 * registries: commands, LISP functions, the list of loaded modules and the text they print.
 * Loading sends a module kInitAppMsg, opening a drawing lets it define its LISP functions, and
 * unloading has to undo both. The rxtestapp module is the well-behaved case, rxtestlocked and
 * rxtestnoentry the awkward ones. The modules must have been built into lib under PXA_BINARY_DIR
 * before the tests run.
 */
#include "host/rx/rxapp.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/rx/cmdstack.h"
#include "host/rx/lisp.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "host/rx/rxdict.h"

namespace {

// The search goes on one character after each match, so overlapping matches count: "aa" occurs
// twice in "aaa".
int countOf(const std::wstring& text, const std::wstring& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Compares the whole name with regard to case, so callers give the file name with its .so.
bool isListed(const std::wstring& name) {
  auto apps = acrxLoadedApps();
  return std::find(apps.begin(), apps.end(), name) != apps.end();
}

// The empty wide literal in front joins with the narrow macro and makes the whole path wide.
const std::wstring kModulePath = std::wstring(L"" PXA_BINARY_DIR) + L"/lib/rxtestapp.so";

class AppLoading : public ::testing::Test {
 protected:
  // Loaded modules and the open drawing are process-wide state; left in place, they would change
  // what the next test sees.
  void TearDown() override {
    acrxUnloadAll();
    acrxSetDrawingOpen(false);
  }
};

}  // namespace

TEST_F(AppLoading, LoadedModuleRunsItsCommandsAndUnloadingRemovesThem) {
  CapturedOutput out;
  // A bare name is enough to load the module, but it is listed under its file name, rxtestapp.so.
  ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false)) << acrxLastLoadError();
  EXPECT_TRUE(isListed(L"rxtestapp.so"));
  AcEdCommand* cmd = acedRegCmds->lookupCmd(L"TESTHELLO");
  ASSERT_NE(cmd, nullptr);
  EXPECT_STREQ(cmd->groupName(), L"RXTEST_CMD");
  // Runs TestHello inside the module, whose acutPrintf must reach the capture made on this side.
  cmd->functionAddr()();
  EXPECT_EQ(countOf(out.text(), L"\nHello from rxtestapp"), 1);

  // The module removes its own group when told to unload, so cmd must not be used after this.
  ASSERT_TRUE(acrxUnloadModule(L"rxtestapp.so"));
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestHello"), nullptr);
  EXPECT_FALSE(acedRegCmds->hasGroup(L"RXTEST_CMD"));
  EXPECT_FALSE(isListed(L"rxtestapp.so"));
  EXPECT_FALSE(acrxUnloadModule(L"rxtestapp.so"));
}

// A watch hears of each module that comes or goes, with its commands in place or gone by then;
// a load that fails or finds the module loaded already, and a watch that has ended, hear nothing.
TEST_F(AppLoading, AWatchHearsEachModuleThatLoadsOrUnloads) {
  std::vector<bool> told;  // whether TESTHELLO ran at each call
  {
    PxaModulesWatch watch([&told] { told.push_back(acedRegCmds->lookupCmd(L"TESTHELLO")); });
    // The first load calls the watch with the command in place, giving true. The second load and
    // the missing module add nothing, and the unload gives false.
    ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false));
    ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false));
    EXPECT_FALSE(acrxLoadModule(L"no_such_module", false));
    ASSERT_TRUE(acrxUnloadModule(L"rxtestapp"));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
  }
  // The watch ended with its scope, so this load leaves the two earlier entries as they were.
  ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false));
  EXPECT_EQ(told.size(), 2u);
}

// What holds a module's objects hears of the unload while the module is still all there.
TEST_F(AppLoading, AWatchHearsOfAnUnloadBeforeTheModuleIsToldToUnload) {
  std::vector<std::wstring> heard;
  // The first callback runs after a change is complete, the second before an unload begins.
  PxaModulesWatch watch(
      [&heard] { heard.push_back(L"changed"); },
      [&heard] {
        // The module takes its command away when it gets the unload message, so finding it shows
        // that the message has not been sent yet.
        heard.push_back(acedRegCmds->lookupCmd(L"TESTHELLO") ? L"unloading" : L"too late");
      });
  ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false));
  ASSERT_TRUE(acrxUnloadModule(L"rxtestapp"));
  EXPECT_EQ(heard, (std::vector<std::wstring>{L"changed", L"unloading", L"changed"}));
}

TEST_F(AppLoading, LoadingTheSameFileTwiceRegistersOnce) {
  CapturedOutput out;
  ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false));
  // Bare name, full path and Windows name all lead to one file, so only the first call may send
  // the init message.
  ASSERT_TRUE(acrxLoadModule(kModulePath.c_str(), false));
  ASSERT_TRUE(acrxLoadModule(L"RXTESTAPP.arx", false));  // a Windows name finds the .so
  EXPECT_EQ(countOf(out.text(), L"rxtestapp: init"), 1);
  auto apps = acrxLoadedApps();
  EXPECT_EQ(std::count(apps.begin(), apps.end(), L"rxtestapp.so"), 1);
  int commands = 0;
  std::unique_ptr<AcEdCommandIterator> it(acedRegCmds->iterator());
  for (; !it->done(); it->next())
    if (std::wstring(it->commandGroup()) == L"RXTEST_CMD") ++commands;
  EXPECT_EQ(commands, 2);  // TestHello and TestDialog, once each
  EXPECT_TRUE(acrxIsAppMDIAware(L"rxtestapp"));
}

TEST_F(AppLoading, LispFunctionsAreDefinedPerDrawingAndCalledWithArguments) {
  ASSERT_TRUE(acrxLoadModule(L"rxtestapp", false));
  // The module defines its functions on kLoadDwgMsg, not at init.
  EXPECT_FALSE(acedLispFunctionIsDefined(L"testadd"));  // no drawing open yet
  acrxSetDrawingOpen(true);
  ASSERT_TRUE(acedLispFunctionIsDefined(L"TESTADD"));

  std::wstring name, error;
  resbuf* args = nullptr;
  ASSERT_EQ(acedParseLispCall(L"(testadd 1 2.5)", name, &args, error), RTNORM) << error;
  ResbufChain argChain(args);
  resbuf* result = nullptr;
  // The call reaches the module as kInvkSubrMsg with code 0, the row of testadd, and 1 + 2.5 comes
  // back as the real 3.5.
  ASSERT_EQ(acedCallLispFunction(name.c_str(), args, &result), RTNORM);
  ResbufChain resultChain(result);
  EXPECT_EQ(acedFormatLispValue(result), L"3.5");

  // TestAdd takes numbers only; its RTERROR becomes RSERR in the module and RTERROR again here.
  ResbufChain bad(acutBuildList(RTSTR, L"x", 0));
  EXPECT_EQ(acedCallLispFunction(L"testadd", bad.get(), &result), RTERROR);
  EXPECT_EQ(acedCallLispFunction(L"nosuchfunction", nullptr, &result), RTERROR);

  acrxSetDrawingOpen(false);
  EXPECT_FALSE(acedLispFunctionIsDefined(L"testadd"));
  // The drawing is opened again so that the unload happens while the functions are defined.
  acrxSetDrawingOpen(true);
  ASSERT_TRUE(acrxUnloadModule(L"rxtestapp"));
  EXPECT_FALSE(acedLispFunctionIsDefined(L"testadd"));  // left behind, removed on unload
}

TEST_F(AppLoading, BadModulesFailCleanly) {
  CapturedOutput out;
  EXPECT_FALSE(acrxLoadModule(L"no_such_module", true));
  EXPECT_NE(acrxLastLoadError().find(L"file not found"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"\nCannot load no_such_module: file not found."), std::wstring::npos);

  // This library opens without trouble and fails only when its acrxEntryPoint is looked up.
  EXPECT_FALSE(acrxLoadModule(L"rxtestnoentry", false));
  EXPECT_NE(acrxLastLoadError().find(L"no entry point"), std::wstring::npos);

  std::string junk = std::string(PXA_BINARY_DIR) + "/rxapp_test_junk.so";
  FILE* f = std::fopen(junk.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  // The file starts like an ELF library and then breaks off into text. The literal is split
  // because \x7fE would be read as one longer hex escape.
  std::fputs(
      "\x7f"
      "ELF but not really a library\xff\xfe",
      f);
  std::fclose(f);
  std::wstring junkName(junk.begin(), junk.end());
  EXPECT_FALSE(acrxLoadModule(junkName.c_str(), false));
  EXPECT_NE(acrxLastLoadError().find(L"Cannot load"), std::wstring::npos);
  std::remove(junk.c_str());

  EXPECT_FALSE(acrxLoadModule(L"", false));
  EXPECT_FALSE(acrxLoadModule(nullptr, false));
  // None of the failed loads may leave an entry behind.
  EXPECT_TRUE(acrxLoadedApps().empty());
}

TEST_F(AppLoading, HostModuleNamesLoadAsRecordedNoOps) {
  EXPECT_TRUE(acrxLoadModule(L"acismui.arx", false));
  // The second spelling counts as the same module, so the list keeps one entry, spelled as first
  // given.
  EXPECT_TRUE(acrxLoadModule(L"ACISMUI.ARX", false));
  EXPECT_EQ(acrxLoadedApps(), std::vector<std::wstring>{L"acismui.arx"});
  EXPECT_TRUE(acrxUnloadModule(L"acismui.arx"));
  EXPECT_TRUE(acrxLoadedApps().empty());
}

TEST_F(AppLoading, LockedModuleStaysAndItsLeftoversGoWhenTheHostEnds) {
  ASSERT_TRUE(acrxLoadModule(L"rxtestlocked", false));
  // rxtestlocked never calls acrxUnlockApplication, so it keeps the lock that every module starts
  // with.
  EXPECT_TRUE(acrxApplicationIsLocked(L"rxtestlocked"));
  EXPECT_FALSE(acrxUnloadModule(L"rxtestlocked"));
  EXPECT_NE(acrxLastLoadError().find(L"locked"), std::wstring::npos);
  EXPECT_NE(acedRegCmds->lookupCmd(L"TestLocked"), nullptr);
  // Unlike acrxUnloadModule, this goes ahead in spite of the lock and clears the commands the
  // module registered.
  acrxUnloadAll();
  EXPECT_EQ(acedRegCmds->lookupCmd(L"TestLocked"), nullptr);  // it never removed its group
  EXPECT_TRUE(acrxLoadedApps().empty());
}

TEST(DynamicLinker, IsInTheSystemRegistry) {
  // The registry hands out plain AcRxObject pointers; the cast gives null if the entry were of
  // another class.
  auto* linker = AcRxDynamicLinker::cast(acrxSystemRegistry()->at(L"DynamicLinker"));
  ASSERT_NE(linker, nullptr);
  EXPECT_FALSE(linker->unlockApplication(nullptr));
  auto* stackClass = acrxFindClass(L"AcEdCommandStack");
  ASSERT_NE(stackClass, nullptr);
  EXPECT_TRUE(acrxSystemRegistry()->at(L"ACAD_REGISTERED_COMMANDS")->isKindOf(stackClass));
}
