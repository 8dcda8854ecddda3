// OPEN, SAVE, SAVEAS, DXFOUT and DXFIN answered on the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/hostappservices.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"

namespace {

namespace fs = std::filesystem;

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
  drawing.setTextsize(7.5);
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);

  ASSERT_TRUE(run(L"SAVEAS", file.wstring() + L"\n"));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(std::wstring(drawing.originalFileName()), file.wstring());
  EXPECT_TRUE(run(L"_.SAVE", L""));

  ASSERT_TRUE(run(L"OPEN", L"\"" + file.wstring() + L"\"\n"));
  AcDbDatabase* opened = acdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(opened, &drawing);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->textsize(), 7.5);

  // A file that does not open fails the command and keeps the drawing.
  EXPECT_FALSE(run(L"OPEN", (dir / "missing.dwg").wstring() + L"\n"));
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), opened);
  fs::remove_all(dir);
}

TEST(DrawingCommands, DxfOutWritesTheWorkingDrawingAndDxfInReadsIt) {
  fs::path dir = fs::temp_directory_path() / ("pxa_dxf_commands_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  AcDbDatabase drawing;
  {
    Opened<AcDbBlockTableRecord> model(drawing.modelSpaceId(), AcDb::kForWrite);
    auto* circle = new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 3);
    ASSERT_EQ(model->appendAcDbEntity(circle), Acad::eOk);
    circle->close();
  }
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  fs::path file = dir / "out.dxf";
  ASSERT_TRUE(run(L"_.DXFOUT", L"\"" + file.wstring() + L"\"\n"));
  ASSERT_TRUE(fs::exists(file));

  // A folder that does not exist fails the command and writes nothing.
  EXPECT_FALSE(run(L"DXFOUT", (dir / "missing" / "x.dxf").wstring() + L"\n"));

  AcDbDatabase other;
  acdbHostApplicationServices()->setWorkingDatabase(&other);
  ASSERT_TRUE(run(L"DXFIN", file.wstring() + L"\n"));
  {
    Opened<AcDbBlockTableRecord> model(other.modelSpaceId(), AcDb::kForRead);
    ASSERT_EQ(model->entityIds().size(), 1u);
    Opened<AcDbCircle> circle(model->entityIds()[0], AcDb::kForRead);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->radius(), 3);
  }
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  fs::remove_all(dir);
}

}  // namespace
