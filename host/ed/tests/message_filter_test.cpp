// Key filters: they see a key before the host, newest first, with the Ctrl key's state.
#include "host/ed/message_filter.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::wstring> gSeen;

bool takesF12(MSG* m) {
  // GetKeyState is negative while a key is held down, which tells Ctrl+F12 from plain F12.
  gSeen.push_back(GetKeyState(VK_CONTROL) < 0 ? L"ctrl" : L"plain");
  return m->message == WM_KEYDOWN && m->wParam == VK_F12;
}
bool takesNothing(MSG*) {
  gSeen.push_back(L"none");
  return false;
}

TEST(MessageFilters, SeeKeysNewestFirstUntilOneTakesIt) {
  gSeen.clear();
  ASSERT_TRUE(acedRegisterFilterWinMsg(&takesF12));
  EXPECT_FALSE(acedRegisterFilterWinMsg(&takesF12));
  ASSERT_TRUE(acedRegisterFilterWinMsg(&takesNothing));
  bool known = false;
  EXPECT_TRUE(pxaPressKey(L"Ctrl+F12", known));
  EXPECT_TRUE(pxaPressKey(L"F12", known));
  EXPECT_FALSE(pxaPressKey(L"F1", known));
  // takesNothing was registered last, so it runs first on each of the three presses and lets the
  // key go on to takesF12.
  EXPECT_EQ(gSeen,
            (std::vector<std::wstring>{L"none", L"ctrl", L"none", L"plain", L"none", L"plain"}));
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  EXPECT_FALSE(pxaPressKey(L"F13", known));
  EXPECT_FALSE(known);
  EXPECT_TRUE(acedRemoveFilterWinMsg(&takesF12));
  EXPECT_FALSE(acedRemoveFilterWinMsg(&takesF12));
  acedRemoveFilterWinMsg(&takesNothing);
  gSeen.clear();
  // Tells the two results apart: F12 is still a known key, but with both filters removed nothing
  // takes it, whereas F13 above was not known at all.
  EXPECT_FALSE(pxaPressKey(L"F12", known));
  EXPECT_TRUE(known);
  EXPECT_TRUE(gSeen.empty());
}

}  // namespace
