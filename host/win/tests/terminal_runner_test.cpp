// The terminal runner: the dialog shown as text before each action, errors reported and asked
// again.
#include "host/win/terminal_runner.h"

#include <cstdio>
#include <string>
#include <vector>

#include "host/win/tests/runner_fixture.h"
#include "host/win/tests/sample_dialog.h"

namespace {

// A temporary file that stands in for the keyboard or the screen. It disappears when the
// destructor closes it.
struct MemoryFile {
  std::FILE* file = std::tmpfile();
  ~MemoryFile() { std::fclose(file); }
  std::string text() {
    // Pending output is flushed and the position set to the start, so the whole file is read each
    // time, whatever was written last.
    std::fflush(file);
    std::rewind(file);
    std::string all;
    // The character is held as an int so that EOF stays distinct from every byte, which matters
    // for UTF-8 text.
    for (int c; (c = std::fgetc(file)) != EOF;) all += char(c);
    return all;
  }
};

TEST(TerminalRunner, ShowsTheDialogAndAsksAgainAfterAMistake) {
  MemoryFile in, out;
  std::fputs("set 4242 x\n\nset 1001 李四\nclick ok\n", in.file);
  // Without going back to the start the runner would read from behind the last line and find the
  // end of input.
  std::rewind(in.file);
  TerminalActions typed(in.file, out.file);
  TerminalOutput screen(out.file);
  DialogRunner runner(typed, screen, RunnerMode::Terminal);
  ScopedDialogRunner use(runner);
  sample::SampleDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.name, L"李四");
  std::string shown = out.text();
  EXPECT_NE(shown.find("== dialog 900 \"样例\" =="), std::string::npos) << shown;
  EXPECT_NE(shown.find(" 1001 edit \"甲\""), std::string::npos) << shown;
  // The message quotes the unknown number, and the dialog stays open for the lines that follow.
  EXPECT_NE(shown.find("error: dialog 900 \"样例\" has no control 4242\n"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find(" 1001 edit \"李四\""), std::string::npos)
      << "shown again after the change: " << shown;
  EXPECT_NE(shown.find("dialog> "), std::string::npos);
  EXPECT_TRUE(runner.failed()) << "the mistake is still reported";
}

// After an action only the controls that changed are shown again; "show" shows the whole dialog.
TEST(TerminalRunner, AfterAnActionOnlyWhatChangedIsShownAndShowShowsItWhole) {
  MemoryFile in, out;
  std::fputs("set 1001 李四\ncheck 1005\nshow\nclick ok\n", in.file);
  std::rewind(in.file);
  TerminalActions typed(in.file, out.file);
  TerminalOutput screen(out.file);
  DialogRunner runner(typed, screen, RunnerMode::Terminal);
  ScopedDialogRunner use(runner);
  sample::SampleDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  const std::string shown = out.text();
  // The screens between the prompts: the dialog at first, after each action, after "show".
  std::vector<std::string> screens;
  // Each pass cuts out the text up to the next prompt and skips the prompt's 8 characters. What
  // follows the last prompt is dropped, so four input lines give four screens.
  for (std::size_t from = 0, at; (at = shown.find("dialog> ", from)) != std::string::npos;
       from = at + 8)
    screens.push_back(shown.substr(from, at - from));
  // The checks below index up to screens[3], so a wrong count must end the test here.
  ASSERT_EQ(screens.size(), 4u) << shown;
  EXPECT_NE(screens[0].find("== dialog 900 \"样例\" =="), std::string::npos) << shown;
  EXPECT_NE(screens[0].find(" 1005 check [ ] \"文字分开\""), std::string::npos) << shown;
  // Compared whole and not searched, so one more control shown would fail the test. The screen
  // starts with the echoed action.
  EXPECT_EQ(screens[1], "> set 1001 李四\n 1001 edit \"李四\"\n") << shown;
  EXPECT_EQ(screens[2], "> check 1005\n 1005 check [x] \"文字分开\"\n") << shown;
  EXPECT_NE(screens[3].find("== dialog 900 \"样例\" =="), std::string::npos) << shown;
  EXPECT_NE(screens[3].find(" 1001 edit \"李四\""), std::string::npos) << shown;
  EXPECT_FALSE(runner.failed()) << shown;
}

TEST(TerminalRunner, TheEndOfInputEndsTheDialog) {
  MemoryFile in, out;
  TerminalActions typed(in.file, out.file);
  TerminalOutput screen(out.file);
  DialogRunner runner(typed, screen, RunnerMode::Terminal);
  ScopedDialogRunner use(runner);
  sample::SampleDialog dlg;
  // The input file is empty, so the first question already meets the end and the dialog ends with
  // -1 instead of waiting.
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(runner.firstError(), L"no answer for dialog 900 \"样例\"");
}

TEST(TerminalRunner, ReadsLinesWithOrWithoutTheirEnd) {
  MemoryFile in;
  // The first line ends in CR LF, and both are removed. The second has no line end and still
  // counts as a line; only the third read answers false.
  std::fputs("a b\r\nlast", in.file);
  std::rewind(in.file);
  CString line;
  ASSERT_TRUE(readUtf8Line(in.file, line));
  EXPECT_EQ(line, L"a b");
  ASSERT_TRUE(readUtf8Line(in.file, line));
  EXPECT_EQ(line, L"last");
  EXPECT_FALSE(readUtf8Line(in.file, line));
}

}  // namespace
