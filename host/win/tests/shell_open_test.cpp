// Files and addresses opened on the desktop: one argument to a fixed program, never a shell;
// recorded and printed without a desktop.
#include "host/win/shell_open.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include "host/base/paths.h"
#include "host/rx/print.h"

namespace {

// Sets an environment variable for the scope; restores what it was.
class ScopedEnv {
 public:
  // Keeps the name as a pointer, so the string must outlive the object; the callers pass literals.
  // The old value is copied before it is overwritten, and had_ tells a variable that was empty
  // from one that was not set. A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

// Polls for up to about 4 seconds until the script's closing end line is there, so a half-written
// file is never returned; gives an empty string on timeout.
std::string readWhenWritten(const std::string& file) {
  for (int i = 0; i < 200; ++i) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("end\n") != std::string::npos) return text.str();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

}  // namespace

TEST(ShellOpen, TheBrowserGetsTheAddressAsItsOneArgumentWithoutAShell) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder.ok());
  const std::string base = nativePath(folder.path());
  const std::string program = base + "/browser", out = base + "/args";
  {
    // The inner block closes the script before it is made executable and started.
    std::ofstream script(program);
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" end > '" << out << "'\n";
  }
  ::chmod(program.c_str(), 0755);
  ScopedEnv display("DISPLAY", ":99");
  // BROWSER may list several programs separated by colons; the first one is expected to run.
  ScopedEnv browser("BROWSER", (program + ":other").c_str());
  pxaRecordShellRequests(false);
  pxaClearShellRequests();

  // Contains a space, a semicolon, a command substitution and backquotes. A shell would split or
  // run these, so the count of 1 and the unchanged text show that none was involved.
  const CString address = L"file:///a b/x;touch y$(id)`id`.html";
  ASSERT_TRUE(pxaOpenInBrowser(address));
  EXPECT_EQ(readWhenWritten(out), "1\nfile:///a b/x;touch y$(id)`id`.html\nend\n");
  EXPECT_TRUE(pxaShellRequests().empty());
}

TEST(ShellOpen, WithoutADesktopTheRequestIsRecordedAndPrinted) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv browser("BROWSER", nullptr);
  pxaRecordShellRequests(false);
  pxaClearShellRequests();
  // Must exist before the calls below so that it catches the line they print.
  CapturedOutput out;
  EXPECT_TRUE(pxaOpenWithProgram(L"/plans/plan.dwg.bak"));
  EXPECT_TRUE(pxaOpenInBrowser(L"https://example.org/"));
  // An empty path is refused and adds no request, hence the count of two below.
  EXPECT_FALSE(pxaOpenWithProgram(L""));
  ASSERT_EQ(pxaShellRequests().size(), 2u);
  EXPECT_EQ(pxaShellRequests()[0].program, L"xdg-open");
  EXPECT_EQ(pxaShellRequests()[0].argument, L"/plans/plan.dwg.bak");
  EXPECT_EQ(pxaShellRequests()[1].program, L"xdg-open");
  EXPECT_NE(out.text().find(L"No desktop: xdg-open would open \"https://example.org/\"."),
            std::wstring::npos)
      << out.text();
}
