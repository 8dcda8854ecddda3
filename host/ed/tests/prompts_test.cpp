/*
 * Feeds scripted answers to the prompt functions and checks the result code, the value and the
 * exact text printed. An answer that doesn't fit is refused with a message and the prompt takes
 * the next one, so a single call may use up several answers. Flags and keywords set with
 * acedInitGet count for the one prompt that follows. The last point lives in the system variables,
 * which the fixture resets around each test; within a test it carries over from one prompt to the
 * next.
 */
#include "host/ed/prompts.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

class Prompts : public ::testing::Test {
 protected:
  // Relative answers such as @5,5 start from the last point, so one left by an earlier test would
  // shift the results.
  void SetUp() override { pxaResetSysVars(); }
  void TearDown() override { pxaResetSysVars(); }
  CapturedOutput out;
};

int countOf(const std::wstring& text, const std::wstring& part) {
  int n = 0;
  // Moves on by one character after a hit, so overlapping hits count too: "aa" is found twice in
  // "aaa".
  for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST_F(Prompts, PromptTextIsPrintedExactlyAndAnswersEchoed) {
  ScriptedAnswers answers{L"3.5"};
  double v = 0;
  ASSERT_EQ(acedGetReal(L"\n输入字体高度<3.50>:", &v), RTNORM);
  EXPECT_DOUBLE_EQ(v, 3.5);
  // Nothing may be added between prompt and answer, nor after it.
  EXPECT_EQ(out.text(), L"\n输入字体高度<3.50>:3.5");
}

TEST_F(Prompts, PointsInEveryTypedForm) {
  struct Case {
    const wchar_t* typed;
    double x, y, z;
  };
  // The rows build on each other and can't be reordered. @10,0 adds to the point of the row
  // before, 1.5 + 10 = 11.5, and a bare @ repeats that point. 10<90 is a distance and an angle
  // from the origin, and @5<180 then goes 5 to the left of (0,10).
  for (const Case& c : std::initializer_list<Case>{
           {L"1,2", 1, 2, 0},
           {L" 1.5 , -2e1 ,3 ", 1.5, -20, 3},
           {L"@10,0", 11.5, -20, 3},  // from the point before
           {L"@", 11.5, -20, 3},
           {L"10<90", 0, 10, 0},
           {L"@5<180", -5, 10, 0},
       }) {
    ScriptedAnswers answers{c.typed};
    ads_point pt = {-1, -1, -1};
    ASSERT_EQ(acedGetPoint(nullptr, L"\nPoint: ", pt), RTNORM) << c.typed;
    EXPECT_NEAR(pt[0], c.x, 1e-9) << c.typed;
    EXPECT_NEAR(pt[1], c.y, 1e-9) << c.typed;
    EXPECT_NEAR(pt[2], c.z, 1e-9) << c.typed;
  }
}

TEST_F(Prompts, AWronglyTypedPointIsAskedAgainNotTakenAsZero) {
  // The last two would pass a plain number parser: nan reads as not-a-number, and 1e999 is beyond
  // the range of a double and becomes infinite.
  for (const wchar_t* wrong : {L"abc", L"1", L"1,2,3,4", L"1,,2", L"1,x", L"nan,1", L"1e999,1"}) {
    // The counts below are for one wrong answer each, while the captured text goes on growing
    // through the whole test.
    out.clear();
    ScriptedAnswers answers{wrong, L"7,8"};
    ads_point pt = {0, 0, 0};
    ASSERT_EQ(acedGetPoint(nullptr, L"\nSpecify point: ", pt), RTNORM) << wrong;
    EXPECT_DOUBLE_EQ(pt[0], 7) << wrong;
    EXPECT_EQ(countOf(out.text(), L"\nInvalid point."), 1) << wrong;
    // Printed once for the wrong answer and once more for the right one.
    EXPECT_EQ(countOf(out.text(), L"\nSpecify point: "), 2) << wrong;
  }
}

TEST_F(Prompts, EnterEscapeCancelAndRunningOutComeBackAsResultCodes) {
  ads_point pt = {4, 5, 6};
  {
    ScriptedAnswers answers{L""};
    EXPECT_EQ(acedGetPoint(nullptr, L":", pt), RTNONE);
  }
  {
    ScriptedAnswers answers{L"*CANCEL*"};
    EXPECT_EQ(acedGetPoint(nullptr, L":", pt), RTCAN);
  }
  {
    ScriptedAnswers answers{L"\x1b"};
    double v = 1;
    EXPECT_EQ(acedGetReal(L":", &v), RTCAN);
    EXPECT_EQ(v, 1);
  }
  {
    // With no answers left the prompt reports a cancel, so a script that is too short ends instead
    // of waiting.
    ScriptedAnswers answers{};
    int i = 9;
    EXPECT_EQ(acedGetInt(L":", &i), RTCAN);
    EXPECT_EQ(i, 9);
  }
  EXPECT_EQ(pt[0], 4);  // untouched by Enter and cancel
}

TEST_F(Prompts, KeywordsByAbbreviationOrInFullWithoutRegardToCase) {
  struct Case {
    const wchar_t* kwl;
    const wchar_t* typed;
    const wchar_t* keyword;
  };
  // The capitals of a keyword are its shortest form, wherever they stand: x is enough for eXit,
  // and lty, longer than LT, still means LType. Words before the lone underscore are local names,
  // paired by position with those after it, so 否 gives No. A typed underscore asks for the second
  // group directly.
  for (const Case& c : std::initializer_list<Case>{
           {L"C c G g O o", L"c", L"C"},
           {L"C c G g O o", L"o", L"O"},
           {L"Y N", L"y", L"Y"},
           {L"Close Undo", L"close", L"Close"},
           {L"Close Undo", L"U", L"Undo"},
           {L"eXit Undo", L"x", L"eXit"},
           {L"LType Color", L"lty", L"LType"},
           {L"是 否 _ Yes No", L"否", L"No"},
           {L"是 否 _ Yes No", L"_yes", L"Yes"},
       }) {
    ScriptedAnswers answers{c.typed};
    acedInitGet(0, c.kwl);
    ads_point pt;
    ASSERT_EQ(acedGetPoint(nullptr, L":", pt), RTKWORD) << c.kwl << L" / " << c.typed;
    wchar_t kw[64];
    // RTKWORD only says that a keyword was given. The word is fetched separately and comes back as
    // spelled in the list, not as typed.
    ASSERT_EQ(acedGetInput(kw), RTNORM);
    EXPECT_STREQ(kw, c.keyword) << c.kwl << L" / " << c.typed;
  }
}

TEST_F(Prompts, InitGetHoldsForTheNextPromptOnly) {
  // The first prompt uses up two answers, the refused Enter and the 5; the last Enter is for the
  // second prompt.
  ScriptedAnswers answers{L"", L"5", L""};
  acedInitGet(RSG_NONULL, L"Undo");
  double v = 0;
  ASSERT_EQ(acedGetReal(L":", &v), RTNORM);  // Enter refused, then 5
  EXPECT_EQ(v, 5);
  EXPECT_EQ(countOf(out.text(), L"\nA value is required."), 1);
  EXPECT_EQ(acedGetReal(L":", &v), RTNONE);  // no flags any more
}

TEST_F(Prompts, NumbersAreCheckedAgainstTheFlags) {
  // The first prompt refuses 0 and -2 because of the flags and x as no number, then takes 2.5. The
  // second refuses 40000 as beyond 16 bits and 3.5 as no integer. It takes -7, because the flags
  // ended with the first prompt.
  ScriptedAnswers answers{L"0", L"-2", L"x", L"2.5", L"40000", L"3.5", L"-7"};
  acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
  double v = 0;
  ASSERT_EQ(acedGetReal(L":", &v), RTNORM);
  EXPECT_EQ(v, 2.5);
  EXPECT_EQ(countOf(out.text(), L"\nValue must be positive and nonzero."), 2);
  EXPECT_EQ(countOf(out.text(), L"\nRequires a numeric value."), 1);
  int i = 0;
  ASSERT_EQ(acedGetInt(L":", &i), RTNORM);  // 40000 and 3.5 refused
  EXPECT_EQ(i, -7);
  EXPECT_EQ(countOf(out.text(), L"\nRequires an integer between -32768 and 32767."), 1);
  EXPECT_EQ(countOf(out.text(), L"\nRequires an integer value."), 1);
}

TEST_F(Prompts, OtherInputComesBackAsAKeywordWithRsgOther) {
  ScriptedAnswers answers{L"hello"};
  // Without this flag a word that is neither a number nor a keyword would be refused, as x is in
  // the test above.
  acedInitGet(RSG_OTHER, L"Undo");
  double v = 0;
  ASSERT_EQ(acedGetReal(L":", &v), RTKWORD);
  wchar_t text[16];
  ASSERT_EQ(acedGetInput(text), RTNORM);
  EXPECT_STREQ(text, L"hello");
}

TEST_F(Prompts, DistancesTypedOrShownByPoints) {
  // The second distance takes two points, (0,0) and (3,4), which are 5 apart. The third has a base
  // point and needs only one.
  ScriptedAnswers answers{L"2.5", L"0,0", L"3,4", L"3,4"};
  double d = 0;
  ASSERT_EQ(acedGetDist(nullptr, L"\nDistance: ", &d), RTNORM);
  EXPECT_EQ(d, 2.5);
  ASSERT_EQ(acedGetDist(nullptr, L"\nDistance: ", &d), RTNORM);  // two points
  EXPECT_DOUBLE_EQ(d, 5);
  EXPECT_NE(out.text().find(L"\nSecond point: 3,4"), std::wstring::npos);
  ads_point base = {0, 0, 0};
  ASSERT_EQ(acedGetDist(base, L"\nDistance: ", &d), RTNORM);  // from the base point
  EXPECT_DOUBLE_EQ(d, 5);
}

TEST_F(Prompts, AnglesInDegreesComeBackInRadians) {
  ScriptedAnswers answers{L"90", L"-90", L"1,1"};
  double a = 0;
  ASSERT_EQ(acedGetAngle(nullptr, L":", &a), RTNORM);
  EXPECT_NEAR(a, M_PI / 2, 1e-12);
  ASSERT_EQ(acedGetAngle(nullptr, L":", &a), RTNORM);
  // A negative angle comes back as its positive equal, 360 - 90 = 270 degrees.
  EXPECT_NEAR(a, 3 * M_PI / 2, 1e-12);
  ads_point base = {0, 0, 0};
  ASSERT_EQ(acedGetAngle(base, L":", &a), RTNORM);
  EXPECT_NEAR(a, M_PI / 4, 1e-12);
}

TEST_F(Prompts, StringsWithAndWithoutSpaces) {
  // The first argument of acedGetString says whether blanks belong to the string. With 0, leading
  // blanks are skipped and the next one ends the answer, leaving the rest of it for the following
  // prompt.
  ScriptedAnswers answers{L"地块 A1 北", L"  A1 B2", L"", L"0123456789"};
  // Room for seven characters and the terminator, so ten digits don't fit and "short" does.
  wchar_t text[8];
  wchar_t wide[64];
  ASSERT_EQ(acedGetString(1, L":", wide), RTNORM);
  EXPECT_STREQ(wide, L"地块 A1 北");
  ASSERT_EQ(acedGetString(0, L":", wide), RTNORM);
  EXPECT_STREQ(wide, L"A1");
  ASSERT_EQ(acedGetString(1, L":", wide), RTNORM);  // the blank ended A1: B2 comes next
  EXPECT_STREQ(wide, L"B2");
  ASSERT_EQ(acedGetString(1, L":", wide), RTNORM);
  EXPECT_STREQ(wide, L"");
  ScriptedAnswers more{L"0123456789", L"short"};
  ASSERT_EQ(acedGetString(1, L":", text), RTNORM);  // too long for the buffer: asked again
  EXPECT_STREQ(text, L"short");
  EXPECT_EQ(countOf(out.text(), L"\nString too long."), 1);
}

TEST_F(Prompts, KwordAcceptsOnlyKeywords) {
  ScriptedAnswers answers{L"maybe", L"n", L""};
  wchar_t kw[8];
  acedInitGet(0, L"Y N");
  ASSERT_EQ(acedGetKword(L"\n继续?[Y/N]", kw), RTNORM);
  EXPECT_STREQ(kw, L"N");
  EXPECT_EQ(countOf(out.text(), L"\nInvalid option keyword."), 1);
  // Given again because the first prompt used up the keyword list.
  acedInitGet(0, L"Y N");
  EXPECT_EQ(acedGetKword(L":", kw), RTNONE);
}

TEST_F(Prompts, CornerAndPointUpdateTheLastPoint) {
  ScriptedAnswers answers{L"10,20", L"@5,5"};
  ads_point a, b;
  ASSERT_EQ(acedGetPoint(nullptr, L"\n指定第一个角点", a), RTNORM);
  // The corner @5,5 counts from the point just taken: (10,20) becomes (15,25).
  ASSERT_EQ(acedGetCorner(a, L"\n指定对角点:", b), RTNORM);
  EXPECT_DOUBLE_EQ(b[0], 15);
  EXPECT_DOUBLE_EQ(b[1], 25);
  resbuf rb{};
  ASSERT_EQ(acedGetVar(L"lastpoint", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RT3DPOINT);
  // The corner has replaced the first point as the last point.
  EXPECT_DOUBLE_EQ(rb.resval.rpoint[0], 15);
}
