// The expression evaluator: syntax, precedence, functions and their failures, numbers, sizes.
#include "text/tools/calculator/fun_calc.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The defaults let a syntax error be written with its text and code alone, as in {L"2*-3", 1}.
struct Case {
  const wchar_t* text;
  int code;            // of Calculate
  double value = 0;    // when code is 0
  int evaluation = 0;  // Evaluate's code when code is 2
};

// Runs one case on a new CFunCalc, so no case depends on what another left in the buffers.
void check(const Case& c) {
  text::CFunCalc calc;
  // A marker that none of the cases expects as a value, so a write to result on failure is
  // noticed.
  double result = 12345;
  const int code = calc.Calculate(c.text, result);
  ASSERT_EQ(code, c.code) << std::wstring(c.text).size()
                          << " chars: " << testing::PrintToString(std::wstring(c.text));
  if (code == 0) {
    // NaN is not equal even to itself, so it needs its own test.
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(result));
    else
      EXPECT_DOUBLE_EQ(result, c.value) << testing::PrintToString(std::wstring(c.text));
  } else {
    EXPECT_EQ(result, 12345);  // untouched
  }
  // After a syntax error the evaluation code would be 0, as Evaluate did not run; it says
  // something only with code 2.
  if (code == 2)
    EXPECT_EQ(calc.lastEvaluation(), c.evaluation) << testing::PrintToString(std::wstring(c.text));
}

// The cases pair what is accepted with its near neighbour. A minus after a comma counts as
// subtraction, so "pow(2,-1)" becomes 2 1 - and leaves pow one argument short, while "pow(2,(-1))"
// gives 0.5. "1.2.3+1" reads 1.2 and gives 2.2. An empty text or "1+" passes the syntax check and
// fails later for want of values, hence code 2 and not 1.
TEST(FunCalc, ExpressionsGiveTheirCodeAndValue) {
  // The example from the help text, worked out with the standard functions; its angles are in
  // radians.
  const double help = std::pow(3, 5) + (6 * 2 * std::sin(35) - std::cos(25) / 5) * std::tan(45);
  for (const Case& c : std::initializer_list<Case>{
           {L"pow(3,5)+[6*2*sin(35)-cos(25)/5]*tan(45)", 0, help},
           // precedence and grouping
           {L"2+3*4", 0, 14},
           {L"8/2/2", 0, 2},
           {L"2-3-4", 0, -5},
           {L"-(2+3)", 0, -5},
           {L"-2*3+10", 0, 4},
           {L"-2+3", 0, 1},
           {L"(-2)*(-3)", 0, 6},
           {L"2*(-3)", 0, -6},
           {L"{[(1+2)]*3}-[1]", 0, 8},
           {L"[1+{2*(3-1)}]/5", 0, 1},
           {L"sqr(1+2)*2", 0, 18},
           // implicit multiplication only after a digit, never before round
           {L"2(3)", 0, 6},
           {L"10(3)", 0, 30},
           {L"2sin(0)+1", 0, 1},
           {L"2round(3)", 2, 0, -1},
           {L"(2)(3)", 2, 0, -1},
           // commas only between two arguments
           {L"1,2", 2, 0, -1},
           {L"pow(2,-1)", 2, 0, -1},
           {L"pow(2,(-1))", 0, 0.5},
           {L"hypot(3,4)", 0, 5},
           {L"mod(-7,3)", 0, -1},
           {L"mod(7.5,2)", 0, 1.5},
           {L"mod(7,0)", 2, 0, 5},
           // numbers: digits and points only, the longest numeric prefix of the run
           {L"1.2.3+1", 0, 2.2},
           {L".5+.5", 0, 1},
           {L"1..5", 0, 1},
           {L".", 0, 0},
           {L"5.", 0, 5},
           {L"123456789012345678901234567890", 0, 123456789012345678901234567890.0},
           {L"0.000000000000000000000000125*8", 0, 1e-24},
           // evaluation failures
           {L"1/0", 2, 0, 1},
           {L"1/(1-1)", 2, 0, 1},
           {L"", 2, 0, -1},
           {L"()", 2, 0, -1},
           {L"sin()", 2, 0, -1},
           {L"1+", 2, 0, -1},
           {L"-", 2, 0, -1},
           // syntax errors
           {L"2*-3", 1},
           {L"2--3", 1},
           {L"sin 1", 1},
           {L"SIN(1)", 1},
           {L"x+1", 1},
           {L"2^3", 1},
           {L"~2", 1},
           {L"1e3", 1},
           {L"sin[1)", 1},
           {L"(1", 1},
           {L")(", 1},
           {L"sinx(1)", 1},
           {L"1#", 1},
           {L"1=1", 1},
           {L"pow", 1},
           // results infinite or not a number are results
           {L"exp(1000)", 0, HUGE_VAL},
           {L"pow((-8),0.5)", 0, NAN},
       })
    check(c);
}

