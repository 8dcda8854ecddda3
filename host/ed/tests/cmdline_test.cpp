/*
 * Feeds short scripts to the command loop and checks what the commands were answered, how the loop
 * ended and what was printed. Test commands are registered once for the suite and leave their
 * traces in globals. The fixture's run() pushes a script as input, runs the loop and pops the
 * input, so one test can run several scripts in turn. Expected text is searched for as a substring
 * of the captured output, where prompts and echoed answers must stand in the right order. The last
 * part adds a second command group to see which commands start with a pickfirst set.
 */
#include "host/ed/cmdline.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "host/ed/command_tables.h"
#include "host/ed/input.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/rx/cmdstack.h"
#include "host/rx/lisp.h"
#include "host/rx/print.h"

namespace {

// Holds just the x of the second point. SetUp does not clear it, so a test that reads it must
// complete a TWOPTS of its own.
ads_point gLast = {0, 0, 0};
int gRuns = 0;

// The run is counted before the first prompt, so a cancelled run counts too, while gLast keeps its
// earlier value.
void askTwoPoints() {
  ++gRuns;
  ads_point a, b;
  if (acedGetPoint(nullptr, L"\nFirst: ", a) != RTNORM) return;
  if (acedGetPoint(a, L"\nNext: ", b) != RTNORM) return;
  gLast[0] = b[0];
}

void transparentProbe() { acutPrintf(L"\n[probe]"); }

void throwingCommand() { throw std::runtime_error("out of paper"); }

constexpr PxaCommandRow kTestCommands[] = {
    {L"TWOPTS", &askTwoPoints, ACRX_CMD_MODAL},
    {L"PROBE", &transparentProbe, ACRX_CMD_TRANSPARENT},
    {L"THROWS", &throwingCommand, ACRX_CMD_MODAL},
};

int lispHello() { return acedRetStr(L"hi"); }

class CommandLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { pxaAddHostCommands(kTestCommands); }
  static void TearDownTestSuite() { pxaRemoveHostCommands(kTestCommands); }
  // Tests change variables such as OSMODE and FILEDIA, so they are reset on both sides of a test
  // and no value leaks into the next one.
  void SetUp() override {
    pxaResetSysVars();
    gRuns = 0;
  }
  void TearDown() override { pxaResetSysVars(); }
  PxaLoopResult run(const std::wstring& script) {
    pxaPushInput(ScriptInput::fromText(script, L"test.scr"));
    PxaLoopResult r = pxaRunCommandLoop(true);
    pxaPopInput();
    return r;
  }
  // Lives as long as the fixture object, which gtest makes anew for a test; the output of several
  // run() calls in one test adds up here.
  CapturedOutput out;
};

}  // namespace

// The runs end at x 5, 6 and 7, so a count of 3 with 7 in gLast shows that the plain, "_" and "._"
// spellings each started the command.
TEST_F(CommandLine, CommandNamesTakeThePrefixesAndAnyCase) {
  PxaLoopResult r = run(L"TWOPTS\n0,0\n5,0\n_twopts\n0,0\n6,0\n._TwoPts\n0,0\n7,0\n");
  EXPECT_EQ(r.end, PxaLoopEnd::kInputEnded);
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(gRuns, 3);
  EXPECT_EQ(gLast[0], 7);
  EXPECT_NE(out.text().find(L"\nCommand: TWOPTS\nFirst: 0,0\nNext: 5,0"), std::wstring::npos);
}

// Lines that begin with ">" are skipped, also with a space or "@" after it. The two prompts are
// thus left with 0,0 and 8,0.
TEST_F(CommandLine, CursorMotionIsPassedOverByPromptsAndTheCommandPrompt) {
  PxaLoopResult r = run(L">1,1\nTWOPTS\n>2,2\n> 3,3\n0,0\n>@4,4\n8,0\n");
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(gRuns, 1);
  EXPECT_EQ(gLast[0], 8);
  EXPECT_NE(out.text().find(L"\nCommand: TWOPTS\nFirst: 0,0\nNext: 8,0"), std::wstring::npos);
  EXPECT_EQ(out.text().find(L">"), std::wstring::npos);  // not echoed, prompt not repeated
}

