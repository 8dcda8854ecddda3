// Work is not lost: undo, the questions before a changed drawing goes, backups, and files found
// from any working folder. cadhost runs as a program on scripts.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "host/app/tests/cadhost_run.h"
#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"

namespace {

namespace fs = std::filesystem;

// The number of live entities in a drawing file's model space, or -1 when it cannot be read.
int entitiesIn(const std::string& drawing) {
  AcDbDatabase db(false);
  if (db.readDwgFile(utf8ToWideLenient(drawing).c_str()) != Acad::eOk) return -1;
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  int count = 0;
  for (AcDbObjectId id : space->entityIds()) count += id.isErased() ? 0 : 1;
  return count;
}

// A fresh folder under the build folder.
std::string freshFolder(const std::string& name) {
  std::string folder = tempPath(name);
  fs::remove_all(fs::path(folder));
  fs::create_directories(fs::path(folder));
  return folder;
}

// A drawing of one line saved by cadhost as the file, which then gets the mode. The script is
// named for the file's folder, as tests running side by side each save their own.
void saveLine(const std::string& file, fs::perms mode) {
  const std::string name = fs::path(file).parent_path().filename().string() + "_line.scr";
  HostRun saved = script(name, "LINE\n0,0\n10,0\n\nSAVEAS\n" + file + "\n");
  ASSERT_EQ(saved.status, 0) << saved.output;
  fs::permissions(file, mode);
}

const char* kThreeShapes = "LINE\n0,0\n10,0\n\nCIRCLE\n5,5\n2\nRECTANG\n0,0\n4,4\n";

}  // namespace