TEST(FunCalc, EveryFunctionGivesItsValueAndItsFailureCode) {
  for (const Case& c : std::initializer_list<Case>{
           {L"abs((-2.5))", 0, 2.5},
           {L"acos(0.5)", 0, std::acos(0.5)},
           {L"acos(2)", 2, 0, 2},
           {L"acos((-1.5))", 2, 0, 2},
           {L"asin(0.5)", 0, std::asin(0.5)},
           {L"asin(1.5)", 2, 0, 3},
           {L"atan(1)", 0, std::atan(1)},
           {L"acot(1)", 0, 1.5707963267948966 - std::atan(1)},
           {L"cos(1)", 0, std::cos(1)},
           {L"cosh(0)", 0, 1},
           {L"cosh(1)", 0, std::cosh(1)},
           {L"cot(1)", 0, 1 / std::tan(1)},
           {L"cot(0)", 2, 0, 4},
           {L"exp(1)", 0, std::exp(1)},
           {L"floor(2.7)", 0, 2},
           {L"floor((-2.2))", 0, -3},
           {L"ln(1)", 0, 0},
           {L"ln(0)", 2, 0, 6},
           {L"ln((-1))", 2, 0, 6},
           {L"log(1000)", 0, 3},
           {L"log((-1))", 2, 0, 7},
           {L"log(0)", 2, 0, 7},
           {L"pow(2,10)", 0, 1024},
           {L"sin(1)", 0, std::sin(1)},
           {L"sinh(0)", 0, 0},
           {L"sinh(1)", 0, std::sinh(1)},
           {L"sqrt(16)", 0, 4},
           {L"sqrt((-1))", 2, 0, 8},
           {L"sqr(3)", 0, 9},
           {L"tan(1)", 0, std::tan(1)},
           {L"tanh(0)", 0, 0},
           {L"tanh(1)", 0, std::tanh(1)},
           {L"ceil(2.1)", 0, 3},
           {L"ceil((-2.9))", 0, -2},
           {L"hypot(5,12)", 0, 13},
           // round: x + 0.5 truncated toward zero; trunc: toward zero; for every x
           {L"round(2.5)", 0, 3},
           {L"round(2.4999)", 0, 2},
           {L"trunc(2.9)", 0, 2},
           {L"round((-2.5))", 0, -2},
           {L"round((-2.7))", 0, -2},
           {L"trunc((-2.9))", 0, -2},
           {L"round(5000000000.5)", 0, 5000000001.0},
           {L"trunc(4294967296.9)", 0, 4294967296.0},
       })
    check(c);
}

// Negation has to flip the sign and not subtract from zero, since 0-0 is plain zero and "-0" would
// then lose its sign.
TEST(FunCalc, NegationFlipsTheSignSoZeroBecomesMinusZero) {
  text::CFunCalc calc;
  double result = 0;
  ASSERT_EQ(calc.Calculate(L"-0", result), 0);
  EXPECT_TRUE(std::signbit(result));
  ASSERT_EQ(calc.Calculate(L"0-0", result), 0);
  EXPECT_FALSE(std::signbit(result));
}

// Texts at the 255-character limit, where the fixed buffers and stacks are fullest.
TEST(FunCalc, TheWholeInputBoxIsTakenAndLongerTextIsCut) {
  std::wstring ones;
  // The cut falls after the 128th "1", at index 254, so no operator is left hanging and the sum is
  // 128.
  for (int i = 0; i < 150; ++i) ones += L"1+";  // 300 characters
  check({ones.c_str(), 0, 128});                // "1+...+1": the first 255 characters, 128 ones
  check({ones.substr(0, 255).c_str(), 0, 128});
  // 127 + 1 + 127 makes 255 characters, with brackets nested 127 deep.
  std::wstring brackets = std::wstring(127, L'(') + L"1" + std::wstring(127, L')');
  check({brackets.c_str(), 0, 1});
  std::wstring commas;
  // Of these 256 characters the cut drops the last comma. The 128 numbers just fill Evaluate's
  // stack and none is combined, so it answers -1.
  for (int i = 0; i < 128; ++i) commas += L"1,";  // 128 values side by side
  check({commas.c_str(), 2, 0, -1});
}

// MatchName works on the text the last Calculate left in the object, so an expression is
// calculated first to put "cosh(0)" there.
TEST(FunCalc, NamesAreMatchedWholeAndLongerNamesFirst) {
  text::CFunCalc calc;
  double result;
  ASSERT_EQ(calc.Calculate(L"cosh(0)", result), 0);
  int position = 0;
  // A failed match must leave the position alone, since matchFunction tries one name after another
  // from the same place.
  EXPECT_EQ(calc.MatchName(position, L"cot"), 0);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(calc.MatchName(position, L"cos"), 1);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(calc.MatchName(position, L"h"), 1);
  EXPECT_EQ(position, 4);
  // Each pair holds a name and the shorter one it begins with. Were the shorter one tried first,
  // the letter left over would make the syntax check fail and the code 1.
  for (const wchar_t* text :
       {L"cosh(1)-cos(1)", L"sinh(1)-sin(1)", L"sqrt(4)-sqr(4)", L"tanh(1)-tan(1)"}) {
    EXPECT_EQ(calc.Calculate(text, result), 0) << text;
  }
  // Still holds the value of the loop's last expression.
  EXPECT_DOUBLE_EQ(result, std::tanh(1) - std::tan(1));
}

}  // namespace
