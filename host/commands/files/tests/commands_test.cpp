// OPEN, CLOSE, SAVE, QSAVE, SAVEAS, DXFOUT and DXFIN answered on the command line.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include <unistd.h>

#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/current_drawing.h"
#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/document.h"
#include "host/ed/input.h"
#include "host/rx/print.h"

namespace {

namespace fs = std::filesystem;

// Runs one command with its answers fed as a script, and gives back whether the command succeeded.
// Each "\n" in the answers is one Enter. The script is popped whether or not the command
// succeeded, so unread answers don't reach the next run.
bool run(const std::wstring& command, const std::wstring& answers) {
  pxaPushInput(ScriptInput::fromText(answers, L"test"));
  bool ok = pxaRunCommandLine(command);
  pxaPopInput();
  return ok;
}

// Takes a drawing through SAVEAS, SAVE and OPEN, using the text size as the mark that must survive
// the trip through the file.
TEST(DrawingCommands, SaveAsThenOpenSwitchesTheWorkingDrawing) {
  // The process id in the folder's name keeps test processes running at the same time apart.
  fs::path dir = fs::temp_directory_path() / ("pxa_commands_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "plan.dwg";
  AcDbDatabase drawing;
  drawing.setTextsize(7.5);
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);

  ASSERT_TRUE(run(L"SAVEAS", file.wstring() + L"\n"));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(std::wstring(drawing.originalFileName()), file.wstring());
  // No answer is supplied: SAVEAS has given the drawing a file name, so SAVE has nothing to ask.
  EXPECT_TRUE(run(L"_.SAVE", L""));

  // The quotes are stripped by the file prompt. The script holds only the name, so this also
  // relies on the saves having left no changes to ask about.
  ASSERT_TRUE(run(L"OPEN", L"\"" + file.wstring() + L"\"\n"));
  AcDbDatabase* opened = acdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(opened, &drawing);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->textsize(), 7.5);

  // A file that does not open fails the command and keeps the drawing.
  EXPECT_FALSE(run(L"OPEN", (dir / "missing.dwg").wstring() + L"\n"));
  // The pointer is the same because OPEN replaces the current document only after the new file has
  // been read.
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), opened);
  fs::remove_all(dir);
}

// Writes one circle with DXFOUT, tries targets that cannot be written, then reads the good file
// into an empty drawing.
TEST(DrawingCommands, DxfOutWritesTheWorkingDrawingAndDxfInReadsIt) {
  fs::path dir = fs::temp_directory_path() / ("pxa_dxf_commands_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  AcDbDatabase drawing;
  {
    // The inner scope closes the model space record before DXFOUT has to read it.
    Opened<AcDbBlockTableRecord> model(drawing.modelSpaceId(), AcDb::kForWrite);
    auto* circle = new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 3);
    ASSERT_EQ(model->appendAcDbEntity(circle), Acad::eOk);
    // Once appended the circle belongs to the database, so it is closed here and not deleted.
    circle->close();
  }
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  fs::path file = dir / "out.dxf";
  ASSERT_TRUE(run(L"_.DXFOUT", L"\"" + file.wstring() + L"\"\n"));
  ASSERT_TRUE(fs::exists(file));

  // A folder that does not exist, a read-only file (once its replacement is confirmed) or a loop
  // of links fails the command, saying why; the loop stays as it was.
  struct Case {
    fs::path file;
    const wchar_t* why;
    // The answer to the replace question, used only by the read-only case; the other two targets
    // are not existing files to be replaced.
    const wchar_t* replace = L"";
  };
  fs::path readOnly = dir / "kept.dxf";
  fs::copy_file(file, readOnly);
  fs::permissions(readOnly, fs::perms(0444));
  // Each link names the other, relative to its own folder, so following either one comes to no
  // file.
  fs::create_symlink("loop2.dxf", dir / "loop1.dxf");
  fs::create_symlink("loop1.dxf", dir / "loop2.dxf");
  for (const Case& c : {Case{dir / "missing" / "x.dxf", L"No such file or directory"},
                        Case{readOnly, L"the file is read-only", L"Y\n"},
                        Case{dir / "loop1.dxf", L"the name is a loop of symbolic links"}}) {
    // A fresh capture for each case keeps the message of one from satisfying the search of the
    // next.
    CapturedOutput output;
    EXPECT_FALSE(run(L"DXFOUT", c.file.wstring() + L"\n" + c.replace));
    EXPECT_NE(output.text().find(L"The DXF file could not be written to " + c.file.wstring() +
                                 L": " + c.why),
              std::wstring::npos)
        << std::string(output.text().begin(), output.text().end());
  }
  EXPECT_TRUE(fs::is_symlink(dir / "loop1.dxf"));

  // A second, empty drawing: the one circle found in it afterwards can only have come from the
  // file.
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
  // The working database is cleared before the drawings on the stack are destroyed, so that no
  // pointer to them is left behind.
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  fs::remove_all(dir);
}

