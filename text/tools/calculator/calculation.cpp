/*
 * Evaluates a typed expression with CFunCalc and turns the outcome into text for display, paired
 * with a flag that tells success from failure. It also holds the calculator's help text and its
 * caption.
 */
#include "text/tools/calculator/calculation.h"

#include "host/base/format.h"
#include "text/tools/calculator/fun_calc.h"

namespace text {

Calculation calculateExpression(const CString& expression) {
  CFunCalc calc;
  double value = 0;
  // Code 0 means that value holds the result; 1 reports an error in the expression, and other
  // codes give a general error text.
  switch (calc.Calculate(expression.GetString(), value)) {
    case 0: return {formatResult(value), true};
    case 1: return {L"表达式错误!", false};
    default: return {L"错误!", false};
  }
}

CString formatResult(double value) {
  std::wstring text = formatWide(L"%.16f", value);
  // Cuts at most 14 of the 16 decimals, so two always remain and the point is never reached: 2
  // gives 2.00, and 0.125 stays 0.125.
  for (int cut = 0; cut < 14 && !text.empty() && text.back() == L'0'; ++cut) text.pop_back();
  return CString(text);
}

const wchar_t kCalculatorHelpCaption[] = L"运算规则";

const wchar_t kCalculatorHelp[] =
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

}  // namespace text
