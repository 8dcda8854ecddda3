// HELP and ?, the aliases of acad.pgp, "-NAME" and the names suggested for an unknown command.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/ed/aliases.h"
#include "host/ed/cmdline.h"
#include "host/ed/command_tables.h"
#include "host/ed/completion.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/shell_open.h"

namespace {

// Types commands through pxaRunCommandLine, with ScriptedAnswers standing in for the user and
// CapturedOutput holding what is printed, then checks the text or the state left behind. Modules
// are played by adding kModuleRows as the group PARCEL_CMD, whose handler does nothing because
// HELP describes a command without running it. The group is shared by the whole process, so a test
// that adds it also removes it before it ends. Answers are mostly kept in a block of their own, so
// that one run's script is gone before the next begins.
void moduleHandler() {}

// The prompts MakeParcel asks, as its handler would take them.
constexpr const wchar_t* kMakeParcelPrompts[] = {L"\n选择边界:",
                                                 L"选择用地代号[旧转新(0)/不变(1)]"};

// A module's group as a test adds it: two rows with help texts and one without.
constexpr PxaCommandRow kModuleRows[] = {
    {L"MakeParcel", &moduleHandler, ACRX_CMD_MODAL, L"Draws a parcel.", kMakeParcelPrompts},
    {L"lp", &moduleHandler, ACRX_CMD_MODAL, L"Lists parcels."},
    {L"Bare", &moduleHandler, ACRX_CMD_MODAL},
};

// Counts what stands in model space; tests compare the count before and after a command, so
// earlier drawing does not matter.
std::size_t entitiesDrawn() {
  Opened<AcDbBlockTableRecord> space(pxaCurrentDrawing()->modelSpaceId(), AcDb::kForRead);
  return space->entityIds().size();
}

}  // namespace

TEST(Help, ListsTheGroupsAndTellsWhatACommandAsks) {
  CapturedOutput out;
  {
    // The empty answer is Enter, which HELP takes as its default ? and lists the commands.
    ScriptedAnswers answers{L""};
    EXPECT_TRUE(pxaRunCommandLine(L"HELP"));
  }
  EXPECT_NE(out.text().find(L"  drawing: LINE PLINE ARC CIRCLE"), std::wstring::npos) << out.text();
  EXPECT_NE(out.text().find(L"  utility: UNDO U REDO OOPS HELP ?"), std::wstring::npos);
  {
    // A small l passes through every step of the lookup: it is put in capitals, found as an alias
    // and replaced by LINE, whose help follows on the next line.
    ScriptedAnswers answers{L"l"};
    EXPECT_TRUE(pxaRunCommandLine(L"?"));
  }
  EXPECT_NE(out.text().find(L"L is an alias of LINE (acad.pgp).\nLINE: Draws lines: "),
            std::wstring::npos)
      << out.text();
}

TEST(Help, ListsEachModulesCommandsWithWhatTheyDo) {
  ASSERT_TRUE(pxaAddCommandGroup(L"PARCEL_CMD", kModuleRows));
  CapturedOutput out;
  {
    ScriptedAnswers answers{L""};
    EXPECT_TRUE(pxaRunCommandLine(L"HELP"));
  }
  // The help column starts two blanks after the longest name, MakeParcel, so lp is followed by
  // ten. Bare has no help text and must end without trailing blanks.
  EXPECT_NE(out.text().find(L"\nCommands of the loaded modules:\n  PARCEL_CMD:\n"
                            L"    MakeParcel  Draws a parcel.\n"
                            L"    lp          Lists parcels.\n"
                            L"    Bare\n"),
            std::wstring::npos)
      << out.text();
  pxaRemoveCommandGroup(L"PARCEL_CMD");
  {
    ScriptedAnswers answers{L""};
    EXPECT_TRUE(pxaRunCommandLine(L"HELP"));
  }
  // The captured text holds both listings. The first names the group once, so the first and last
  // match fall together only if the second listing does not name it.
  EXPECT_EQ(out.text().rfind(L"PARCEL_CMD"), out.text().find(L"PARCEL_CMD")) << out.text();
}

