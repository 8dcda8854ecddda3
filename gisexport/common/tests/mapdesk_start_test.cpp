// GisViewDlg: the map desk started from its own folder, nothing without an installation folder,
// and a program that cannot start told with its path.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "gisexport/common/common_commands.h"
#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/shell_open.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_registry.h"

namespace {

// Shell requests are recorded and cleared before and after each test, so the counts and the index
// 0 used below refer only to what GisViewDlg asked for in that test.
class MapdeskStart : public ::testing::Test {
 protected:
  void SetUp() override {
    pxaRecordShellRequests(true);
    pxaClearShellRequests();
  }
  void TearDown() override {
    pxaRecordShellRequests(false);
    pxaClearShellRequests();
  }
  // An executable map desk in the installation's mapdesk/ folder.
  void installMapdesk(const TestDist& dist) {
    const CString folder = joinPath(dist.path(), L"mapdesk");
    makeFolders(folder);
    const std::string program = nativePath(joinPath(folder, L"mapdesk"));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before chmod gives it the execute bits that make it a startable program.
    std::ofstream(program) << "#!/bin/sh\n";
    ::chmod(program.c_str(), 0755);
  }
};

TEST_F(MapdeskStart, TheProgramStartsInItsFolderWithoutParameters) {
  TestDist dist;
  installMapdesk(dist);
  CString folder;
  ASSERT_EQ(gisexport::GetMapdeskDir(folder), 1);
  CapturedOutput printed;
  gisexport::GisViewDlg();
  EXPECT_EQ(printed.text().find(L"无法启动"), std::wstring::npos) << wideToUtf8(printed.text());
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  const PxaShellRequest& started = pxaShellRequests()[0];
  EXPECT_EQ(nativePath(started.program), nativePath(joinPath(dist.path(), L"mapdesk/mapdesk")));
  EXPECT_TRUE(started.arguments.empty());
  EXPECT_EQ(nativePath(started.folder), nativePath(folder));
  // The folder is answered with its closing separator, which is why a program name can be appended
  // to it directly.
  EXPECT_EQ(nativePath(folder), nativePath(joinPath(dist.path(), L"mapdesk/")));
}

TEST_F(MapdeskStart, WithoutAnInstallationFolderNothingHappens) {
  // Only a registry is set up here and no TestDist, so there is no installation to find.
  // GetMapdeskDir then answers 0 and leaves the caller's text as it was.
  TestRegistry registry;
  CString folder = L"kept";
  EXPECT_EQ(gisexport::GetMapdeskDir(folder), 0);
  EXPECT_STREQ(folder, L"kept");
  CapturedOutput printed;
  gisexport::GisViewDlg();
  EXPECT_EQ(printed.text(), L"");
  EXPECT_TRUE(pxaShellRequests().empty());
}

TEST_F(MapdeskStart, AMissingProgramIsToldWithItsPath) {
  TestDist dist;
  CString folder;
  // installMapdesk is not called, yet the folder is still answered with 1. GetMapdeskDir does not
  // vouch for the program, and the message comes from the attempt to start it.
  ASSERT_EQ(gisexport::GetMapdeskDir(folder), 1);
  CapturedOutput printed;
  gisexport::GisViewDlg();
  EXPECT_EQ(printed.text(), L"\n无法启动" + std::wstring(folder + L"mapdesk") + L"!");
  EXPECT_TRUE(pxaShellRequests().empty());
}

}  // namespace
