// A scripted runner installed for one test, with its actions and transcript.
#pragma once
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/win/dialog_runner.h"

// Answers the queued lines; before each answer it may let the test look at the dialog.
class InspectingActions : public ActionSource {
 public:
  std::vector<CString> lines;
  std::function<void(size_t)> beforeAnswer;  // gets the index of the line about to be answered
  bool nextAction(CString& line) override {
    if (beforeAnswer) beforeAnswer(next_);
    if (next_ >= lines.size()) return false;
    line = lines[next_++];
    return true;
  }
  size_t answered() const { return next_; }

 private:
  size_t next_ = 0;
};

class RunnerTest : public ::testing::Test {
 protected:
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};

  void play(std::initializer_list<const wchar_t*> lines) {
    for (const wchar_t* l : lines) actions.lines.push_back(l);
  }
  bool shown(const CString& line) const {
    const auto& t = runner.transcript();
    return std::find(t.begin(), t.end(), line) != t.end();
  }
  std::string transcript() const {
    std::string all;
    for (const CString& l : runner.transcript()) all += wideToUtf8(l.str()) + "\n";
    return all;
  }
};
