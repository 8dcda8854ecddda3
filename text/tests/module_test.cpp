// The module as the host sees it: its table, its commands and LISP functions coming and going
// with it, its windows closed before it goes.
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/base/memory_status.h"
#include "host/commands/tests/support/command_table_checks.h"
#include "host/commands/tests/support/readme_table_checks.h"
#include "host/db/line.h"
#include "host/ed/cmdline.h"
#include "host/ed/entity_lists.h"
#include "host/ed/input.h"
#include "host/rx/lisp.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/commands.h"
#include "text/landscape/green_regions/green_region_window.h"
#include "text/landscape/green_regions/green_regions_memory.h"
#include "text/lisp_functions.h"
#include "text/module_load.h"
#include "text/tools/calculator/calculator_memory.h"
#include "text/tools/calculator/calculator_windows.h"
#include "text/tools/openers/memory_report.h"

namespace {

TEST(TextCommandTable, NamesAreUniqueHandlersSetAndEveryCommandIsRun) {
  const PxaCommandTable tables[] = {{text::kCommandGroup, text::commandTable()}};
  commandchecks::expectSoundTables(tables, {"text"});
}

TEST(TextCommandTable, TheReadmeHasARowForEveryCommandWithItsHelpAndHandlerFile) {
  readmechecks::expectReadmeTable("text", text::commandTable());
}

// The full table is checked row by row for unique names, flags and handlers, and a few rows are
// pinned to their numbers so that an insertion or removal between them shows up. The registered
// table must then be the full one filtered by handler, in the same order.
TEST(TextCommandTable, TheWholeTableHoldsEveryNameInItsPlaceWithItsFlag) {
  const std::span<const PxaCommandRow> all = text::fullCommandTable();
  ASSERT_EQ(all.size(), 140u);
  struct Case {
    size_t number;  // from 1, as the table counts
    const wchar_t* name;
  };
  // Numbers count from 1 and the span from 0, so number 17 is read at index 16.
  for (const Case& c : std::initializer_list<Case>{{1, L"setparm"},
                                                   {17, L"editxt"},
                                                   {32, L"chgtomtxt"},
                                                   {91, L"ListMem"},
                                                   {104, L"MemView"},
                                                   {123, L"mkGreenReg"},
                                                   {140, L"DelShape"}})
    EXPECT_STREQ(all[c.number - 1].name, c.name) << c.number;
  // These names must be spelled exactly as in the table, since the lookup below is case sensitive;
  // every other row is expected to have flags 0.
  const std::set<std::wstring> pickfirst = {L"htchbool", L"imgBool", L"ttfpline", L"make3d",
                                            L"mklayout", L"drwback", L"drwfront", L"HgtPoint"};
  std::set<std::wstring> names;
  for (const PxaCommandRow& row : all) {
    // Command names are compared in upper case, so two rows that differ only in case fail here:
    // insert reports false for the second.
    EXPECT_TRUE(names.insert(rxUpper(row.name)).second) << wideToUtf8(row.name);
    EXPECT_EQ(row.flags, pickfirst.count(row.name) ? ACRX_CMD_USEPICKSET : 0)
        << wideToUtf8(row.name);
    EXPECT_NE(row.handler, nullptr) << wideToUtf8(row.name);
  }
  std::vector<std::wstring> withHandlers, registered;
  for (const PxaCommandRow& row : all)
    if (row.handler) withHandlers.push_back(row.name);
  for (const PxaCommandRow& row : text::commandTable()) registered.push_back(row.name);
  EXPECT_EQ(registered, withHandlers);
}

// Every registered row is in the group while the module is loaded, none once it is unloaded;
// the waiting rows are never known.
void expectGroup(bool loaded) {
  for (const PxaCommandRow& row : text::fullCommandTable()) {
    const AcEdCommand* command = acedRegCmds->lookupCmd(row.name);
    if (!loaded || !row.handler) {
      EXPECT_EQ(command, nullptr) << wideToUtf8(row.name);
      continue;
    }
    // A fatal check, because the lines below dereference the command. It leaves this helper only;
    // the calling test goes on.
    ASSERT_NE(command, nullptr) << wideToUtf8(row.name);
    EXPECT_STREQ(command->groupName(), L"TEXT_CMD");
    EXPECT_STREQ(command->globalName(), row.name);
    EXPECT_STREQ(command->localName(), row.name);
    EXPECT_EQ(command->commandFlags(), row.flags);
  }
  EXPECT_EQ(acedRegCmds->hasGroup(text::kCommandGroup), loaded);
}

// The second round shows that an unload leaves nothing behind that would stop the next load.
// Commands and LISP functions are checked after each step, as they are registered separately.
TEST(TextModule, LoadsUnloadsAndLoadsAgainWithItsLispFunctions) {
  for (int round = 0; round < 2; ++round) {
    acrxSetDrawingOpen(true);
    ASSERT_TRUE(acrxLoadModule(L"text", false)) << wideToUtf8(acrxLastLoadError());
    expectGroup(true);
    for (const text::LispRow& row : text::lispTable())
      EXPECT_TRUE(acedLispFunctionIsDefined(row.name)) << wideToUtf8(row.name);
    ASSERT_TRUE(acrxUnloadModule(L"text"));
    expectGroup(false);
    for (const text::LispRow& row : text::lispTable())
      EXPECT_FALSE(acedLispFunctionIsDefined(row.name)) << wideToUtf8(row.name);
  }
  CapturedOutput out;
  // After the last unload the command line must refuse a name that it knew while the module was
  // loaded.
  EXPECT_FALSE(pxaRunCommandLine(L"ListMem"));
}

// Kept at namespace scope because the hook that counts captures nothing.
int gWindowTextCalls = 0;

// Registration is driven directly through hooks, without loading the module. A version check that
// answers 0 must keep every command out, while the window text is still set once.
TEST(TextModule, WithTheVersionGateFailingNoCommandIsKnownButTheWindowIsDressed) {
  gWindowTextCalls = 0;
  text::LoadHooks hooks;
  hooks.checkVersion = [](double module, double enabler) {
    EXPECT_EQ(module, 6.0);
    EXPECT_EQ(enabler, 6.0);
    return 0;
  };
  hooks.setWindowText = [] { ++gWindowTextCalls; };
  text::RegisterTextCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 1);
  for (const PxaCommandRow& row : text::fullCommandTable()) {
    CapturedOutput out;
    EXPECT_FALSE(pxaRunCommandLine(row.name));
    // The refusal must come from the command line not knowing the name, not from a handler that
    // ran and failed.
    EXPECT_NE(out.text().find(L"Unknown command"), std::wstring::npos) << wideToUtf8(row.name);
  }
  // The empty list means that no window closer runs here; only the registration is taken back.
  text::UnloadTextCommands({});