// OPEN reads DXF as a new drawing and tells what it read before what it kept as read; a drawing of
// another CAD program's binary format is named as such and the drawing stays.
TEST(DrawingCommands, OpenReadsDxfAndNamesAnotherProgramsBinaryDrawing) {
  fs::path dir = fs::temp_directory_path() / ("pxa_open_dxf_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // DXF text comes in pairs of lines, a group code and its value. Code 0 starts each entity, so
  // this section holds two LINEs and one MLINE.
  std::ofstream(dir / "plan.dxf") << "0\nSECTION\n2\nENTITIES\n"
                                  << "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n"
                                  << "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n0\n21\n1\n"
                                  << "0\nMLINE\n8\n0\n0\nENDSEC\n0\nEOF\n";
  // The length 10 is given because the text holds zero bytes; without it the string would end
  // after "AC1027".
  std::ofstream(dir / "other.dwg", std::ios::binary) << std::string("AC1027\0\0\0\x1f", 10);
  AcDbDatabase drawing;
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  CapturedOutput out;

  ASSERT_TRUE(run(L"OPEN", (dir / "plan.dxf").wstring() + L"\n"));
  AcDbDatabase* opened = acdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(opened, &drawing);
  {
    Opened<AcDbBlockTableRecord> model(opened->modelSpaceId(), AcDb::kForRead);
    EXPECT_EQ(model->entityIds().size(), 3u) << "a kind not modelled is kept";
  }
  // The MLINE is counted twice on purpose: among the entities read, and again among the kinds kept
  // as read.
  EXPECT_NE(out.text().find(L"plan.dxf: 2 LINE, 1 MLINE.\nKept as read (kinds not modelled, "
                            L"written back by DXFOUT): 1 MLINE."),
            std::wstring::npos)
      << out.text();

  // OPEN set the change flag of the DXF drawing to 0, so no question about saving comes before the
  // file name is used.
  EXPECT_FALSE(run(L"OPEN", (dir / "other.dwg").wstring() + L"\n"));
  EXPECT_NE(out.text().find(L"it is a drawing in another CAD program's binary format (AC1027)"),
            std::wstring::npos)
      << out.text();
  // The failed OPEN leaves the drawing read from plan.dxf current.
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), opened);
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  fs::remove_all(dir);
}

// What DXFIN read from a damaged file, the drawing kept, is a line of its report each: a block
// that holds itself, a header variable before the first section.
TEST(DrawingCommands, DxfInTellsWhatItReadDespiteAFault) {
  fs::path dir = fs::temp_directory_path() / ("pxa_dxfin_faults_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "faults.dxf")
      << "9\n$INSBASE\n10\n1\n20\n2\n30\n0\n"
      << "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n10\n0\n20\n0\n30\n0\n"
      << "0\nINSERT\n8\n0\n2\nA\n10\n1\n20\n0\n30\n0\n0\nENDBLK\n0\nENDSEC\n"
      << "0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n30\n0\n"
      << "0\nENDSEC\n0\nEOF\n";
  AcDbDatabase drawing;
  acdbHostApplicationServices()->setWorkingDatabase(&drawing);
  CapturedOutput out;
  // The command must succeed in spite of both faults; they appear only as lines of the report.
  ASSERT_TRUE(run(L"DXFIN", (dir / "faults.dxf").wstring() + L"\n"));
  for (const wchar_t* line :
       {L"\nRead with a fault: header variable $INSBASE outside the HEADER section at line 1.",
        L"\nRead with a fault: blocks that hold themselves: A."})
    EXPECT_NE(out.text().find(line), std::wstring::npos) << out.text();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  fs::remove_all(dir);
}

}  // namespace