TEST_F(CommandLine, UnknownCommandStopsAScriptWithItsLine) {
  PxaLoopResult r = run(L"; start\nNOSUCH\nTWOPTS\n");
  EXPECT_EQ(r.end, PxaLoopEnd::kError);
  EXPECT_EQ(gRuns, 0);
  EXPECT_NE(out.text().find(L"\nUnknown command \"NOSUCH\"."), std::wstring::npos);
  EXPECT_NE(out.text().find(L"test.scr line 2"), std::wstring::npos);
}

// Input that ends at the command prompt gives kInputEnded; here the second prompt is still open,
// which makes it an error.
TEST_F(CommandLine, InputRunningOutInsideACommandIsAnError) {
  PxaLoopResult r = run(L"TWOPTS\n0,0\n");
  EXPECT_EQ(r.end, PxaLoopEnd::kError);
  EXPECT_NE(out.text().find(L"Input ended inside the command TWOPTS."), std::wstring::npos);
}

// The first run is counted, then cancelled at its first prompt. The second name is read without
// its Escapes and that run ends at 2,2. A count of 2 also shows that the blank line starts no run.
TEST_F(CommandLine, CancelEndsACommandWithoutError) {
  PxaLoopResult r = run(L"TWOPTS\n*cancel*\n\n\x1b\x1bTWOPTS\n1,1\n2,2\n");
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(gRuns, 2);
  EXPECT_EQ(gLast[0], 2);
}

TEST_F(CommandLine, TransparentCommandsRunInsideAPrompt) {
  // PROBE runs inside the first prompt, which is then shown again and takes 0,0. OSMODE runs
  // inside the second, takes the 0 as its value, and 3,0 is left to answer the point.
  PxaLoopResult r = run(L"TWOPTS\n'PROBE\n0,0\n'osmode\n0\n3,0\n");
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(gLast[0], 3);
  EXPECT_NE(out.text().find(L"\n[probe]\nFirst: 0,0"), std::wstring::npos);
  EXPECT_EQ(pxaFormatSysVar(L"OSMODE"), L"0");
}

TEST_F(CommandLine, SystemVariablesByName) {
  // A variable's name typed as a command asks for a new value, but a read-only one is just shown
  // and takes no answer line. The quotes typed around HZ delimit the text and are not stored.
  PxaLoopResult r = run(L"OSMODE\n0\nfiledia\n0\nTEXTSTYLE\n\"HZ\"\nDWGNAME\n");
  EXPECT_EQ(r.errors, 0);
  EXPECT_NE(out.text().find(L"\nEnter new value for OSMODE <4133>: 0"), std::wstring::npos);
  EXPECT_EQ(pxaFormatSysVar(L"FILEDIA"), L"0");
  EXPECT_EQ(pxaFormatSysVar(L"TEXTSTYLE"), L"\"HZ\"");
  EXPECT_NE(out.text().find(L"DWGNAME = \"Drawing1.dwg\" (read only)"), std::wstring::npos);
  EXPECT_EQ(run(L"BLIPMODE\n7\n").end, PxaLoopEnd::kError);
}

TEST_F(CommandLine, LispCallsAndLispCommands) {
  // Code 0 is reached as a Lisp call and code 1, through the "c:" prefix, as the command HELLO;
  // both run the same function.
  ASSERT_EQ(acedDefun(L"hello", 0), RTNORM);
  ASSERT_EQ(acedRegFunc(&lispHello, 0), RTNORM);
  ASSERT_EQ(acedDefun(L"c:hello", 1), RTNORM);
  ASSERT_EQ(acedRegFunc(&lispHello, 1), RTNORM);
  PxaLoopResult r = run(L"(hello)\nHELLO\n");
  EXPECT_EQ(r.errors, 0);
  EXPECT_NE(out.text().find(L"(hello)\n\"hi\""), std::wstring::npos);
  EXPECT_EQ(run(L"(nothere 1)\n").end, PxaLoopEnd::kError);
  EXPECT_NE(out.text().find(L"; error: no function definition: NOTHERE"), std::wstring::npos);
  EXPECT_EQ(run(L"(hello\n").end, PxaLoopEnd::kError);
  // These definitions are not part of the fixture's command table, so the test has to take them
  // back itself.
  acedUndef(L"hello", 0);
  acedUndef(L"c:hello", 1);
  acedRegFunc(nullptr, 0);
  acedRegFunc(nullptr, 1);
}

