// WIPEOUT run by name: masks over the points answered, and the drawing's frames switched.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/wipeout.h"
#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// Adds nothing to the base fixture; the name groups the tests.
class WipeoutCommand : public SelectionDrawing {};

TEST_F(WipeoutCommand, MasksTheOutlineOfThePointsAnswered) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    bool succeeds;
    std::vector<AcGePoint3d> corners;  // the mask's outline, closed by its first corner
  };
  // Undo drops 50,50, so 5,8 becomes the third corner. Two points are too few for a mask and make
  // the command fail, whereas a cancel counts as success though it makes nothing either.
  const Case cases[] = {
      {{L"0,0", L"10,0", L"10,5", L"0,5", L""},
       true,
       {{0, 0, 0}, {10, 0, 0}, {10, 5, 0}, {0, 5, 0}, {0, 0, 0}}},
      // Undo takes the last point back.
      {{L"0,0", L"10,0", L"50,50", L"U", L"5,8", L""},
       true,
       {{0, 0, 0}, {10, 0, 0}, {5, 8, 0}, {0, 0, 0}}},
      {{L"0,0", L"10,0", L""}, false, {}},
      {{L"0,0", L"*cancel*"}, true, {}},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    // Masks of earlier cases stay in the drawing, so each case counts from what is there.
    const int before = all(L"WIPEOUT").length();
    {
      ScriptedAnswers answers(c.answers);
      EXPECT_EQ(pxaRunCommandLine(L"_.WIPEOUT"), c.succeeds) << wideToUtf8(out.text());
      EXPECT_EQ(answers.remaining(), 0u);
    }
    AcDbObjectIdArray masks = all(L"WIPEOUT");
    // No corners means no mask is expected, whether the command failed or was cancelled.
    if (c.corners.empty()) {
      EXPECT_EQ(masks.length(), before);
      continue;
    }
    ASSERT_EQ(masks.length(), before + 1);
    Opened<AcDbWipeout> mask(masks[masks.length() - 1], AcDb::kForRead);
    AcGePoint3dArray vertices;
    ASSERT_EQ(mask->getVertices(vertices), Acad::eOk);
    // Four corners give five vertices, the first repeated at the end.
    ASSERT_EQ(vertices.length(), int(c.corners.size()));
    for (int i = 0; i < vertices.length(); ++i)
      EXPECT_TRUE(vertices[i].isEqualTo(c.corners[size_t(i)])) << i;
  }
}

// The setting carries over from case to case, so the default in each prompt is what the case
// before left: ON at first, then OFF, then still OFF because Enter kept it.
TEST_F(WipeoutCommand, FramesAreSwitchedForTheWholeDrawingAndEnterKeepsThem) {
  struct Case {
    std::initializer_list<std::wstring> answers;
    const wchar_t* prompt;
    bool shown;
  };
  const Case cases[] = {
      {{L"F", L"OFF"}, L"Enter mode [ON/OFF] <ON>: ", false},
      {{L"Frames", L""}, L"Enter mode [ON/OFF] <OFF>: ", false},
      {{L"f", L"on"}, L"Enter mode [ON/OFF] <OFF>: ", true},
  };
  for (const Case& c : cases) {
    CapturedOutput out;
    ScriptedAnswers answers(c.answers);
    ASSERT_TRUE(pxaRunCommandLine(L"WIPEOUT"));
    EXPECT_EQ(answers.remaining(), 0u);
    EXPECT_NE(out.text().find(c.prompt), std::wstring::npos) << wideToUtf8(out.text());
    EXPECT_EQ(acdbWipeoutFramesShown(db.get()), c.shown);
  }
}

}  // namespace
