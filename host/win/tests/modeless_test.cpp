// Modeless windows live until they are destroyed and post their work to the command line.
#include "host/win/command_post.h"
#include "host/win/dialog.h"
#include "host/win/tests/runner_fixture.h"

namespace {

const DialogTemplate kPalette{
    128, L"计算器", {{1037, ControlKind::Edit}, {1038, ControlKind::Button, L"计算"}}};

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
    if (!postToCommandLine(L"M_Compute " + text)) posted().push_back(L"(not posted)");
  }
  void OnCancel() override { DestroyWindow(); }
  void PostNcDestroy() override { destroyed = true; }
};

class ModelessTest : public RunnerTest {
 protected:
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
  EXPECT_FALSE(runner.play(palette, L"click 9")) << transcript();
  EXPECT_TRUE(runner.play(palette, L"close"));
  EXPECT_TRUE(palette.destroyed);
  EXPECT_TRUE(openModelessDialogs().empty());
  EXPECT_FALSE(runner.play(palette, L"click 1038"));
  EXPECT_EQ(runner.firstError(), L"dialog 128 \"计算器\" has no control 9");
  EXPECT_TRUE(shown(L"open 128 \"计算器\""));
}

TEST_F(ModelessTest, WithoutACommandLineNothingIsPosted) {
  setCommandLinePoster(nullptr);
  EXPECT_FALSE(postToCommandLine(L"x"));
  Palette palette;
  palette.Create();
  runner.play(palette, L"click 1038");
  EXPECT_EQ(posted(), std::vector<CString>{L"(not posted)"});
  palette.DestroyWindow();
}

}  // namespace
