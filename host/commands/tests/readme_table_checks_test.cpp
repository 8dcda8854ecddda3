// The README check itself: a small module folder, sound and then broken one way at a time.
#include "host/commands/tests/support/readme_table_checks.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/db/tests/drawing_fixtures.h"

namespace {

// Builds a throwaway module folder for each test, runs readmeProblems over it and compares the
// problems it returns. The table rows, the table's source text and the README describe the same
// two commands, so a change to a name or help text in one has to be made in the others. The check
// takes names and help texts from the rows but handler names from the source text, so the
// functions the rows point at are never called.
void drawParcel() {}
void listParcels() {}

constexpr PxaCommandRow kTable[] = {
    {L"MakeParcel", &drawParcel, ACRX_CMD_MODAL, L"Draws a parcel."},
    {L"lp", &listParcels, ACRX_CMD_MODAL, L"Lists parcels."},
};

// Shows both ways a row may name its handler, with and without the &: handlerNames reads
// MakeParcel -> DrawParcel and lp -> ListParcelsCmd.
constexpr const char* kSource =
    "constexpr PxaCommandRow kCommands[] = {\n"
    "    {L\"MakeParcel\", &DrawParcel, ACRX_CMD_MODAL,\n"
    "     L\"Draws a parcel.\"},\n"
    "    {L\"lp\", ListParcelsCmd, 0, L\"Lists parcels.\"},\n"
    "};\n";

// The tables before and after the command table are bait: commandRows must pass over the first and
// stop at the blank line before the second.
constexpr const char* kSoundReadme =
    "# parcels\n\n"
    "| folder | what it holds |\n|---|---|\n| `draw/` | drawing |\n\n"
    "## Commands\n\n"
    "| command | what it does | handler in |\n"
    "|---|---|---|\n"
    "| `MakeParcel` | Draws a parcel. | `draw/cmd_draw.cpp` |\n"
    "| `lp` | Lists parcels. | `list/list_commands.h` |\n\n"
    "## What it does not do\n\n| a | b | c |\n";

// A module folder with its README, its table's source and the handlers' files.
struct ModuleFolder {
  TempFolder folder;
  explicit ModuleFolder(const std::string& readme) {
    write("README.md", readme);
    write("commands.cpp", kSource);
    // The folders come before the files in them, since an ofstream creates no folder.
    std::filesystem::create_directories(folder.path / "draw");
    std::filesystem::create_directories(folder.path / "list");
    // The comment and the declaration name DrawParcel too, but only the last form, with its brace
    // on the next line, counts as a definition.
    write("draw/cmd_draw.cpp",
          "// DrawParcel draws.\nvoid DrawParcel();\n\nvoid DrawParcel()\n{\n  draw();\n}\n");
    write("draw/draw_commands.h", "void DrawParcel();\n");
    write("list/list_commands.h",
          "inline constexpr AcRxFunctionPtr ListParcelsCmd = &listCommand<0>;\n");
  }
  void write(const char* name, const std::string& text) const {
    std::ofstream(folder.path / name, std::ios::binary) << text;
  }
  std::vector<std::string> problems() const {
    return readmechecks::readmeProblems(folder.path, kTable);
  }
};

// Changes the first match only; `from` must occur in the text, or replace throws
// std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(ReadmeTableCheck, ASoundReadmeHasNoProblems) {
  const ModuleFolder module(kSoundReadme);
  EXPECT_EQ(module.problems(), std::vector<std::string>{});
}

TEST(ReadmeTableCheck, EachDriftIsReportedWithTheCommand) {
  struct Case {
    const char* from;
    const char* to;
    const char* reported;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"| `lp` | Lists parcels. | `list/list_commands.h` |\n", "", "has no row for lp"},
           {"Draws a parcel.", "Draws parcels.",
            "MakeParcel is described as \"Draws parcels.\", its help says \"Draws a parcel.\""},
           {"`draw/cmd_draw.cpp`", "`draw/cmd_drawing.cpp`",
            "the file of MakeParcel, \"draw/cmd_drawing.cpp\", cannot be read"},
           {"`draw/cmd_draw.cpp`", "`draw/draw_commands.h`",
            "draw_commands.h does not define DrawParcel, the handler of MakeParcel"},
           {"| `lp` |", "| `lp` | Lists parcels. | `list/list_commands.h` |\n| `gone` |",
            "lists gone, which is no command of the table"},
       }) {
    // In the last case the new text completes the lp row and starts a gone row, which takes over
    // the old row's remaining cells.
    const ModuleFolder module(replaced(kSoundReadme, c.from, c.to));
    const std::vector<std::string> problems = module.problems();
    ASSERT_EQ(problems.size(), 1u) << c.reported;
    EXPECT_NE(problems[0].find(c.reported), std::string::npos) << problems[0];
  }
}

TEST(ReadmeTableCheck, ARowWithoutHelpIsReported) {
  constexpr PxaCommandRow kBare[] = {{L"lp", &listParcels, ACRX_CMD_MODAL}};
  const ModuleFolder module(kSoundReadme);
  // The README still lists MakeParcel, which kBare lacks, so a second problem follows the missing
  // help text and only the first is compared.
  const std::vector<std::string> problems = readmechecks::readmeProblems(module.folder.path, kBare);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems[0].find("the row of lp in commands.cpp has no help text"), std::string::npos)
      << problems[0];
}

}  // namespace