  // The same hooks object is used again with a passing check, so the window text count rises from
  // 1 to 2 and the group must now appear.
  hooks.checkVersion = [](double, double) { return 1; };
  text::RegisterTextCommands(hooks);
  EXPECT_EQ(gWindowTextCalls, 2);
  expectGroup(true);
  text::UnloadTextCommands({});
  expectGroup(false);
}

std::vector<std::wstring> gClosed;

// Each number makes a separate function, so that every closer entry can point to its own. The
// closer looks up ListMem at the moment it is called, which tells whether the command group is
// still registered then.
template <int N>
int closeStandIn() {
  gClosed.push_back(std::to_wstring(N) +
                    (acedRegCmds->lookupCmd(L"ListMem") ? L" with the group" : L" without"));
  return 1;
}

TEST(TextModule, UnloadClosesTheThreeWindowsInOrderBeforeTheGroupGoes) {
  std::vector<std::wstring> order;
  for (const text::WindowCloser& closer : text::windowClosers()) order.push_back(closer.window);
  EXPECT_EQ(order, (std::vector<std::wstring>{L"CMyCalc", L"CMemView", L"CMkGreenReg"}));
  const text::WindowCloser closers[] = {{L"CMyCalc", &closeStandIn<1>},
                                        {L"CMemView", &closeStandIn<2>},
                                        {L"CMkGreenReg", &closeStandIn<3>}};
  gClosed.clear();
  text::RegisterTextCommands();
  text::UnloadTextCommands(closers);
  EXPECT_EQ(gClosed, (std::vector<std::wstring>{L"1 with the group", L"2 with the group",
                                                L"3 with the group"}));
}

