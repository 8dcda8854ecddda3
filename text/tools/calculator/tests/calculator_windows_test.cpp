// The calculator and the memory monitor as the planner uses them: results shown and put on the
// clipboard, errors, clearing, the help box, one window each, the monitor's timer, and unload.
#include "text/tools/calculator/calculator_windows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "host/win/tests/clipboard_text.h"
#include "host/win/tests/runner_fixture.h"
#include "text/tools/calculator/calculation.h"
#include "text/tools/calculator/calculator_memory.h"

namespace {

class CalculatorWindows : public RunnerTest {
 protected:
  // Closing answers 1 when there is no window, so tests that have already closed theirs need no
  // special case.
  void TearDown() override {
    text::CloseMyCalc();
    text::CloseMemView();
  }
  text::CMyCalc* calculator() { return text::calculatorMemory().calculator.window(); }
  text::CMemView* monitor() { return text::calculatorMemory().memoryMonitor.window(); }
  CString boxText(CDialog& dialog, int id) {
    CString value;
    dialog.GetDlgItemText(id, value);
    return value;
  }
  // Types the expression, presses `button` and answers what the calculator shows.
  CString calculate(const wchar_t* expression, const wchar_t* button = L"click 1039") {
    // 1037 is the expression box and 1039 the calculate button. Passing "click ok" as the button
    // takes the Enter route through OnOK instead.
    EXPECT_TRUE(runner.play(*calculator(), CString(L"set 1037 ") + expression)) << transcript();
    EXPECT_TRUE(runner.play(*calculator(), button)) << transcript();
    return boxText(*calculator(), text::CMyCalc::kResult);
  }
};

// Sixteen decimals are written and up to 14 closing zeros cut, so 3 keeps two of its sixteen
// zeros, 0.125 loses all thirteen and 1/3 has none to lose. The zeros before the point in 1e20 are
// out of reach.
TEST(Calculation, ResultsAreCutToAtLeastTwoDecimals) {
  struct Case {
    double value;
    const wchar_t* shown;
  };
  for (const Case& c :
       {Case{3, L"3.00"}, Case{0.125, L"0.125"}, Case{1.0 / 3, L"0.3333333333333333"},
        Case{1e20, L"100000000000000000000.00"}, Case{-0.0, L"-0.00"}, Case{HUGE_VAL, L"inf"},
        Case{-HUGE_VAL, L"-inf"}}) {
    EXPECT_EQ(text::formatResult(c.value), c.shown) << c.value;
  }
}

// Each step reads the result box, and the clipboard is compared after the first and the last
// calculation, so a later result is seen to replace an earlier one.
TEST_F(CalculatorWindows, EnterAndTheButtonCalculateAndTheResultGoesToTheClipboard) {
  text::OpenMyCalc();
  ASSERT_NE(calculator(), nullptr);
  EXPECT_EQ(calculate(L"2+3*4", L"click ok"), L"14.00");  // Enter
  EXPECT_NE(calculator(), nullptr) << "stays open";
  EXPECT_EQ(clipboardText(), L"14.00");
  EXPECT_EQ(calculate(L"pow(10,20)"), L"100000000000000000000.00");
  EXPECT_EQ(calculate(L"-0"), L"-0.00");
  // The box has the ES_LOWERCASE style; CFunCalc itself refuses capitals.
  EXPECT_EQ(calculate(L"SQRT(2.25)"), L"1.50") << "typed letters become lower case";
  EXPECT_EQ(clipboardText(), L"1.50");
}

// The two messages come from different passes: "2*-3" already fails the syntax check, while "1/0"
// is well formed and fails in evaluation.
TEST_F(CalculatorWindows, ErrorsAreShownAndLeaveTheClipboardAndTheInput) {
  text::OpenMyCalc();
  // A known text goes in first, so that a failed calculation touching the clipboard would show.
  ASSERT_TRUE(putClipboardText(L"before"));
  EXPECT_EQ(calculate(L"2*-3"), L"表达式错误!");
  EXPECT_EQ(calculate(L"1/0"), L"错误!");
  EXPECT_EQ(boxText(*calculator(), text::CMyCalc::kExpression), L"1/0");
  EXPECT_EQ(clipboardText(), L"before");
  ASSERT_TRUE(runner.play(*calculator(), L"click 3"));  // 清零
  EXPECT_EQ(boxText(*calculator(), text::CMyCalc::kExpression), L"");
  EXPECT_EQ(boxText(*calculator(), text::CMyCalc::kResult), L"");
}

TEST_F(CalculatorWindows, HelpShowsTheRulesInAMessageBox) {
  text::OpenMyCalc();
  // Given before the click, because MessageBox returns only once it has been answered.
  play({L"click ok"});
  ASSERT_TRUE(runner.play(*calculator(), L"click 1040")) << transcript();
  const CString rules =
      L"一、运算符\n"
      L"    加:+ 减:- 乘:* 除:/ 相反数:~ 括号:()[]{}\n"
      L"二、函数\n"
      L"    正弦:sin(x)        余弦:cos(x)        正切:tan(x)\n"
      L"    余切:cot(x)        反正弦:asin(x)     反余弦:acos(x)\n"
      L"    反正切:atan(x)     反余切:acot(x)     双曲正弦:sinh(x)\n"
      L"    双曲余弦:cosh(x)   双曲正切:tanh(x)   求x平方:sqr(x)\n"
      L"    绝对值:abs(x)      自然对数:ln(x)     取10的对数:log(x)\n"
      L"    e的x次方:exp(x)    x的y次方:pow(x,y)  对x开平方:sqrt(x)\n"
      L"    四舍五入:round(x)  取整数:trunc(x)    取剩余:mod(x,y)\n"
      L"    求不大于x的最大整数:floor(x)  直三角形斜边长:hypot(x,y)\n"
      L"    求不小于x的最小整数:ceil(x)\n"
      L"三、举例\n"
      L"    pow(3,5)+[6*2*sin(35)-cos(25)/5]*tan(45)";
  EXPECT_TRUE(shown(L"message \"运算规则\" \"" + rules + L"\" ok")) << transcript();
}

// Covers both ways of closing, Escape and the title bar, and that a reopened window has nothing
// left in its boxes.
TEST_F(CalculatorWindows, EachWindowOpensOnceKeepsTheFocusAndStartsEmptyAgain) {
  text::OpenMyCalc();
  text::CMyCalc* first = calculator();
  text::OpenMyCalc();
  EXPECT_EQ(calculator(), first);
  // The same pointer alone would not show a second opening, so the transcript's opening lines are
  // counted too.
  EXPECT_EQ(std::count(runner.transcript().begin(), runner.transcript().end(),
                       CString(L"open 113 \"计算器\"")),
            1);
  EXPECT_TRUE(pxaDialogKeepsFocus(*first));
  // Fills both boxes, otherwise finding them empty after reopening would prove nothing.
  calculate(L"1+1");
  ASSERT_TRUE(runner.play(*first, L"click cancel"));  // Escape
  EXPECT_EQ(calculator(), nullptr);
  // The cancel handler has already closed the window, so this call finds none and answers 1.
  EXPECT_EQ(text::CloseMyCalc(), 1);
  text::OpenMyCalc();
  ASSERT_NE(calculator(), nullptr);
  EXPECT_EQ(boxText(*calculator(), text::CMyCalc::kExpression), L"");
  EXPECT_EQ(boxText(*calculator(), text::CMyCalc::kResult), L"");
  ASSERT_TRUE(runner.play(*calculator(), L"close"));  // the title bar
  EXPECT_EQ(calculator(), nullptr);
}

// Time is moved on by firing the timer by hand, so the test does not wait for real seconds.
TEST_F(CalculatorWindows, TheMonitorShowsAnAddressEachSecondUntilItCloses) {
  text::OpenMemView();
  text::CMemView* view = monitor();
  ASSERT_NE(view, nullptr);
  text::OpenMemView();
  EXPECT_EQ(monitor(), view);
  // OnInitDialog only starts the timer; the first address arrives with the first tick.
  EXPECT_EQ(boxText(*view, text::CMemView::kAddress), L"") << "empty until the first second";
  ASSERT_TRUE(view->fireNextTimer());
  EXPECT_EQ(view->windowClock(), 1000u);
  const CString address = boxText(*view, text::CMemView::kAddress);
  // "0X" and eight hexadecimal digits, whatever the width of a pointer.
  ASSERT_EQ(address.GetLength(), 10) << address.GetString();
  EXPECT_EQ(address.Left(2), L"0X");
  EXPECT_EQ(address.Mid(2).SpanIncluding(L"0123456789ABCDEF").GetLength(), 8);
  ASSERT_TRUE(runner.play(*view, L"close"));
  EXPECT_EQ(monitor(), nullptr);
  // DestroyWindow has stopped the timer, so no tick is left to come for the closed window.
  EXPECT_TRUE(view->runningTimers().empty());
  EXPECT_EQ(text::memoryViewText(nullptr), L"内存不够!");
  // An address wider than 32 bits, whose leading 1234 must be dropped.
  EXPECT_EQ(text::memoryViewText(reinterpret_cast<void*>(0x12345ABCDEF0ull)), L"0X5ABCDEF0");
}

}  // namespace