TEST(Help, TellsWhatAModuleCommandDoes) {
  ASSERT_TRUE(pxaAddCommandGroup(L"PARCEL_CMD", kModuleRows));
  struct Case {
    const wchar_t* typed;
    const wchar_t* told;
  };
  // The names are typed in another case than the rows give. The answers show the row's spelling
  // where there is a help text and capitals where there is none, and the first prompt without its
  // leading newline.
  for (const Case& c : std::initializer_list<Case>{
           {L"makeparcel",
            L"\nMakeParcel: Draws a parcel.\n  It asks: 选择边界:\n"
            L"           选择用地代号[旧转新(0)/不变(1)]"},
           {L"LP", L"\nlp: Lists parcels."},
           {L"bare",
            L"\nBARE: a command of the module group PARCEL_CMD; it asks its own questions when "
            L"run."},
       }) {
    CapturedOutput out;
    ScriptedAnswers answers{c.typed};
    EXPECT_TRUE(pxaRunCommandLine(L"HELP"));
    EXPECT_NE(out.text().find(c.told), std::wstring::npos) << out.text();
  }
  // Once the group is removed, neither the command nor its help text may be found.
  pxaRemoveCommandGroup(L"PARCEL_CMD");
  CapturedOutput out;
  ScriptedAnswers answers{L"makeparcel"};
  pxaRunCommandLine(L"HELP");
  EXPECT_EQ(out.text().find(L"Draws a parcel."), std::wstring::npos) << out.text();
}

// A row added again without a help text does not take the text of the row before it.
TEST(Help, AGroupAddedAgainKeepsOnlyItsOwnTexts) {
  ASSERT_TRUE(pxaAddCommandGroup(L"PARCEL_CMD", kModuleRows));
  acedRegCmds->removeGroup(L"PARCEL_CMD");  // as a module that leaves without removing its group
  // The same name without a help text: if the text of the first row were still kept for it, HELP
  // would print it here.
  constexpr PxaCommandRow kAgain[] = {{L"MakeParcel", &moduleHandler, ACRX_CMD_MODAL}};
  ASSERT_TRUE(pxaAddCommandGroup(L"PARCEL_CMD", kAgain));
  CapturedOutput out;
  ScriptedAnswers answers{L"makeparcel"};
  EXPECT_TRUE(pxaRunCommandLine(L"HELP"));
  EXPECT_EQ(out.text().find(L"Draws a parcel."), std::wstring::npos) << out.text();
  pxaRemoveCommandGroup(L"PARCEL_CMD");
}

TEST(Help, UnknownCommandsSuggestCloseNames) {
  CapturedOutput out;
  // Two letters changed places, which is close enough for a suggestion; the name of eight Qs below
  // is close to nothing and gets the hint to type HELP.
  EXPECT_FALSE(pxaRunCommandLine(L"CIRCEL"));
  EXPECT_NE(out.text().find(L"Unknown command \"CIRCEL\".  Did you mean CIRCLE?"),
            std::wstring::npos)
      << out.text();
  EXPECT_FALSE(pxaRunCommandLine(L"QQQQQQQQ"));
  EXPECT_NE(out.text().find(L"Type HELP for the list of commands."), std::wstring::npos);
}

TEST(Aliases, ReadFromAcadPgpAndTheHyphenFormRunTheCommand) {
  // Two of the four lines are aliases. The comment is dropped although it holds a comma, and so is
  // the X line, whose command has no star. The others show that blanks, a carriage return and
  // small letters are put right.
  std::vector<PxaAlias> parsed =
      pxaParseAliases("; comment, with a comma\nL,   *LINE\r\n  co ,*copy\nX,ext,8,Prompt,\n");
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[1].alias, L"CO");
  EXPECT_EQ(parsed[1].command, L"COPY");
  EXPECT_EQ(pxaCommandOfAlias(L"pl"), L"PLINE");  // the installation's acad.pgp

  const std::size_t before = entitiesDrawn();
  // Each run draws one line from 0,0 to 5,0 and ends with Enter, so the alias and the hyphen form
  // together add two entities.
  for (const wchar_t* name : {L"L", L"-LINE"}) {
    ScriptedAnswers answers{L"0,0", L"5,0", L""};
    EXPECT_TRUE(pxaRunCommandLine(name)) << name;
  }
  EXPECT_EQ(entitiesDrawn(), before + 2);
}