TEST(TextModule, UnloadWithTheWindowsOpenClosesAllThreeAndALoadOpensAFreshCalculator) {
  ASSERT_TRUE(acrxLoadModule(L"text", false)) << wideToUtf8(acrxLastLoadError());
  // The calculator's command comes twice, so it must also succeed while its window is already
  // open.
  for (const wchar_t* command : {L"funcalc", L"MemView", L"mkGreenReg", L"funcalc"})
    ASSERT_TRUE(pxaRunCommandLine(command)) << wideToUtf8(command);
  // The module's windows as its own copy of the objects sees them: through the host frame.
  ASSERT_TRUE(acrxUnloadModule(L"text"));
  ASSERT_TRUE(acrxLoadModule(L"text", false));
  EXPECT_TRUE(pxaRunCommandLine(L"funcalc"));
  ASSERT_TRUE(acrxUnloadModule(L"text"));

  // The same through the objects linked here: one window of each, all three gone at unload.
  text::RegisterTextCommands();
  // Opened twice on purpose: the second call meets a window that already exists.
  text::OpenMyCalc();
  text::OpenMyCalc();
  text::OpenMemView();
  text::OpenMkGreenReg();
  EXPECT_NE(text::calculatorMemory().calculator.window(), nullptr);
  EXPECT_NE(text::calculatorMemory().memoryMonitor.window(), nullptr);
  EXPECT_NE(text::greenRegionsMemory().window.window(), nullptr);
  // Called without a list, unlike the tests above, so the module's own closers are the ones that
  // must empty the three window holders.
  text::UnloadTextCommands();
  EXPECT_EQ(text::calculatorMemory().calculator.window(), nullptr);
  EXPECT_EQ(text::calculatorMemory().memoryMonitor.window(), nullptr);
  EXPECT_EQ(text::greenRegionsMemory().window.window(), nullptr);
}

// Stand-ins for the host's LISP table: which names were defined, and which one it refuses.
std::vector<std::wstring> gDefined;
std::wstring gRefused;
int gCode = 0;

// Definitions are noted as the name followed by its code, such as "c:kkk1", and removals as a
// minus sign and the name. One list therefore shows which calls were made, in what order and with
// which codes.
text::LispHooks standInHooks() {
  text::LispHooks hooks;
  hooks.defun = [](const wchar_t* name, int code) -> int {
    if (name == gRefused) return RTERROR;
    gDefined.push_back(name + std::to_wstring(code));
    return RTNORM;
  };
  hooks.undef = [](const wchar_t* name, int) -> int {
    gDefined.push_back(std::wstring(L"-") + name);
    return RTERROR;  // ignored
  };
  hooks.funCode = [] { return gCode; };
  return hooks;
}

// Definition stops at the first refusal: with c:kkk refused, c:lll has already been noted as
// "c:lll0", c:kkk answers RTERROR, and c:wwww is never asked for, or it would be in the list.
// Earlier definitions are not taken back.
TEST(TextLisp, ARefusedDefinitionLeavesTheLaterRowsUndefined) {
  struct Case {
    const wchar_t* refused;
    int answer;
    std::vector<std::wstring> defined;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"", RTNORM, {L"c:lll0", L"c:kkk1", L"c:wwww2"}},
           {L"c:kkk", RTERROR, {L"c:lll0"}},
           {L"c:lll", RTERROR, {}},
       }) {
    gDefined.clear();
    gRefused = c.refused;
    EXPECT_EQ(text::DefineLispFunctions(0, standInHooks()), c.answer) << wideToUtf8(c.refused);
    EXPECT_EQ(gDefined, c.defined) << wideToUtf8(c.refused);
  }
  gDefined.clear();
  EXPECT_EQ(text::DefineLispFunctions(1, standInHooks()), RTNORM);
  EXPECT_EQ(gDefined, (std::vector<std::wstring>{L"-c:lll", L"-c:kkk", L"-c:wwww"}));
}

// The table has codes 0 to 2, so -1 and 3 are the nearest values outside it on either side.
TEST(TextLisp, ACodeOutsideTheTableCallsNothing) {
  for (int code : {-1, 3}) {
    gCode = code;
    ScriptedAnswers none{};
    EXPECT_EQ(text::InvokeLispFunction(standInHooks()), RTERROR) << code;
  }
  // A valid code reaches its function, and the failure then shows as RSERR. This tells it apart
  // from the RTERROR of a code that was never dispatched.
  gCode = 0;
  ScriptedAnswers nothing{L""};  // Enter at the pick: the function fails
  EXPECT_EQ(text::InvokeLispFunction(standInHooks()), RSERR);
}

// Draws three horizontal lines at y = 0, 10 and 20, each with extended data of two applications.
// The integer 7 + i differs from line to line, so a returned list tells which line it came from.
// The module is loaded for each test and unloaded after it.
class TextLispLists : public ::testing::Test {
 protected:
  TestDrawing drawing;
  AcDbObjectId lines[3];