TEST_F(CommandLine, DamagedScriptIsAnErrorNotACrash) {
  pxaPushInput(ScriptInput::fromText(std::wstring(5000, L'x'), L"long.scr"));
  PxaLoopResult r = pxaRunCommandLoop(true);
  pxaPopInput();
  EXPECT_EQ(r.end, PxaLoopEnd::kError);
  EXPECT_NE(out.text().find(L"longer than 4096"), std::wstring::npos);
}

TEST_F(CommandLine, PostedTextRunsBeforeTheInputGoesOnAndAnswersItsPrompts) {
  // The posted run uses up 1,0 and 9,0, then the script's run gets 0,0 and 4,0. Answers crossing
  // between the two would change the final x of 4.
  pxaPostCommandText(L"\x1b\x1bTWOPTS\n1,0\n9,0\n");
  PxaLoopResult r = run(L"TWOPTS\n0,0\n4,0\n");
  EXPECT_EQ(r.errors, 0);
  EXPECT_EQ(gRuns, 2);
  EXPECT_EQ(gLast[0], 4);  // the script's command ran last
  EXPECT_NE(out.text().find(L"Next: 9,0"), std::wstring::npos);
  EXPECT_NE(out.text().find(L"Command: TWOPTS"), std::wstring::npos);
  EXPECT_EQ(out.text().find(L'\x1b'), std::wstring::npos);  // the Escapes are not echoed
}

TEST_F(CommandLine, ACommandThatThrowsFailsWithoutEndingTheHost) {
  PxaLoopResult r = run(L"THROWS\n");
  EXPECT_EQ(r.end, PxaLoopEnd::kError);
  EXPECT_NE(out.text().find(L"The command THROWS failed: out of paper"), std::wstring::npos);
}

namespace {

bool gHadPickfirst = false;
// The set's name is read out of the buffer, so the set is freed before the buffer that holds it.
void notePickfirst() {
  resbuf* set = nullptr;
  acedSSGetFirst(nullptr, &set);
  gHadPickfirst = set != nullptr;
  if (set) acedSSFree(set->resval.rlname);
  acutRelRb(set);
}

// Both rows share one function and differ just in the flag, so a different result can come from
// the flag alone.
constexpr PxaCommandRow kPickfirstCommands[] = {
    {L"TAKESFIRST", &notePickfirst, ACRX_CMD_MODAL | ACRX_CMD_USEPICKSET},
    {L"ASKSITSOWN", &notePickfirst, ACRX_CMD_MODAL},
};

}  // namespace

TEST_F(CommandLine, AModuleCommandWithoutThePickfirstFlagStartsWithoutThePickfirstSet) {
  ASSERT_TRUE(pxaAddCommandGroup(L"PICKFIRST_TEST", kPickfirstCommands));
  struct Case {
    const wchar_t* command;
    bool kept;
  };
  for (const Case& c : {Case{L"TAKESFIRST\n", true}, Case{L"ASKSITSOWN\n", false}}) {
    SelectionSetGuard set;
    ASSERT_EQ(pxaMakeSelectionSet({PxaSelectedEntity{}}, set.name()), RTNORM);
    acedSSSetFirst(set.name(), nullptr);
    // Starts at the opposite of the expected value, so a command that did not run fails the check
    // below.
    gHadPickfirst = !c.kept;
    EXPECT_EQ(run(c.command).end, PxaLoopEnd::kInputEnded);
    EXPECT_EQ(gHadPickfirst, c.kept);
  }
  acedSSSetFirst(nullptr, nullptr);
  pxaRemoveCommandGroup(L"PICKFIRST_TEST");
}