TEST(Completion, CommandNamesOptionsAndFiles) {
  PxaCompletion names = pxaComplete(L"REDR", L"Command: ", true);
  EXPECT_EQ(names.words, std::vector<std::wstring>{L"REDRAW"});
  PxaCompletion options = pxaComplete(
      L"b", L"Enter the number of operations to undo or [Mark/Back/BEgin/End] <1>: ", false);
  // BEgin comes before Back, unlike in the prompt, as capital E sorts before small a. The same two
  // letters differ in case and kind, so the common prefix ends after B.
  EXPECT_EQ(options.words, (std::vector<std::wstring>{L"BEgin", L"Back"}));
  EXPECT_EQ(pxaCommonPrefix(options.words), L"B");
  PxaCompletion files =
      pxaComplete(L"open " PXA_SOURCE_DIR L"/dist/supp", L"Enter name of drawing to open: ", false);
  ASSERT_EQ(files.words.size(), 1u);
  EXPECT_EQ(files.words[0], PXA_SOURCE_DIR L"/dist/support/");
  // The completed word starts after "open ", which is five characters long; the folder found ends
  // in a slash so that typing can go on below it.
  EXPECT_EQ(files.start, 5u);
}

// Where the answer takes blanks (a file name), a folder whose name holds a blank completes, typed
// as it is or after a quote.
TEST(Completion, AFolderWhoseNameHoldsABlank) {
  TemporaryFolder folder(L"pxa-completion");
  const std::wstring spaced = joinPath(folder.path(), L"规划 方案").str();
  ASSERT_TRUE(makeFolders(spaced.c_str()));
  ASSERT_TRUE(writeFileAtomically(joinPath(spaced.c_str(), L"plan one.dwg"), "x"));
  struct Case {
    std::wstring typed;
    std::size_t start;
  };
  // With blanks allowed the word is the whole text and starts at 0, not after the blank in the
  // folder's name. An opening quote moves the start to 1 and is not part of the completed word.
  for (const Case& c : {Case{spaced + L"/pl", 0}, Case{L"\"" + spaced + L"/pl", 1}}) {
    PxaCompletion files = pxaComplete(c.typed, L"Enter name of drawing to open: ", false, true);
    EXPECT_EQ(files.words, std::vector<std::wstring>{spaced + L"/plan one.dwg"})
        << wideToUtf8(c.typed);
    EXPECT_EQ(files.start, c.start) << wideToUtf8(c.typed);
  }
}

TEST(Undo, AHeaderVariableTypedAtTheCommandPromptIsOneStep) {
  pxaCurrentDrawing();
  // The value is read, not assumed, so the check after U holds whatever the drawing starts with.
  const std::wstring before = pxaFormatSysVar(L"TEXTSIZE");
  {
    ScriptedAnswers answers{L"9"};
    EXPECT_TRUE(pxaRunCommandLine(L"TEXTSIZE"));
  }
  EXPECT_EQ(pxaFormatSysVar(L"TEXTSIZE"), L"9.0000");
  CapturedOutput out;
  EXPECT_TRUE(pxaRunCommandLine(L"U"));
  EXPECT_EQ(pxaFormatSysVar(L"TEXTSIZE"), before);
  EXPECT_NE(out.text().find(L"\nTEXTSIZE"), std::wstring::npos) << out.text();
  // REDO has to come straight after the U, as its own message says; another command between them
  // could leave it nothing to bring back.
  EXPECT_TRUE(pxaRunCommandLine(L"REDO"));
  EXPECT_EQ(pxaFormatSysVar(L"TEXTSIZE"), L"9.0000");
}

TEST(Browser, OpensTheAddressGivenAndEnterTakesTheLastOne) {
  pxaRecordShellRequests(true);
  // Requests recorded earlier are cleared, so the count of two below covers this test's runs only.
  pxaClearShellRequests();
  CapturedOutput out;
  {
    ScriptedAnswers answers{L"file:///usr/share/doc/pxa/README.md"};
    EXPECT_TRUE(pxaRunCommandLine(L"_browser"));
  }
  {
    // Enter relies on the address the first run kept, so the order of the two runs matters; the
    // second prompt also shows that address between the angle brackets.
    ScriptedAnswers answers{L""};
    EXPECT_TRUE(pxaRunCommandLine(L"BROWSER"));
  }
  ASSERT_EQ(pxaShellRequests().size(), 2u);
  EXPECT_EQ(pxaShellRequests()[1].argument, L"file:///usr/share/doc/pxa/README.md");
  EXPECT_NE(out.text().find(L"Enter Web location (URL) <file:///usr/share/doc/pxa/README.md>: "),
            std::wstring::npos)
      << out.text();
  pxaRecordShellRequests(false);
}
