// cadhost --gui --screenshot: runs a script in the window, writes its picture and exits.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include <sys/wait.h>

#include "host/app/tests/cadhost_run.h"

namespace {

int runWindow(const std::string& args) {
  const std::string command = "QT_QPA_PLATFORM=offscreen " + ownRegistry().environment() +
                              PXA_BINARY_DIR + "/bin/cadhost --gui " + args +
                              " >/dev/null 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string path(const std::string& name) { return std::string(PXA_BINARY_DIR) + "/" + name; }

bool isPng(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  char head[8] = {};
  in.read(head, 8);
  return in && std::string(head + 1, 3) == "PNG";
}

}  // namespace

TEST(CadhostWindow, AScreenshotRunsTheScriptAndWritesThePicture) {
  const std::string script = path("window_option.scr"), png = path("window_option.png");
  std::ofstream(script) << "OSMODE\n0\nLINE\n0,0\n100,50\n\nZOOM\ne\n";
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
  EXPECT_EQ(runWindow("--screenshot " + png + " " + path("no_such_drawing.dwg")), 1);
  EXPECT_TRUE(isPng(png));
}

TEST(CadhostWindow, AScreenshotWithoutTheWindowIsAUsageError) {
  const std::string command =
      std::string(PXA_BINARY_DIR) + "/bin/cadhost --screenshot x.png >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
}