  void SetUp() override {
    // Application names must be registered in the drawing before extended data can refer to them,
    // so this comes before the lines are made.
    acdbRegApp(L"PXA_A");
    acdbRegApp(L"PXA_B");
    for (int i = 0; i < 3; ++i) {
      auto* line = new AcDbLine(AcGePoint3d(0, 10.0 * i, 0), AcGePoint3d(100, 10.0 * i, 0));
      ResbufChain xdata(acutBuildList(1001, L"PXA_A", 1000, L"a", 1001, L"PXA_B", 1070, 7 + i, 0));
      line->setXData(xdata.get());
      ASSERT_TRUE(M_Append(line, lines[i]));
      // Closed once appended, so that the LISP functions can open the line; the tests reach it by
      // picking a point on it.
      line->close();
    }
    acrxSetDrawingOpen(true);
    ASSERT_TRUE(acrxLoadModule(L"text", false)) << wideToUtf8(acrxLastLoadError());
  }
  void TearDown() override { acrxUnloadModule(L"text"); }

  // The list the function returned, as its groups: "1001 PXA_A", "1070 8", ...
  std::vector<std::wstring> call(const wchar_t* function) {
    resbuf* result = nullptr;
    EXPECT_EQ(acedCallLispFunction(function, nullptr, &result), RTNORM) << wideToUtf8(function);
    // Holds the returned chain while its values are copied into strings, so the groups don't
    // depend on the chain after the return.
    ResbufChain kept(result);
    std::vector<std::wstring> groups;
    for (const resbuf* rb = result; rb; rb = rb->rbnext) {
      // Only the group types that SetUp writes are turned into text; a group of another type would
      // be left out of the result, not reported.
      if (rb->restype == 1001 || rb->restype == 1000)
        groups.push_back(std::to_wstring(rb->restype) + L" " + rb->resval.rstring);
      else if (rb->restype == 1070)
        groups.push_back(L"1070 " + std::to_wstring(rb->resval.rint));
    }
    return groups;
  }
};

// Picking at 50,10 hits the line at y = 10, which is i = 1, so its integer is 7 + 1 = 8. Both
// single-pick functions must give that same list.
TEST_F(TextLispLists, LllAndWwwwListThePickedEntityAndKkkTheFirstOfASelection) {
  std::vector<std::wstring> picked[2];
  {
    // Each script lives in its own block, so it is gone before the next one supplies its answers.
    ScriptedAnswers answers{L"50,10"};
    picked[0] = call(L"c:lll");
  }
  {
    ScriptedAnswers answers{L"50,10"};
    picked[1] = call(L"c:wwww");
  }
  const std::vector<std::wstring> second = {L"1001 PXA_A", L"1000 a", L"1001 PXA_B", L"1070 8"};
  EXPECT_EQ(picked[0], second);
  EXPECT_EQ(picked[1], second);

  // Three picks and an empty answer that ends the selection. The line at y = 0 is picked first, so
  // the list must carry 7 and nothing from the other two lines.
  ScriptedAnswers answers{L"50,0", L"50,10", L"50,20", L""};
  EXPECT_EQ(call(L"c:kkk"),
            (std::vector<std::wstring>{L"1001 PXA_A", L"1000 a", L"1001 PXA_B", L"1070 7"}));
}

// The values are chosen for their width: 42 is 2A, the total of physical memory needs more than 32
// bits, and 1 shifted by 47 is 8 followed by eleven zeros. A report that cut values to 32 bits
// would fail on the last two, and one with lower-case digits on several lines.
TEST(TextMemoryReport, SevenLinesInUpperCaseHexadecimalWithValuesWhole) {
  MEMORYSTATUS status;
  status.dwMemoryLoad = 42;
  status.dwTotalPhys = 0x1ABCDEF012ull;
  status.dwAvailPhys = 0xff;
  status.dwTotalPageFile = 1;
  status.dwAvailPageFile = 0;
  status.dwTotalVirtual = SIZE_T(1) << 47;
  status.dwAvailVirtual = 0xA;
  const std::vector<CString> lines = text::memoryReport(status);
  std::vector<std::wstring> texts;
  for (const CString& line : lines) texts.push_back(line.GetString());
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"\nMemoryLoad:2A", L"\nTotalPhys:1ABCDEF012",
                                              L"\nAvailPhys:FF", L"\nTotalPageFile:1",
                                              L"\nAvailPageFile:0", L"\nTotalVirtual:800000000000",
                                              L"\nAvailVirtual:A"}));
}

}  // namespace
