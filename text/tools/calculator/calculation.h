// What the calculator shows for an expression, and its help text.
#pragma once

#include "host/base/cstring.h"

namespace text {

struct Calculation {
  CString shown;   // the result, or "表达式错误!" or "错误!"
  bool succeeded;  // only a result goes to the clipboard
};

Calculation calculateExpression(const CString& expression);
// "%.16f", then at most 14 last zeros cut.
CString formatResult(double value);

extern const wchar_t kCalculatorHelpCaption[];  // "运算规则"
extern const wchar_t kCalculatorHelp[];

}  // namespace text
