#include <gtest/gtest.h>

#include "plandb/helpers/drawing_settings.h"

namespace {

// The switches are process-wide: this test alone touches them, starting from their first values.
TEST(DisplaySwitches, StartValuesStoreAndRead) {
  using Flag = int (*)(int, int&);
  struct Case {
    const char* name;
    Flag flag;
    int initial;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"green line", &M_GetViewGreenLineFlg, 0},
           {"building windows", &M_GetViewBudWinFlg, 1},
           {"window lines", &M_GetViewBudLineWinFlg, 0},
           {"highlight", &M_GetHighlightFlg, 0},
       }) {
    int v = -1;
    EXPECT_EQ(c.flag(0, v), 1) << c.name;
    EXPECT_EQ(v, c.initial) << c.name;
    v = 5;
    EXPECT_EQ(c.flag(1, v), 1) << c.name;
    EXPECT_EQ(v, 5) << c.name;  // storing leaves the argument
    v = -1;
    c.flag(2, v);
    EXPECT_EQ(v, 1) << c.name;  // 5 was stored as 1
    v = 0;
    c.flag(1, v);
    v = -1;
    c.flag(0, v);
    EXPECT_EQ(v, 0) << c.name;
  }

  for (auto view : {&M_LoadOrSaveBlockView, &M_LoadOrSavePlanView}) {
    EXPECT_EQ(view(0, 9), 0);
    EXPECT_EQ(view(1, 7), 0);  // stored unchanged
    EXPECT_EQ(view(0, 0), 7);
    EXPECT_EQ(view(1, 0), 0);
  }
}

}  // namespace
