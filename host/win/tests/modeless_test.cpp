// Modeless windows live until they are destroyed and post their work to the command line.
#include <algorithm>
#include <memory>

#include "host/win/command_post.h"
#include "host/win/dialog.h"
#include "host/win/tests/runner_fixture.h"

namespace {

const DialogTemplate kPalette{
    128, L"计算器", {{1037, ControlKind::Edit}, {1038, ControlKind::Button, L"计算"}}};

// Outlives the single test, because the poster captures nothing and needs a fixed place for its
// texts; TearDown empties it for the next one.
std::vector<CString>& posted() {
  static std::vector<CString> texts;
  return texts;
}

class Palette : public CDialog {
 public:
  Palette() : CDialog(kPalette) {}
  bool destroyed = false;
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onClicked(1038, &Palette::OnCompute)};
    return map;
  }
  void OnCompute() {
    CString text;
    GetDlgItemText(1037, text);
    // A refused post leaves a mark of its own, so that a test can tell it from a handler that
    // never ran.
    if (!postToCommandLine(L"M_Compute " + text)) posted().push_back(L"(not posted)");
  }
  // A modeless window must be destroyed to close, since ending the dialog as a modal one does
  // would only hide it.
  void OnCancel() override { DestroyWindow(); }
  // Only notes the call and doesn't delete the object: the tests hold their palettes as locals or
  // in unique_ptr.
  void PostNcDestroy() override { destroyed = true; }
};

class ModelessTest : public RunnerTest {
 protected:
  // Installs the recording poster and keeps the one it replaces in a single step, when the fixture
  // is built; TearDown puts that one back.
  CommandLinePoster previous = setCommandLinePoster([](LPCTSTR t) { posted().push_back(t); });
  void TearDown() override {
    setCommandLinePoster(previous);
    posted().clear();
  }
};

TEST_F(ModelessTest, LivesUntilDestroyedAndPostsItsWork) {
  Palette palette;
  ASSERT_TRUE(palette.Create());
  EXPECT_EQ(openModelessDialogs(), std::vector<CDialog*>{&palette});
  EXPECT_TRUE(runner.play(palette, L"set 1037 1+2"));
  EXPECT_TRUE(runner.play(palette, L"click 1038"));
  EXPECT_EQ(posted(), std::vector<CString>{L"M_Compute 1+2"});
  // An action on a control that doesn't exist fails, but the palette stays open and the close
  // after it still works.
  EXPECT_FALSE(runner.play(palette, L"click 9")) << transcript();
  EXPECT_TRUE(runner.play(palette, L"close"));
  EXPECT_TRUE(palette.destroyed);
  EXPECT_TRUE(openModelessDialogs().empty());
  EXPECT_FALSE(runner.play(palette, L"click 1038"));
  // The play after the close failed as well, yet the error kept is the first, from the missing
  // control 9.
  EXPECT_EQ(runner.firstError(), L"dialog 128 \"计算器\" has no control 9");
  EXPECT_TRUE(shown(L"open 128 \"计算器\""));
}

TEST_F(ModelessTest, WithoutACommandLineNothingIsPosted) {
  // Takes away the fixture's poster too; TearDown still restores the one from before the fixture.
  setCommandLinePoster(nullptr);
  EXPECT_FALSE(postToCommandLine(L"x"));
  Palette palette;
  palette.Create();
  runner.play(palette, L"click 1038");
  EXPECT_EQ(posted(), std::vector<CString>{L"(not posted)"});
  palette.DestroyWindow();
}

// A palette that keeps the focus while the cursor is over it, and one that says it does not.
class FocusPalette : public Palette {
 public:
  explicit FocusPalette(LRESULT answer) : answer_(answer) {}
  const MessageMap& GetMessageMap() const override {
    static const MessageMap map = {onMessage(WM_ACAD_KEEPFOCUS, &FocusPalette::OnKeepFocus)};
    return map;
  }
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return answer_; }

 private:
  LRESULT answer_;
};

TEST_F(ModelessTest, TheKeepFocusQuestionIsAnsweredAndItsAnswerRecorded) {
  // A palette that answers no and one that doesn't answer both fail to keep the focus; answered is
  // what tells them apart.
  struct Case {
    std::unique_ptr<Palette> palette;
    bool keeps, answered;
    const wchar_t* recorded;  // before the action, or null
  };
  Case cases[] = {{std::make_unique<FocusPalette>(1), true, true, L"keep-focus 128 yes"},
                  {std::make_unique<FocusPalette>(0), false, true, L"keep-focus 128 no"},
                  {std::make_unique<Palette>(), false, false, nullptr}};
  for (Case& c : cases) {
    // Lines left by the case before would otherwise be found by the count of keep-focus lines
    // below.
    runner.clearTranscript();
    EXPECT_FALSE(pxaDialogKeepsFocus(*c.palette)) << "no window yet";
    ASSERT_TRUE(c.palette->Create());
    bool answered = false;
    EXPECT_EQ(pxaDialogKeepsFocus(*c.palette, &answered), c.keeps);
    EXPECT_EQ(answered, c.answered);
    EXPECT_EQ(c.palette->SendMessage(WM_ACAD_KEEPFOCUS), c.keeps ? 1 : 0);
    ASSERT_TRUE(runner.play(*c.palette, L"set 1037 1"));
    const std::vector<CString>& lines = runner.transcript();
    if (c.recorded) {
      // The action's own line is the last, so the answer recorded before it is the last but one.
      EXPECT_EQ(lines.at(lines.size() - 2), c.recorded);
    } else {
      // The plain palette has no handler for the question, so no line about it may appear
      // anywhere.
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](const CString& l) { return l.Find(L"keep-focus") == 0; }),
                0);
    }
    c.palette->DestroyWindow();
  }
}

}  // namespace
