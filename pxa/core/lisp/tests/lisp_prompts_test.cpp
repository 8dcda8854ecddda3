// &&ZZ: one value asked with a default, by mode; the prompt as it stands on the command line.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "pxa/core/lisp/tests/lisp_fixture.h"

namespace {

// The arguments are a function rather than a ready list because call() takes ownership of the
// chain and frees it; each case builds its own. An empty prompt means that nothing may be printed.
struct Ask {
  resbuf* (*arguments)();
  std::initializer_list<std::wstring> answers;
  const wchar_t* prompt;
  const wchar_t* result;
};

TEST_F(LispFunctions, AskGivesTheAnswerOrTheDefaultByMode) {
  // Mode 3 cuts a real default toward zero, 2.9 to 2 and -2.9 to -2. Cancelling gives the default
  // in mode 1 but nil in modes 4 and 5. In mode 2 the answer abc is refused and the question
  // repeated, so 4.5 is taken. Mode 6 and misplaced arguments ask nothing.
  const Ask cases[] = {
      {[] { return args({integer(3), str(L"P"), real(2.9)}); }, {L""}, L"P<2>:", L"2"},
      {[] { return args({integer(3), str(L"P"), real(-2.9)}); }, {L""}, L"P<-2>:", L"-2"},
      {[] { return args({integer(3), str(L"P")}); }, {L"17"}, L"P<0>:", L"17"},
      {[] { return args({integer(1), str(L"P"), integer(7)}); }, {L""}, L"P<7.00>:", L"7.0"},
      {[] { return args({integer(1), str(L"P"), integer(7)}); }, {L"*cancel*"}, L"P<7.00>:", L"7.0"},
      {[] { return args({integer(2), str(L"P"), real(1.25)}); }, {L"abc", L"4.5"}, L"P<1.25>:",
       L"4.5"},
      {[] { return args({integer(4), str(L"P"), pt(1, 2)}); }, {L""}, L"P<1.00,2.00>:",
       L"(1.0 2.0 0.0)"},
      {[] { return args({integer(4), str(L"P"), pt(1, 2)}); }, {L"*cancel*"}, L"P<1.00,2.00>:",
       L"nil"},
      {[] { return args({integer(4), str(L"P")}); }, {L"3,4"}, L"P:", L"(3.0 4.0 0.0)"},
      {[] { return args({integer(4), str(L"P")}); }, {L""}, L"P:", L"nil"},
      {[] { return args({integer(5), str(L"P")}); }, {L""}, L"P<>:", L"\"\""},
      {[] { return args({integer(5), str(L"P"), str(L"甲 乙")}); }, {L""}, L"P<甲 乙>:",
       L"\"甲 乙\""},
      {[] { return args({integer(5), str(L"P"), str(L"d")}); }, {L"a b c"}, L"P<d>:",
       L"\"a b c\""},
      {[] { return args({integer(5), str(L"P"), str(L"d")}); }, {L"*cancel*"}, L"P<d>:", L"nil"},
      {[] { return args({integer(6), str(L"P")}); }, {}, L"", L"nil"},
      {[] { return args({str(L"P"), integer(3)}); }, {}, L"", L"nil"},
  };
  for (const Ask& c : cases) {
    CapturedOutput out;
    EXPECT_EQ(call(L"&&ZZ", c.arguments(), c.answers), c.result) << wideToUtf8(c.prompt);
    // The prompt must open the output, though more may follow, as when a question is repeated. An
    // empty prompt needs its own branch: find would report it at 0 in whatever was printed.
    if (*c.prompt)
      EXPECT_EQ(out.text().find(c.prompt), 0u) << wideToUtf8(out.text());
    else
      EXPECT_TRUE(out.text().empty()) << wideToUtf8(out.text());
  }
}

}  // namespace