TEST(SafeWork, UndoRedoAndOopsTakeBackAndBringAgainWholeCommands) {
  std::string folder = freshFolder("undo_script");
  auto save = [&](const char* name) { return "SAVEAS\n" + folder + "/" + name + "\n"; };
  HostRun run =
      script("undo.scr", std::string(kThreeShapes) + "UNDO\n2\n" + save("one.dwg") + "REDO\n" +
                             save("three.dwg") + "UNDO\n3\n" + save("none.dwg") +
                             "REDO\nERASE\nall\n\n" + save("erased.dwg") + "OOPS\n" +
                             save("oops.dwg") + "U\n" + save("undone_oops.dwg"));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(entitiesIn(folder + "/one.dwg"), 1);
  EXPECT_EQ(entitiesIn(folder + "/three.dwg"), 3);
  EXPECT_EQ(entitiesIn(folder + "/none.dwg"), 0);
  EXPECT_EQ(entitiesIn(folder + "/erased.dwg"), 0);
  EXPECT_EQ(entitiesIn(folder + "/oops.dwg"), 3);
  EXPECT_EQ(entitiesIn(folder + "/undone_oops.dwg"), 0);
  EXPECT_NE(run.output.find("\nRECTANG CIRCLE"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Everything has been undone"), std::string::npos) << run.output;
}

TEST(SafeWork, UndoMarksAndGroups) {
  std::string folder = freshFolder("undo_marks");
  HostRun run = script("marks.scr",
                       "LINE\n0,0\n1,0\n\nUNDO\nMark\nCIRCLE\n5,5\n1\nUNDO\nBEgin\n"
                       "LINE\n0,0\n0,9\n\nLINE\n0,0\n9,9\n\nUNDO\nEnd\nU\nSAVEAS\n" +
                           folder + "/group.dwg\nUNDO\nBack\nSAVEAS\n" + folder +
                           "/back.dwg\nU\nREDO\nREDO\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(entitiesIn(folder + "/group.dwg"), 2);  // the group went as one step
  EXPECT_EQ(entitiesIn(folder + "/back.dwg"), 1);   // back to the mark
  EXPECT_NE(run.output.find("Mark encountered"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("REDO needs an immediately preceding U or UNDO."), std::string::npos);
}

// UNDO Control bounds the steps kept: the oldest go, at once and as new steps come.
TEST(SafeWork, UndoControlKeepsTheLatestStepsOnly) {
  const std::string folder = freshFolder("undo_control");
  struct Case {
    std::string control;
    int left;  // of the four shapes, after undoing every step kept
  };
  // What a bound dropped stays: Size 2 then All keeps the first line.
  for (const Case& c : {Case{"Size\n2\n", 2}, Case{"One\n", 3}, Case{"\n", 0},
                        Case{"Size\n2\nUNDO\nControl\nAll\n", 1}}) {
    const std::string drawing = folder + "/left.dwg";
    fs::remove(drawing);
    HostRun run = script("control.scr", std::string(kThreeShapes) + "UNDO\nControl\n" + c.control +
                                            "LINE\n0,0\n0,3\n\nUNDO\n9\nSAVEAS\n" + drawing + "\n");
    ASSERT_EQ(run.status, 0) << c.control << run.output;
    EXPECT_EQ(entitiesIn(drawing), c.left) << c.control << run.output;
    EXPECT_NE(run.output.find("Enter an UNDO control option [All/One/Size] <All>: "),
              std::string::npos)
        << run.output;
  }
}

TEST(SafeWork, QuitNewAndOpenAskBeforeAChangedDrawingGoes) {
  std::string folder = freshFolder("quit_asks");
  const std::string drawn = "LINE\n0,0\n10,0\n\n";
  struct Case {
    std::string answers;
    int status;
    bool saved;
  };
  for (const Case& c :
       {Case{drawn + "QUIT\nN\n", 0, false},
        Case{drawn + "QUIT\nY\n" + folder + "/kept.dwg\n", 0, true},
        Case{drawn + "QUIT\nCancel\nNOSUCHCOMMAND\n", 1, false},
        Case{drawn + "NEW\n\n" + folder + "/kept.dwg\nQUIT\n", 0, true},
        // OPEN asks after the name: the drawing saved is the one then opened.
        Case{drawn + "OPEN\n" + folder + "/kept.dwg\nY\n" + folder + "/kept.dwg\nQUIT\n", 0,
             true}}) {
    fs::remove(folder + "/kept.dwg");
    HostRun run = script("quit.scr", c.answers);
    EXPECT_EQ(run.status, c.status) << c.answers << run.output;
    EXPECT_NE(run.output.find("Save changes to Drawing1.dwg? [Yes/No/Cancel] <Yes>: "),
              std::string::npos)
        << run.output;
    EXPECT_EQ(fs::exists(folder + "/kept.dwg"), c.saved) << c.answers;
  }
  HostRun unchanged = script("quit2.scr", "QUIT\n");
  EXPECT_EQ(unchanged.output.find("Save changes"), std::string::npos) << unchanged.output;
  HostRun saved = script("quit3.scr", drawn + "SAVE\n" + folder + "/first.dwg\nQUIT\n");
  EXPECT_EQ(saved.status, 0) << saved.output;
  EXPECT_EQ(saved.output.find("Save changes"), std::string::npos) << saved.output;
  EXPECT_EQ(entitiesIn(folder + "/first.dwg"), 1);  // a new drawing's SAVE asked its name
}

TEST(SafeWork, SaveAsOverAFileAsksAndKeepsABackup) {
  std::string folder = freshFolder("saveas_bak");
  const std::string plan = folder + "/plan.dwg";
  HostRun run = script("saveas.scr", "LINE\n0,0\n10,0\n\nSAVEAS\n" + plan +
                                         "\nNEW\nLINE\n0,0\n1,1\n\n"
                                         "CIRCLE\n0,0\n3\nSAVEAS\n" +
                                         plan + "\nN\nSAVEAS\n" + plan + "\nY\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(countOf(run.output, "plan.dwg already exists. Replace it? [Yes/No] <N>: "), 2)
      << run.output;
  EXPECT_NE(run.output.find("The drawing was not saved."), std::string::npos);
  EXPECT_EQ(entitiesIn(plan), 2);
  EXPECT_EQ(entitiesIn(folder + "/plan.bak"), 1);

  // A read-only backup is kept, and the drawing with it: the save is refused, saying why.
  fs::permissions(folder + "/plan.bak", fs::perms(0444));
  HostRun refused = script("saveas_ro.scr", "LINE\n0,0\n10,0\n\nSAVEAS\n" + plan + "\nY\n");
  EXPECT_NE(refused.output.find("Cannot save " + plan + ": its backup " + folder +
                                "/plan.bak could not be written: the file is read-only."),
            std::string::npos)
      << refused.output;
  EXPECT_EQ(entitiesIn(plan), 2);
  EXPECT_EQ(entitiesIn(folder + "/plan.bak"), 1);
}

// Every command that writes a file the planner names asks before it replaces one that is there,
// in the words SAVEAS asks with: No keeps the file as it was, Yes writes over it.
TEST(SafeWork, CommandsThatWriteAFileAskBeforeReplacingIt) {
  std::string folder = freshFolder("replace_question");
  struct Case {
    const char* command;
    const char* file;
    const char* afterYes;  // the command's prompts after the question
  };
  for (const Case& c : std::initializer_list<Case>{
           {"DXFOUT", "plan.dxf", ""},
           {"PNGOUT", "view.png", "\n"},
           {"PLOT", "sheet.pdf", "\n\n\n\n"},
           {"WBLOCK", "part.dwg", "*\n"},
       }) {
    const std::string file = folder + "/" + c.file;
    writeFile(file, "precious");
    const std::string drawn = "LINE\n0,0\n10,0\n\n" + std::string(c.command) + "\n" + file + "\n";
    HostRun kept = script("replace_no.scr", drawn + "N\n");
    EXPECT_EQ(kept.status, 0) << c.command << kept.output;
    EXPECT_NE(kept.output.find(file + " already exists. Replace it? [Yes/No] <N>: "),
              std::string::npos)
        << c.command << kept.output;
    EXPECT_EQ(fileText(file), "precious") << c.command;

    HostRun replaced = script("replace_yes.scr", drawn + "Y\n" + c.afterYes);
    EXPECT_EQ(replaced.status, 0) << c.command << replaced.output;
    EXPECT_NE(fileText(file), "precious") << c.command << replaced.output;
    EXPECT_FALSE(fileText(file).empty()) << c.command << replaced.output;
  }
}

// A script that writes a file and then goes on, run a second time: the file is there, the question
// takes the script's next line, and a line that is neither Yes nor No stops the script there,
// with its line number and exit 1; no line after it runs (the second file is not written). Yes
// and No answer it as before.
TEST(SafeWork, AScriptRunTwiceStopsAtTheLineThatDoesNotAnswerTheQuestion) {
  const std::string folder = freshFolder("run_twice");
  const std::string plan = folder + "/plan.dxf", after = folder + "/after.dxf";
  const std::string drawn = "LINE\n0,0\n10,0\n\nDXFOUT\n" + plan + "\n";
  const std::string rest = "CIRCLE\n0,0\n5\nDXFOUT\n" + after + "\n";
  struct Case {
    const char* what;
    std::string answer;  // the line after the file's name on the second run
    int status;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"the next command", "", 1},
           {"Yes", "Y\n", 0},
           {"No", "N\n", 0},
       }) {
    fs::remove(plan);
    fs::remove(after);
    HostRun first = script("run_twice.scr", drawn + rest);
    ASSERT_EQ(first.status, 0) << c.what << first.output;
    ASSERT_TRUE(fs::exists(plan) && fs::exists(after)) << c.what << first.output;
    fs::remove(after);
    HostRun second = script("run_twice.scr", drawn + c.answer + rest);
    EXPECT_EQ(second.status, c.status) << c.what << second.output;
    EXPECT_EQ(fs::exists(after), c.status == 0) << c.what << second.output;
    if (c.status == 0) continue;
    EXPECT_NE(second.output.find("plan.dxf already exists. Replace it? [Yes/No] <N>: CIRCLE\n"
                                 "Invalid option keyword.\nScript stopped at "),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("run_twice.scr line 7."), std::string::npos) << second.output;
    EXPECT_EQ(countOf(second.output, "Invalid option keyword."), 1) << second.output;
  }
}

// A save killed midway leaves the temporary files of the drawing and of its backup beside them:
// the next OPEN of a drawing of that folder clears them, and leaves a live writer's alone.
TEST(SafeWork, TheNextOpenOfTheFolderClearsWhatAKilledSaveLeft) {
  std::string folder = freshFolder("killed_save");
  ASSERT_NO_FATAL_FAILURE(saveLine(folder + "/plan.dwg", fs::perms(0644)));
  pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);  // its number now names no process
  const std::string killed = folder + "/.plan.dwg.pxa-write-" + std::to_string(child) + "-Ab12Cd",
                    killedBackup =
                        folder + "/.plan.bak.pxa-write-" + std::to_string(child) + "-Ef34Gh",
                    live = folder + "/.site.dwg.pxa-write-" + std::to_string(getpid()) + "-abcdef";
  for (const std::string& file : {killed, killedBackup, live}) writeFile(file, "half");
  HostRun opened = script("killed_open.scr", "OPEN\n" + folder + "/plan.dwg\n");
  ASSERT_EQ(opened.status, 0) << opened.output;
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_FALSE(fs::exists(killedBackup));
  EXPECT_TRUE(fs::exists(live));
}

// A backup is no more readable than the drawing it keeps, whatever the .bak had been.
TEST(SafeWork, TheBackupTakesTheDrawingsMode) {
  std::string folder = freshFolder("private_bak");
  const std::string plan = folder + "/p.dwg";
  ASSERT_NO_FATAL_FAILURE(saveLine(plan, fs::perms(0600)));
  writeFile(folder + "/p.bak", "an old backup");
  fs::permissions(folder + "/p.bak", fs::perms(0644));
  HostRun again = script("private2.scr", "OPEN\n" + plan + "\nCIRCLE\n0,0\n3\nQSAVE\n");
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(entitiesIn(plan), 2);
  EXPECT_EQ(entitiesIn(folder + "/p.bak"), 1);
  EXPECT_EQ(fs::status(folder + "/p.bak").permissions(), fs::perms(0600));
  EXPECT_EQ(fs::status(plan).permissions(), fs::perms(0600));
}

TEST(SafeWork, ASaveThatIsRefusedWritesNoBackup) {
  std::string folder = freshFolder("refused_bak");
  const std::string drawing = folder + "/ro.dwg";
  ASSERT_NO_FATAL_FAILURE(saveLine(drawing, fs::perms(0444)));
  HostRun refused = script("ro2.scr", "CIRCLE\n0,0\n3\nSAVEAS\n" + drawing + "\nY\n");
  EXPECT_NE(refused.status, 0);
  EXPECT_NE(refused.output.find("Cannot save " + drawing + ": the file is read-only."),
            std::string::npos)
      << refused.output;
  EXPECT_FALSE(fs::exists(folder + "/ro.bak"));
  EXPECT_EQ(entitiesIn(drawing), 1);

  // A loop of links is no file to save over: it is refused and stays a loop.
  fs::create_symlink("b.dwg", folder + "/a.dwg");
  fs::create_symlink("a.dwg", folder + "/b.dwg");
  HostRun loop = script("loop.scr", "CIRCLE\n0,0\n3\nSAVEAS\n" + folder + "/a.dwg\n");
  EXPECT_NE(loop.status, 0);
  EXPECT_NE(
      loop.output.find("Cannot save " + folder + "/a.dwg: the name is a loop of symbolic links."),
      std::string::npos)
      << loop.output;
  EXPECT_TRUE(fs::is_symlink(folder + "/a.dwg"));
  EXPECT_TRUE(fs::is_symlink(folder + "/b.dwg"));
  EXPECT_FALSE(fs::exists(folder + "/a.bak"));
}

TEST(SafeWork, HatchFindsItsPatternsFromAnyFolderAndFolderNamesInChinese) {
  std::string elsewhere = freshFolder("hatch_elsewhere");
  std::string chinese = freshFolder("规划 图纸");
  fs::create_directories(fs::path(chinese + "/支持"));
  std::ofstream(fs::path(chinese + "/支持/acad.pat"))
      << "*GRID50, Our grid\n0, 0,0, 0,50\n90, 0,0, 0,50\n";
  const std::string hatch = "RECTANG\n0,0\n100,100\nHATCH\n%s\n1\n0\nall\n\nSAVEAS\n%s\n";
  auto scriptFor = [&](const char* pattern, const std::string& drawing) {
    char text[1024];
    std::snprintf(text, sizeof text, hatch.c_str(), pattern, drawing.c_str());
    return std::string(text);
  };
  const std::string program = std::string(PXA_BINARY_DIR) + "/bin/cadhost";
  struct Case {
    std::string environment;
    const char* pattern;
    std::string drawing;
  };
  for (const Case& c :
       {Case{"env -u PXA_DIST", "NET", elsewhere + "/net.dwg"},
        Case{"env PXA_SUPPORT_PATH='" + chinese + "/支持'", "GRID50", chinese + "/网格.dwg"}}) {
    writeFile(elsewhere + "/hatch.scr", scriptFor(c.pattern, c.drawing));
    HostRun run = cadhost_run::runShell("cd '" + elsewhere + "' && " + c.environment + " " +
                                        ownRegistry().environment() + program + " -s hatch.scr");
    EXPECT_EQ(run.status, 0) << c.pattern << run.output;
    EXPECT_EQ(entitiesIn(c.drawing), 2) << c.pattern << run.output;
  }
  HostRun unknown =
      script("hatch_bad.scr", "RECTANG\n0,0\n9,9\nHATCH\nNOSUCHPATTERN\nLINE\n0,0\n1,1\n\n");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.output.find("Unknown pattern name NOSUCHPATTERN."), std::string::npos)
      << unknown.output;
  EXPECT_EQ(unknown.output.find("Command: LINE"), std::string::npos);  // the prompt ate nothing
}