namespace {

// Opens the file as a new document, as a module does: through application context.
void openAsDocument(const std::wstring& name) {
  // The callback is a plain function and can capture nothing, so the name is static. It also has
  // to outlive this function's argument should the work run later.
  static std::wstring opened;
  opened = name;
  acDocManager->executeInApplicationContext(
      [](void*) { acDocManager->appContextOpenDocument(opened.c_str()); }, nullptr);
  // Work handed over may still be waiting; running it here lets the caller look at the new
  // document at once.
  pxaRunApplicationContextWork();
}

// Counts the entities in the drawing's model space; the record is closed again on return.
int modelEntities(AcDbDatabase* db) {
  Opened<AcDbBlockTableRecord> model(db->modelSpaceId(), AcDb::kForRead);
  return static_cast<int>(model->entityIds().size());
}

// CLOSE asks to save a changed drawing as OPEN does; the drawing opened before comes back, and
// closing the last leaves a new empty drawing.
TEST(DrawingCommands, CloseAsksToSaveChangesAndTheDrawingBeforeComesBack) {
  fs::path dir = fs::temp_directory_path() / ("pxa_close_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Starts from one new drawing owned by the host, so that opening a second makes the document
  // count 2.
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  AcDbDatabase* first = acdbHostApplicationServices()->workingDatabase();
  {
    // This drawing exists only to make the file; it is destroyed at the end of the scope and the
    // file is opened as a document below.
    AcDbDatabase second;
    ASSERT_EQ(second.saveAs((dir / "second.dwg").wstring().c_str()), Acad::eOk);
  }
  openAsDocument((dir / "second.dwg").wstring());
  ASSERT_EQ(acDocManager->documentCount(), 2);
  AcDbDatabase* second = acdbHostApplicationServices()->workingDatabase();
  {
    // Adding a circle changes the opened drawing, which is what makes CLOSE ask.
    Opened<AcDbBlockTableRecord> model(second->modelSpaceId(), AcDb::kForWrite);
    auto* circle = new AcDbCircle(AcGePoint3d(1, 2, 0), AcGeVector3d::kZAxis, 3);
    ASSERT_EQ(model->appendAcDbEntity(circle), Acad::eOk);
    circle->close();
  }
  {
    CapturedOutput out;
    // Cancel is not a failure: CLOSE returns without failing the command, so run gives true while
    // the document stays open.
    EXPECT_TRUE(run(L"CLOSE", L"Cancel\n"));
    EXPECT_NE(out.text().find(L"Save changes to second.dwg? [Yes/No/Cancel] <Yes>: "),
              std::wstring::npos);
  }
  EXPECT_EQ(acDocManager->documentCount(), 2);
  EXPECT_TRUE(run(L"QSAVE", L""));
  EXPECT_TRUE(run(L"CLOSE", L""));  // nothing changed since: nothing asked
  EXPECT_EQ(acDocManager->documentCount(), 1);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), first);
  // Built with false, as OPEN does, so that the database is filled by the file. Reading it afresh
  // shows that QSAVE put the circle on disk.
  AcDbDatabase reread(false);
  ASSERT_EQ(reread.readDwgFile((dir / "second.dwg").wstring().c_str()), Acad::eOk);
  EXPECT_EQ(modelEntities(&reread), 1);

  // The first drawing has no changes, so nothing is asked. The count stays 1 because a new drawing
  // takes the place of the last one closed.
  EXPECT_TRUE(run(L"CLOSE", L""));
  EXPECT_EQ(acDocManager->documentCount(), 1);
  AcDbDatabase* fresh = acdbHostApplicationServices()->workingDatabase();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(acDocManager->curDocument()->database(), fresh);
  // An empty file name marks a drawing that has not been saved or opened from a file.
  EXPECT_STREQ(fresh->originalFileName(), L"");
  fs::remove_all(dir);
}

}  // namespace
