// Programs started by the shell's extended execute: parameters split as a command line is, the
// working folder, no shell, recorded while a test records, failures reported; and the computer
// name.
#include "host/win/shell_execute.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/win/computer_name.h"
#include "host/win/shell_open.h"

namespace {

// Checks how programs are started, how parameter text is split and how the computer name is
// reported. The fixture switches request recording on and clears the list before its tests, then
// undoes both afterwards, because that state is shared by the whole process. Tests on the fixture
// place a small script in a temporary folder and pass it to ShellExecuteEx, then look either at
// the recorded request or, with recording off, at the file the script wrote. The splitting and
// name tests need no fixture.
class ShellExecute : public ::testing::Test {
 protected:
  TemporaryFolder folder{L"pxa-execute"};
  void SetUp() override {
    pxaRecordShellRequests(true);
    pxaClearShellRequests();
  }
  void TearDown() override {
    pxaRecordShellRequests(false);
    pxaClearShellRequests();
  }
  // An executable script in the folder that writes its arguments and working folder to "out".
  CString program(const char* name) {
    const std::string path = nativePath(folder.path()) + "/" + name;
    // The script prints its folder, the argument count, one argument per line and finally the word
    // end, which tells the reader that the output is complete. The stream is a temporary, so the
    // file is flushed and closed at the end of this statement, before it can be run.
    std::ofstream(path) << "#!/bin/sh\n{ pwd; printf '%s\\n' \"$#\" \"$@\" end; } > '"
                        << nativePath(folder.path()) << "/out'\n";
    ::chmod(path.c_str(), 0755);
    return utf8ToWideLenient(path).c_str();
  }
  // The started program runs on its own, so the file is polled every 20 ms, for about 5 seconds in
  // all. An empty string means that the end marker never appeared.
  std::string outputWhenWritten() {
    for (int i = 0; i < 250; ++i) {
      std::ifstream in(nativePath(folder.path()) + "/out");
      std::stringstream text;
      text << in.rdbuf();
      if (text.str().find("end\n") != std::string::npos) return text.str();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
  }
};

TEST(CommandLines, ParametersAreSplitAsACommandLineIs) {
  struct Case {
    const wchar_t* text;
    std::vector<CString> arguments;
  };
  // Backslashes count as escapes only before a quote. Three and a quote give one backslash and a
  // literal quote; two and a quote give one backslash and open a quoted part; the one in a\b
  // stays. Inside quotes, a doubled quote yields one quote. An empty pair of quotes is still an
  // argument, whereas null and blank text give none.
  for (const Case& c : std::initializer_list<Case>{
           {nullptr, {}},
           {L"  ", {}},
           {L"a  b\tc", {L"a", L"b", L"c"}},
           {L"\"C:\\Program Files\\x\" -v", {L"C:\\Program Files\\x", L"-v"}},
           {L"\"\"", {L""}},
           {L"a\\\\\\\"b", {L"a\\\"b"}},
           {L"a\\\\\"b c\"", {L"a\\b c"}},
           {L"a\\b \"x\"\"y\"", {L"a\\b", L"x\"y"}},
           {L"$HOME;rm x", {L"$HOME;rm", L"x"}},
       }) {
    EXPECT_EQ(splitCommandLine(c.text), c.arguments) << (c.text ? wideToUtf8(c.text) : "null");
  }
}

TEST_F(ShellExecute, ARecordingTestSeesTheProgramItsParametersAndFolder) {
  const CString mapdesk = program("mapdesk");
  SHELLEXECUTEINFO info{};
  info.lpVerb = L"open";
  info.lpFile = mapdesk;
  info.lpParameters = L"-m \"规划 图.mxd\"";
  info.lpDirectory = folder.path();
  ASSERT_TRUE(ShellExecuteEx(&info));
  // By the Windows convention, values above 32 mean success and lower ones are error codes.
  EXPECT_GT(info.hInstApp, 32);
  ASSERT_EQ(pxaShellRequests().size(), 1u);
  const PxaShellRequest& request = pxaShellRequests()[0];
  EXPECT_EQ(request.program, mapdesk);
  EXPECT_EQ(request.arguments, (std::vector<CString>{L"-m", L"规划 图.mxd"}));
  EXPECT_EQ(request.folder, folder.path());
}

TEST_F(ShellExecute, FailuresAreReportedAndNothingIsRecorded) {
  // The script has to exist so that the last two cases fail because of the folder and the verb,
  // not because of a missing file.
  program("mapdesk");
  struct Case {
    const wchar_t* file;
    const wchar_t* folder;
    const wchar_t* verb;
    int code;
  };
  const CString missingFolder = joinPath(folder.path(), L"gone");
  for (const Case& c : std::initializer_list<Case>{
           {L"nosuch", folder.path(), nullptr, SE_ERR_FNF},
           {L"./nosuch", folder.path(), nullptr, SE_ERR_FNF},
           {nullptr, nullptr, nullptr, SE_ERR_FNF},
           {L"mapdesk", missingFolder, nullptr, SE_ERR_PNF},
           {L"./mapdesk", folder.path(), L"print", SE_ERR_NOASSOC},
       }) {
    SHELLEXECUTEINFO info{};
    info.lpVerb = c.verb;
    info.lpFile = c.file;
    info.lpDirectory = c.folder;
    EXPECT_FALSE(ShellExecuteEx(&info)) << (c.file ? wideToUtf8(c.file) : "null");
    EXPECT_EQ(info.hInstApp, c.code) << (c.file ? wideToUtf8(c.file) : "null");
  }
  EXPECT_TRUE(pxaShellRequests().empty());
}

TEST_F(ShellExecute, AProgramStartsInItsFolderWithItsParametersAndNoShell) {
  program("mapdesk");
  pxaRecordShellRequests(false);
  const char* display = std::getenv("DISPLAY");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string kept = display ? display : "";
  ::setenv("DISPLAY", ":99", 1);
  SHELLEXECUTEINFO info{};
  info.lpFile = L"./mapdesk";  // relative to the working folder
  info.lpParameters = L"\"a b\" $HOME;echo x";
  info.lpDirectory = folder.path();
  const BOOL started = ShellExecuteEx(&info);
  // Restored before the assertion, since a failing ASSERT_TRUE leaves the test at once and later
  // tests would inherit the changed display.
  display ? ::setenv("DISPLAY", kept.c_str(), 1) : ::unsetenv("DISPLAY");
  ASSERT_TRUE(started);
  // Three arguments arrive: the quoted one without its quotes, then $HOME;echo unexpanded and in
  // one piece, then x. A shell would have replaced the variable and split at the semicolon.
  EXPECT_EQ(outputWhenWritten(),
            nativePath(folder.path()) + "\n3\na b\n$HOME;echo\nx\nend\n");
  EXPECT_TRUE(pxaShellRequests().empty());
}

TEST(ComputerName, TheHostNameInCapitalsInSixteenCharacters) {
  char host[256] = {};
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  // Keeps the part before the first dot, or the whole name if there is none, and at most 15
  // characters, which with the terminator fill the buffer of 16.
  std::string expected = std::string(host).substr(0, std::string(host).find('.')).substr(0, 15);
  for (char& c : expected) c = char(std::toupper(static_cast<unsigned char>(c)));
  wchar_t buffer[16];
  DWORD size = 16;
  ASSERT_TRUE(GetComputerName(buffer, &size));
  EXPECT_EQ(wideToUtf8(buffer), expected);
  // On success the size comes back as the length without the terminator; on failure, below, as the
  // room needed with it.
  EXPECT_EQ(size, expected.size());
  DWORD small = 1;
  EXPECT_FALSE(GetComputerName(buffer, &small));
  EXPECT_EQ(small, expected.size() + 1);
}

}  // namespace
