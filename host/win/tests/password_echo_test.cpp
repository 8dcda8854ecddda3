// What is typed into a password edit never reaches the transcript in the clear.
#include <algorithm>

#include "host/win/tests/login_dialog.h"
#include "host/win/tests/runner_fixture.h"

namespace {

using namespace login_sample;

class PasswordEcho : public RunnerTest {
 protected:
  // Looks for the text anywhere within a line, so a password embedded in a longer entry is found
  // too.
  bool transcriptHolds(const wchar_t* text) const {
    const auto& t = runner.transcript();
    return std::any_of(t.begin(), t.end(), [&](const CString& l) { return l.Find(text) >= 0; });
  }
};

TEST_F(PasswordEcho, AModalDialogsPasswordIsRecordedAsAsterisks) {
  // The quotes keep the blank inside one value. Its seven characters must give seven asterisks
  // below.
  play({L"set 1214 planner", L"set 1215 \"s3 cret\"", L"click ok"});
  Login login;
  CString typed;
  actions.beforeAnswer = [&](size_t next) {
    // Answer 2 is the click on OK: both edits are filled by then and the dialog is still open to
    // be read.
    if (next == 2) typed = login.Text(kPassword);
  };
  EXPECT_EQ(login.DoModal(), IDOK) << transcript();
  EXPECT_EQ(typed, L"s3 cret") << "the edit holds the clear text";
  EXPECT_TRUE(shown(L"> set 1214 planner")) << transcript();
  EXPECT_TRUE(shown(L"> set 1215 *******")) << transcript();
  EXPECT_FALSE(transcriptHolds(L"s3 cret")) << transcript();
}

// The same rule where commands are played one at a time into a dialog opened with Create.
TEST_F(PasswordEcho, AnOpenDialogsPasswordIsRecordedAsAsterisks) {
  Login login;
  ASSERT_TRUE(login.Create());
  EXPECT_TRUE(runner.play(login, L"set 1215 tandrim"));
  // Both edits get the same text, so the difference in the transcript can come from the kind of
  // edit alone.
  EXPECT_TRUE(runner.play(login, L"set 1214 tandrim"));
  EXPECT_TRUE(shown(L"> set 1215 *******")) << transcript();
  EXPECT_TRUE(shown(L"> set 1214 tandrim")) << "a plain edit shows what it gets";
  EXPECT_EQ(login.Text(kPassword), L"tandrim");
  login.DestroyWindow();
}

}  // namespace
