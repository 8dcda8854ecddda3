// cadhost run as a program on scripts: what it prints and how it exits.
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "host/app/tests/cadhost_run.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dimension.h"
#include "host/db/opened.h"

TEST(Cadhost, LoadsAModuleRunsItsCommandsAndUnloadsIt) {
  // The module is used in three ways before it is unloaded: as a command, as a LISP function (1 +
  // 2.5 = 3.5) and as a command defined by c:testlisp.
  HostRun run = script("cadhost_a.scr",
                       "ARX\nLoad\nrxtestapp\nTestHello\n(testadd 1 2.5)\ntestlisp\n"
                       "ARX\n?\nARX\nUnload\nrxtestapp.so\nARX\n?\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\nCommand: TestHello\nHello from rxtestapp"), std::string::npos);
  EXPECT_NE(run.output.find("(testadd 1 2.5)\n3.5"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("c:testlisp ran"), std::string::npos);
  // "Command:" right after the module's line means it is the last one listed; after the unload
  // below, the prompt follows the heading directly, so the list is empty.
  EXPECT_NE(run.output.find("Loaded applications:\n  rxtestapp.so\nCommand:"), std::string::npos);
  EXPECT_NE(run.output.find("rxtestapp.so unloaded."), std::string::npos);
  EXPECT_NE(run.output.find("Loaded applications:\nCommand:"), std::string::npos);
}

TEST(Cadhost, UnloadedCommandsAreGone) {
  // The unload takes the name without ".so" here, while the test above gives it with the ending.
  // TestHello then has to be unknown, which stops the script with status 1.
  HostRun run = script("cadhost_b.scr", "APPLOAD\nrxtestapp\nARX\nUnload\nrxtestapp\nTestHello\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Unknown command \"TESTHELLO\"."), std::string::npos) << run.output;
}

TEST(Cadhost, LoadingTheSameModuleTwiceRegistersOnce) {
  // The module is asked for three times: by -l before the script, by its bare name and by its full
  // path. All must lead to the same loaded module, or its init message and its line in the list
  // would appear more than once.
  HostRun run = script(
      "cadhost_c.scr",
      "APPLOAD\nrxtestapp\nAPPLOAD\n" + std::string(PXA_BINARY_DIR) + "/lib/rxtestapp.so\nARX\n?\n",
      "-l rxtestapp");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(countOf(run.output, "rxtestapp: init"), 1) << run.output;
  EXPECT_EQ(countOf(run.output, "  rxtestapp.so"), 1) << run.output;
}

// Each case must end with status 1 and say why. The QUIT after a failing line makes the status
// tell something: a host that went on would reach it and exit with 0.
TEST(Cadhost, FailuresStopTheScriptWithANonZeroStatus) {
  struct Case {
    const char* name;
    std::string text;
    std::string extra;
    const char* says;
  };
  for (const Case& c : {
           // In the fourth case -l fails during start-up, before the script is read. The fifth
           // gives its length, 7, because the text holds a zero byte at which a plain C string
           // would end.
           Case{"cadhost_d1.scr", "NOSUCHCOMMAND\nQUIT\n", "",
                "Unknown command \"NOSUCHCOMMAND\"."},
           Case{"cadhost_d2.scr", "APPLOAD\nno_such_module\nQUIT\n", "",
                "Cannot load no_such_module: file not found."},
           Case{"cadhost_d3.scr", "ARX\n", "", "Input ended inside the command ARX."},
           Case{"cadhost_d4.scr", "QUIT\n", "-l no_such_module", "file not found"},
           Case{"cadhost_d5.scr", std::string("ARX\n\0\1\2", 7), "", "binary data"},
           Case{"cadhost_d6.scr", "ARX\nUnload\nnot_loaded\n", "", "not_loaded is not loaded."},
       }) {
    HostRun run = script(c.name, c.text, c.extra);
    EXPECT_EQ(run.status, 1) << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.name << "\n" << run.output;
  }
  // Here the script file itself is absent, so the host fails after start-up without running a
  // command.
  HostRun missing = cadhost("-s " + tempPath("cadhost_missing.scr"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("Cannot open script file"), std::string::npos);
}

TEST(Cadhost, TheLocalTimeFromTheEnvironmentMustBeATime) {
  const std::string path = tempPath("cadhost_time.scr");
  writeFile(path, "QUIT\n");
  // Calls runShell directly, as the variable has to stand before the program's name; the quotes
  // keep the blank between date and time inside one value.
  auto run = [&](const std::string& time) {
    return runShell("PXA_LOCAL_TIME='" + time + "' " + ownRegistry().environment() +
                    PXA_BINARY_DIR + "/bin/cadhost -s " + path);
  };
  EXPECT_EQ(run("2020-06-15 10:30:00").status, 0);
  // main checks the time before it registers the host or loads anything, and gives the usage
  // status 2 instead of the 1 of a failed run.
  HostRun bad = run("tomorrow");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("PXA_LOCAL_TIME \"tomorrow\" is not a time"), std::string::npos)
      << bad.output;
  std::remove(path.c_str());
}

