// cadhost at a terminal (a pseudo-terminal here): a blank ends an answer, Escape and Ctrl-C cancel
// at once, Tab completes, Up recalls, and the history is kept for the next run; a dialog's action
// is a whole line.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "host/app/tests/cadhost_run.h"

namespace {

namespace fs = std::filesystem;

// cadhost on a pseudo-terminal; what it shows is read until an expected text appears.
class TerminalHost {
 public:
  // The history file; the settings go beside it. A module may be loaded.
  explicit TerminalHost(const std::string& history, const char* module = nullptr) {
    pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (pid_ == 0) {
      setenv("TERM", "xterm", 1);
      setenv("PXA_HISTORY", history.c_str(), 1);
      setenv("PXA_REGISTRY", (history + ".reg").c_str(), 1);
      const std::string program = std::string(PXA_BINARY_DIR) + "/bin/cadhost";
      if (module)
        execl(program.c_str(), "cadhost", "-l", module, static_cast<char*>(nullptr));
      else
        execl(program.c_str(), "cadhost", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TerminalHost() {
    if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  bool started() const { return pid_ > 0; }

  void type(const std::string& keys) {
    ASSERT_EQ(write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  // Reads the screen until `text` appears after what was seen before (at most two seconds); the
  // screen read since then.
  bool waitFor(const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (screen_.find(text, seen_) == std::string::npos) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !drain(static_cast<int>(left.count()))) return false;
    }
    seen_ = screen_.find(text, seen_) + text.size();
    return true;
  }
  // Reads what the program shows within the time; false when it showed nothing.
  bool drain(int milliseconds) {
    pollfd fd{master_, POLLIN, 0};
    if (poll(&fd, 1, milliseconds) <= 0) return false;
    char buf[4096];
    const ssize_t got = read(master_, buf, sizeof buf);
    if (got <= 0) return false;
    screen_.append(buf, static_cast<std::size_t>(got));
    return true;
  }
  // Waits until the line editor shows the prompt again over the one printed: then it reads keys
  // one by one (before that the terminal still treats Ctrl-D as a line of its own).
  bool waitForPrompt(const std::string& prompt) {
    if (!waitFor(prompt) || !waitFor(prompt)) return false;
    for (int i = 0; i < 200; ++i) {  // and until the terminal passes keys on one by one
      termios mode{};
      if (tcgetattr(master_, &mode) == 0 && !(mode.c_lflag & ICANON)) return true;
      drain(10);
    }
    return false;
  }
  // The exit status once the program ends (at most two seconds), else -1.
  int exitStatus() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      drain(10);  // the program's last output, which it may wait to see read
    }
    return -1;
  }
  const std::string& screen() const { return screen_; }
  std::size_t seen() const { return seen_; }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
  std::string screen_;
  std::size_t seen_ = 0;
};

using cadhost_run::fileText;

}  // namespace

TEST(Terminal, EscapeAndCtrlCCancelAtOnceTabCompletesAndHistoryIsKept) {
  const fs::path history =
      fs::path(PXA_BINARY_DIR) / ("terminal_test_history_" + std::to_string(getpid()));
  fs::remove(history);
  {
    TerminalHost host(history.string());
    ASSERT_TRUE(host.started());
    ASSERT_TRUE(host.waitForPrompt("Command: "));
    host.type("LINE ");  // a blank ends the answer as Enter does
    ASSERT_TRUE(host.waitForPrompt("Specify first point: ")) << host.screen();
    host.type("0,0 ");
    ASSERT_TRUE(host.waitForPrompt("Specify next point or [Undo]: ")) << host.screen();
    host.type("\x1b");  // no Enter after it
    ASSERT_TRUE(host.waitFor("*Cancel*")) << host.screen();
    ASSERT_TRUE(host.waitForPrompt("Command: "));
    host.type("CIRCLE\r");  // the Escape ate nothing of the next command
    ASSERT_TRUE(
        host.waitForPrompt("Specify center point for circle or [3P/2P/Ttr (tan tan radius)]: "))
        << host.screen();
    host.type("\x03");  // Ctrl-C inside a command
    ASSERT_TRUE(host.waitFor("*Cancel*")) << host.screen();
    ASSERT_TRUE(host.waitForPrompt("Command: "));
    host.type("HEL\t\r");  // completed to HELP
    ASSERT_TRUE(host.waitForPrompt("Enter command name or [?] <?>: ")) << host.screen();
    host.type("\x1b");
    ASSERT_TRUE(host.waitForPrompt("Command: "));
    host.type("\x04");  // the end of input with nothing changed leaves without a question
    EXPECT_EQ(host.exitStatus(), 0) << host.screen();
    EXPECT_EQ(host.screen().find("Save changes"), std::string::npos);
  }
  const std::string kept = fileText(history);
  EXPECT_NE(kept.find("CIRCLE"), std::string::npos) << kept;
  EXPECT_NE(kept.find("HELP"), std::string::npos) << kept;

  TerminalHost again(history.string());
  ASSERT_TRUE(again.waitForPrompt("Command: "));
  again.type("\x1b[A\r");  // Up (an arrow's sequence, not an Escape) recalls HELP
  ASSERT_TRUE(again.waitForPrompt("Enter command name or [?] <?>: ")) << again.screen();
  again.type("\r");
  ASSERT_TRUE(again.waitForPrompt("Command: "));
  again.type("\x04");
  EXPECT_EQ(again.exitStatus(), 0) << again.screen();
  EXPECT_EQ(again.screen().find("*Cancel*"), std::string::npos) << again.screen();
  fs::remove(history);
  fs::remove(history.string() + ".reg");
}

TEST(Terminal, ADialogActionIsAWholeLineAndAMistakeOneLineOfError) {
  const fs::path history =
      fs::path(PXA_BINARY_DIR) / ("terminal_dialog_history_" + std::to_string(getpid()));
  TerminalHost host(history.string(), "rxtestapp");
  ASSERT_TRUE(host.waitForPrompt("Command: ")) << host.screen();
  host.type("TestDialog\r");
  ASSERT_TRUE(host.waitFor("== dialog 901")) << host.screen();
  ASSERT_TRUE(host.waitForPrompt("dialog> ")) << host.screen();
  host.type("set 1001 阳光 花园\r");  // the blanks are the text's
  ASSERT_TRUE(host.waitFor("1001 edit \"阳光 花园\"")) << "shown again after the change\n"
                                                       << host.screen();
  ASSERT_TRUE(host.waitForPrompt("dialog> ")) << host.screen();
  host.type("set 4242 x\r");
  ASSERT_TRUE(host.waitFor("has no control 4242")) << host.screen();
  const std::size_t error = host.seen();
  ASSERT_TRUE(host.waitForPrompt("dialog> ")) << host.screen();
  EXPECT_EQ(host.screen().find("== dialog", error), std::string::npos)
      << "the dialog is not shown again after a mistake\n"
      << host.screen().substr(error);
  host.type("set 1002 1.5\r");
  ASSERT_TRUE(host.waitForPrompt("dialog> ")) << host.screen();
  host.type("click ok\r");
  ASSERT_TRUE(host.waitFor("name \"阳光 花园\", number 1.5")) << host.screen();
  ASSERT_TRUE(host.waitForPrompt("Command: "));
  host.type("\x04");
  EXPECT_EQ(host.exitStatus(), 0) << host.screen();
  fs::remove(history);
  fs::remove(history.string() + ".reg");
}

// Tab completes a file name inside a folder whose name holds a blank, as the file prompt takes
// blanks; the whole name is the answer, with no blank after it.
TEST(Terminal, TabCompletesInAFolderWhoseNameHoldsABlank) {
  const fs::path history =
      fs::path(PXA_BINARY_DIR) / ("terminal_tab_history_" + std::to_string(getpid()));
  const fs::path folder =
      fs::path(PXA_BINARY_DIR) / ("terminal_tab_" + std::to_string(getpid())) / "规划 方案";
  fs::create_directories(folder);
  std::ofstream(folder / "plan one.dwg") << "x";
  TerminalHost host(history.string());
  ASSERT_TRUE(host.waitForPrompt("Command: ")) << host.screen();
  host.type("OPEN\r");
  ASSERT_TRUE(host.waitForPrompt("Enter name of drawing to open: ")) << host.screen();
  host.type((folder / "pl").string() + "\t\r");
  ASSERT_TRUE(host.waitFor("Cannot open " + (folder / "plan one.dwg").string() + ": "))
      << host.screen();
  ASSERT_TRUE(host.waitForPrompt("Command: ")) << host.screen();
  host.type("\x04");
  EXPECT_EQ(host.exitStatus(), 0) << host.screen();
  fs::remove_all(folder.parent_path());
  fs::remove(history);
  fs::remove(history.string() + ".reg");
}
