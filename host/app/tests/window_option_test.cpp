// cadhost --gui --screenshot: runs a script in the window, writes its picture and exits.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "host/app/tests/cadhost_run.h"

namespace {

// Runs the command through a shell and gives its exit code, or -1 when the shell did not end by a
// normal exit. Qt's offscreen platform needs no display, and the empty standard input keeps a
// prompt from waiting on the terminal. The registry's environment text is joined directly to the
// binary's path, so it has to bring its own trailing space.
int runWindow(const std::string& args) {
  const std::string command = "QT_QPA_PLATFORM=offscreen " + ownRegistry().environment() +
                              PXA_BINARY_DIR + "/bin/cadhost --gui " + args +
                              " >/dev/null 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string path(const std::string& name) { return std::string(PXA_BINARY_DIR) + "/" + name; }

// Checks bytes 1 to 3 of the eight-byte PNG signature. A missing file, or one shorter than 8
// bytes, leaves the stream failed and gives false.
bool isPng(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  return in && std::string(head + 1, 3) == "PNG";
}

}  // namespace

TEST(CadhostWindow, AScreenshotRunsTheScriptAndWritesThePicture) {
  const std::string script = path("window_option.scr"), png = path("window_option.png");
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before cadhost reads it. The empty line after 100,50 ends LINE.
  std::ofstream(script) << "OSMODE\n0\nLINE\n0,0\n100,50\n\nZOOM\ne\n";
  // A picture left by an earlier run would satisfy isPng even if this run wrote none.
  std::filesystem::remove(png);
  EXPECT_EQ(runWindow("--screenshot " + png + " -s " + script), 0);
  EXPECT_TRUE(isPng(png));
  std::filesystem::remove(script);
}

// Kept in the screenshots folder for looking at: a site plan seen on the paper of Layout1 through
// the viewport that the layout makes when it is first current.
TEST(CadhostWindow, AScreenshotOfAPaperLayoutIsKept) {
  const std::string folder = path("screenshots");
  std::filesystem::create_directories(folder);
  const std::string script = folder + "/layout_cadhost.scr", png = folder + "/layout_cadhost.png";
  std::ofstream(script) << "OSMODE\n0\nRECTANG\n0,0\n300,200\nCIRCLE\n150,100\n40\n"
                           "LINE\n0,100\n300,100\n\nLINE\n150,0\n150,200\n\n"
                           "CTAB\nLayout1\nZOOM\nE\n";
  std::filesystem::remove(png);
  EXPECT_EQ(runWindow("--screenshot " + png + " -s " + script), 0);
  EXPECT_TRUE(isPng(png));
}

TEST(CadhostWindow, ADrawingThatFailsToOpenStillShowsTheWindowAndExitsNonZero) {
  const std::string png = path("window_missing.png");
  std::filesystem::remove(png);
  // Exit code 1 here stands apart from the 2 that usage errors give in the next test.
  EXPECT_EQ(runWindow("--screenshot " + png + " " + path("no_such_drawing.dwg")), 1);
  EXPECT_TRUE(isPng(png));
}

TEST(CadhostWindow, WindowOptionsWithoutTheWindowAreUsageErrors) {
  // Neither command line has --gui. The shell splits the first entry into the option and its file
  // name.
  for (const char* option : {"--screenshot x.png", "--timing"}) {
    const std::string command =
        std::string(PXA_BINARY_DIR) + "/bin/cadhost " + option + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << option;
  }
}

// The lines cadhost printed that start with "paint: ".
std::vector<std::string> paintLines(const std::string& args) {
  // Unlike runWindow, this keeps standard output, where the paint lines are looked for, and drops
  // only the error output.
  const std::string command = "QT_QPA_PLATFORM=offscreen " + ownRegistry().environment() +
                              PXA_BINARY_DIR + "/bin/cadhost --gui " + args +
                              " 2>/dev/null </dev/null";
  std::vector<std::string> lines;
  FILE* out = ::popen(command.c_str(), "r");
  if (!out) return lines;
  char line[512];
  // rfind with position 0 can match only at the start, so it is a prefix test. The kept lines
  // still end in their newline.
  while (std::fgets(line, sizeof line, out))
    if (std::string(line).rfind("paint: ", 0) == 0) lines.emplace_back(line);
  ::pclose(out);
  return lines;
}

TEST(CadhostWindow, TimingPrintsTheFirstPaintAndTwoPansAfterTheScript) {
  const std::string script = path("window_timing.scr"), png = path("window_timing.png");
  // Circles across the drawing, so that the pans have something to draw.
  std::ofstream written(script);
  // Centres run from x = 0 to 90 in steps of 10 with radius 4, which leaves a gap of 2 between
  // neighbours.
  for (int i = 0; i < 10; ++i) written << "CIRCLE\n" << i * 10 << ",0\n4\n";
  written << "ZOOM\ne\n";
  // The stream lives until the test ends, so without this close cadhost could read a script still
  // partly in the buffer.
  written.close();
  const std::vector<std::string> lines =
      paintLines("--timing --screenshot " + png + " -s " + script);
  // ASSERT rather than EXPECT: the lines below index three entries and must not run with fewer.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("paint: first ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(" ms, "), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1].rfind("paint: pan ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("paint: pan ", 0), 0u) << lines[2];
  std::filesystem::remove(script);
}

TEST(CadhostWindow, WithoutTimingNoPaintIsPrinted) {
  const std::string script = path("window_untimed.scr"), png = path("window_untimed.png");
  std::ofstream(script) << "CIRCLE\n0,0\n4\n";
  EXPECT_TRUE(paintLines("--screenshot " + png + " -s " + script).empty());
  std::filesystem::remove(script);
}