TEST(Cadhost, ADrawingThatCannotBeOpenedStopsTheHost) {
  // The drawing is opened before the script starts, so its QUIT, which would end with status 0, is
  // not reached.
  HostRun run = script("cadhost_f.scr", "QUIT\n", tempPath("cadhost_missing.dwg"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("cadhost_missing.dwg"), std::string::npos) << run.output;
}

TEST(Cadhost, QuitEndsTheScriptAndUsageErrorsSayHow) {
  HostRun run = script("cadhost_e.scr", "QUIT\nNOSUCHCOMMAND\n");
  EXPECT_EQ(run.status, 0) << run.output;
  // The name must not even be echoed, which shows that the line after QUIT was not read.
  EXPECT_EQ(run.output.find("NOSUCHCOMMAND"), std::string::npos);
  HostRun bad = cadhost("-x");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("usage: cadhost"), std::string::npos);
}

TEST(Cadhost, TerminalInputRunsUntilItEnds) {
  std::string path = tempPath("cadhost_terminal.txt");
  // The second FILEDIA must offer <0>, the value set before the unknown command: this proves both
  // that the loop survived the error and that the setting was kept. The empty line accepts the
  // offered value.
  writeFile(path, "FILEDIA\n0\nNOSUCHCOMMAND\nFILEDIA\n\n");
  // The `#` turns what runShell appends, " 2>&1 </dev/null", into a shell comment; otherwise the
  // later redirection would replace the file as standard input.
  HostRun run = cadhost("< " + path + " #");  // the terminal goes on after an error
  std::remove(path.c_str());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Enter new value for FILEDIA <0>: "), std::string::npos) << run.output;
}

