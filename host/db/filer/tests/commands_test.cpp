// OPEN, SAVE and SAVEAS answered on the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"

namespace {

namespace fs = std::filesystem;

// Queues the answers before the command starts, so that its prompts read them instead of waiting
// for a user, and removes them whether or not the command succeeded.
bool run(const std::wstring& command, const std::wstring& answers) {
  pxaPushInput(ScriptInput::fromText(answers, L"test"));
  bool ok = pxaRunCommandLine(command);
  pxaPopInput();
  return ok;
}

TEST(DrawingCommands, SaveAsThenOpenSwitchesTheWorkingDrawing) {
  fs::path dir = fs::temp_directory_path() / ("pxa_commands_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "plan.dwg";
  AcDbDatabase drawing;
  // A value set only in memory here; finding it again after OPEN shows that it went through the
  // file.
  drawing.setTextsize(7.5);
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);

  ASSERT_TRUE(run(L"SAVEAS", file.wstring() + L"\n"));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(std::wstring(drawing.originalFileName()), file.wstring());
  // Runs with no answers, since SAVEAS has already given the drawing its file name.
  EXPECT_TRUE(run(L"_.SAVE", L""));

  ASSERT_TRUE(run(L"OPEN", L"\"" + file.wstring() + L"\"\n"));
  AcDbDatabase* opened = acdbHostApplicationServices()->workingDatabase();
  // OPEN must put another database in place, not refill the current one.
  ASSERT_NE(opened, &drawing);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->textsize(), 7.5);

  // A file that does not open fails the command and keeps the drawing.
  EXPECT_FALSE(run(L"OPEN", (dir / "missing.dwg").wstring() + L"\n"));
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), opened);
  fs::remove_all(dir);
}

}  // namespace