TEST(Cadhost, StartsWithAnEmptyDrawingThatCommandsDrawIn) {
  std::string drawing = tempPath("cadhost_lines.dwg");
  // A file left by an earlier run could otherwise pass for the one saved here.
  std::remove(drawing.c_str());
  HostRun run =
      script("cadhost_lines.scr", "LINE\n0,0\n100,0\n100,60\n\nSAVEAS\n" + drawing + "\n");
  ASSERT_EQ(run.status, 0) << run.output;

  // False builds no default drawing, since readDwgFile fills the database from the file.
  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(std::wstring(drawing.begin(), drawing.end()).c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  ASSERT_TRUE(space);
  // Three points give two line objects; the empty answer ends LINE.
  EXPECT_EQ(space->entityIds().size(), 2u) << run.output;
  std::remove(drawing.c_str());
}

// A sheet of each kind of dimension made by commands: saved, written to DXF and drawn.
TEST(Cadhost, DimensionCommandsMakeASheetThatIsSavedWrittenAndDrawn) {
  std::string drawing = tempPath("cadhost_dims.dwg"), dxf = tempPath("cadhost_dims.dxf"),
              png = tempPath("cadhost_dims.png");
  for (const std::string& file : {drawing, dxf, png}) std::remove(file.c_str());
  // The picks lie on the objects they measure: 125,20 is 15 to the right of the circle's centre
  // 110,20, and 40,80 and 20,100 lie on the two lines that leave 0,80 at 0 and 45 degrees. Two
  // linear, one aligned, one radius, one diameter and two angular dimensions make the seven
  // expected below.
  HostRun run = script("cadhost_dims.scr",
                       "LINE\n0,0\n60,0\n60,40\n\n"
                       "DIMLINEAR\n0,0\n60,0\n30,-12\n"
                       "DIMLINEAR\n60,0\n60,40\n75,20\n"
                       "DIMALIGNED\n0,0\n60,40\n22,38\n"
                       "CIRCLE\n110,20\n15\n"
                       "DIMRADIUS\n125,20\n120,35\n"
                       "CIRCLE\n170,20\n15\n"
                       "DIMDIAMETER\n185,20\n180,30\n"
                       "LINE\n0,80\n50,80\n\nLINE\n0,80\n35,115\n\n"
                       "DIMANGULAR\n40,80\n20,100\n30,90\n"
                       "ARC\n130,80\n150,100\n170,80\n"
                       "DIMANGULAR\n150,100\n150,110\n"
                       "SAVEAS\n" +
                           drawing + "\nDXFOUT\n" + dxf + "\nZOOM\nE\nPNGOUT\n" + png + "\n\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(countOf(run.output, "Dimension text = "), 7) << run.output;
  EXPECT_NE(run.output.find("Dimension text = R15"), std::string::npos) << run.output;

  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(std::wstring(drawing.begin(), drawing.end()).c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  int dimensions = 0;
  // Opening an object as AcDbDimension gives nothing for another class, so the four lines, two
  // circles and the arc are not counted.
  for (AcDbObjectId id : space->entityIds())
    dimensions += Opened<AcDbDimension>(id, AcDb::kForRead) ? 1 : 0;
  EXPECT_EQ(dimensions, 7);
  FILE* picture = std::fopen(png.c_str(), "rb");
  EXPECT_NE(picture, nullptr);
  if (picture) std::fclose(picture);
  for (const std::string& file : {drawing, dxf, png}) std::remove(file.c_str());
}

TEST(Cadhost, HelpAndVersionGoToStandardOutputAndExitZero) {
  const std::string program = std::string(PXA_BINARY_DIR) + "/bin/cadhost";
  // The parentheses matter: standard error is dropped inside them, before runShell's own 2>&1
  // applies. Without them that later redirection would win and mix both streams. No registry of
  // the test's own is needed, as main answers these options before it registers the host.
  auto standardOutputOf = [&](const std::string& args) {
    return runShell("(" + program + " " + args + " 2>/dev/null)");
  };
  HostRun help = standardOutputOf("--help");
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the start, so the usage must be the first thing
  // printed.
  EXPECT_EQ(help.output.rfind("usage: cadhost [-l MODULE]... [-s SCRIPT] [/p PROFILE] [/nologo] "
                              "[DRAWING | SCRIPT.scr]\n",
                              0),
            0u)
      << help.output;
  for (const char* told : {"PXA_DIST", "PXA_SUPPORT_PATH", "PXA_HISTORY", "Escape", "ACADPREFIX"})
    EXPECT_NE(help.output.find(told), std::string::npos) << told;
  HostRun version = standardOutputOf("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("cadhost ", 0), 0u) << version.output;
  HostRun wrong = standardOutputOf("--no-such-option");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.output, "");  // the usage goes to standard error then
}

TEST(Cadhost, EverydayCommandsAndSnapsInAScript) {
  // The picks are slightly off on purpose, so that the snaps have work to do: END near 0.5,0.3
  // must give the corner 0,0, and MID near 50,0.2 the middle of the lower side, 50,0.
  HostRun run = script("cadhost_everyday.scr",
                       "RECTANG\n0,0\n100,60\n"
                       "OFFSET\n5\n50,0\n50,-10\n\n"
                       "AREA\nO\n50,-5\n"
                       "DIST\nEND\n0.5,0.3\nEND\n99.5,59.5\n"
                       "ID\nMID\n50,0.2\n"
                       "LINE\n20,20\n40,20\n\n"
                       "EXTEND\n\n39,20\n\n"
                       "DIST\n20,20\nEND\n99,20.1\n");
  ASSERT_EQ(run.status, 0) << run.output;
  // Offset outwards by 5, the 100 x 60 rectangle becomes 110 x 70: area 7700, perimeter 360.
  EXPECT_NE(run.output.find("Area = 7700.0000, Perimeter = 360.0000"), std::string::npos)
      << run.output;
  // From corner to corner of the first rectangle: the root of 100² + 60² is 116.6190, and the
  // angle is 30.96 degrees, shown as 31.
  EXPECT_NE(run.output.find("Distance = 116.6190,  Angle in XY Plane = 31"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("X = 50.0000     Y = 0.0000     Z = 0.0000"), std::string::npos)
      << run.output;
  // EXTEND takes the line's right end from x = 40 to the inner rectangle's side at x = 100, so it
  // is 80 long from x = 20. Left as it was it would measure 20, and carried on to the outer
  // rectangle 85.
  EXPECT_NE(run.output.find("Distance = 80.0000"), std::string::npos) << run.output;
}

// WBLOCK writes picked objects to a drawing file, which INSERT brings back as a block.
TEST(Cadhost, WblockOfASelectionAndInsertOfThatFile) {
  std::string part = tempPath("cadhost_wblock_part.dwg"), drawing = tempPath("cadhost_wblock.dwg");
  for (const std::string& file : {part, drawing}) std::remove(file.c_str());
  // The window from -1,-1 to 200,200 holds the first line and the circle but not the line at
  // 500,500, hence two objects written. The empty answers after the insertion point 300,0 take the
  // defaults of the prompts that follow.
  HostRun run = script("cadhost_wblock.scr",
                       "LINE\n0,0\n100,0\n\n"
                       "CIRCLE\n50,50\n10\n"
                       "LINE\n500,500\n600,500\n\n"
                       "WBLOCK\n" +
                           part +
                           "\n\n0,0\nw -1,-1 200,200\n\n"
                           "INSERT\n" +
                           part +
                           "\n300,0\n\n\n\n"
                           "SAVEAS\n" +
                           drawing + "\n");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("2 objects written to"), std::string::npos) << run.output;

  AcDbDatabase written(false);
  ASSERT_EQ(written.readDwgFile(std::wstring(part.begin(), part.end()).c_str()), Acad::eOk);
  EXPECT_EQ(
      Opened<AcDbBlockTableRecord>(written.modelSpaceId(), AcDb::kForRead)->entityIds().size(), 2u);

  AcDbDatabase db(false);
  ASSERT_EQ(db.readDwgFile(std::wstring(drawing.begin(), drawing.end()).c_str()), Acad::eOk);
  Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
  // Three drawn objects and the block reference.
  ASSERT_EQ(space->entityIds().size(), 4u) << "the picked objects stay";
  // INSERT ran last, so its reference is the last entity of model space.
  Opened<AcDbBlockReference> reference(space->entityIds().back(), AcDb::kForRead);
  ASSERT_TRUE(reference);
  EXPECT_TRUE(reference->position().isEqualTo({300, 0, 0}));
  Opened<AcDbBlockTableRecord> block(reference->blockTableRecord(), AcDb::kForRead);
  // The block takes its name from the file's, without folder and extension.
  EXPECT_EQ(block->nameRef(), L"cadhost_wblock_part");
  EXPECT_EQ(block->entityIds().size(), 2u);
  for (const std::string& file : {part, drawing}) std::remove(file.c_str());
}

// INSUNITS set in one run is read back from the drawing file and from DXF, and PLOT's 1:n
// follows it: 400 x 300 metres at 1:1000 need 400 x 300 mm, more than A4 holds.
TEST(Cadhost, InsunitsIsKeptWithTheDrawingAndItsDxfAndPlotScalesFollowIt) {
  const std::string drawing = tempPath("cadhost_metres.dwg"), dxf = tempPath("cadhost_metres.dxf"),
                    plot = tempPath("cadhost_metres.pdf");
  // INSUNITS is set once through SETVAR and once by its own name; each drawing made so is then
  // opened as DWG and as DXF, which gives four plots.
  for (const char* set : {"SETVAR\nINSUNITS\n6\n", "INSUNITS\n6\n"}) {
    for (const std::string& file : {drawing, dxf}) std::remove(file.c_str());
    HostRun made =
        script("cadhost_metres.scr", std::string(set) + "LINE\n0,0\n400,300\n\nSAVEAS\n" + drawing +
                                         "\nDXFOUT\n" + dxf + "\n");
    ASSERT_EQ(made.status, 0) << made.output;
    for (const std::string& opened : {drawing, dxf}) {
      // Removed before each run, so that a file found afterwards can only come from this plot.
      std::remove(plot.c_str());
      // 400 x 300 m at 1:1000 need some 400 x 300 mm: more than A4, so the plot is refused.
      HostRun run = script("cadhost_metres_plot.scr",
                           "INSUNITS\n\nPLOT\n" + plot + "\nExtents\nA4\n1:1000\n\n", opened);
      // The refusal counts as an error and stops the script. If the units were lost and read as
      // millimetres, 400 units at 1:1000 would need 0.4 mm, the plot would fit and the status
      // would be 0.
      ASSERT_NE(run.status, 0) << opened << "\n" << run.output;
      // The empty answer to INSUNITS changes nothing; it is there to make the prompt show the
      // value read from the file.
      EXPECT_NE(run.output.find("Enter new value for INSUNITS <6>: "), std::string::npos)
          << opened << "\n"
          << run.output;
      EXPECT_NE(run.output.find("does not fit the paper at this scale: it needs 4"),
                std::string::npos)
          << opened << "\n"
          << run.output;
      EXPECT_FALSE(std::filesystem::exists(plot)) << opened;
    }
  }
  for (const std::string& file : {drawing, dxf, plot}) std::remove(file.c_str());
}
