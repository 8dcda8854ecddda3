// CFunCalc: one arithmetic expression with functions, checked, turned into postfix order and
// evaluated over fixed buffers.
#pragma once

namespace text {

class CFunCalc {
 public:
  // The input box's limit: longer texts are cut to it.
  static constexpr int kMaxInput = 255;

  CFunCalc();
  virtual ~CFunCalc() = default;

  // 0 with `result` set; 1 when the syntax check rejects the text; 2 when evaluation fails.
  int Calculate(const wchar_t* text, double& result);

  // 1 when the text is well formed: "#" is appended and every bracket made round; 0 otherwise.
  int CheckSyntax();
  // Fills the postfix list from the checked text; always 1.
  int ToPostfix();
  // 0 with the result set; 1 division by zero; 2 to 8 a function's failure; -1 when the list
  // does not leave exactly one value.
  int Evaluate();
  // 1 with `position` moved past `name` when the text at `position` begins with it; else 0.
  int MatchName(int& position, const wchar_t* name) const;
  // The code `Evaluate` gave in the last calculation (0 when it did not run).
  int lastEvaluation() const { return evaluation_; }

 private:
  enum Kind : int { kReset = -1, kNumber = 0, kOperator = 1, kFunction = 2 };
  struct PostfixItem {
    int kind;
    double value;
    wchar_t op;
    int function;
  };
  // Input, the end mark and a terminating zero.
  static constexpr int kExpressionSize = kMaxInput + 2;
  // Every character gives at most one item, plus the end item.
  static constexpr int kItems = kMaxInput + 1;

  void resetItems();
  int readNumber(int position, double& value) const;
  // The function whose name begins at `position`, position moved past it; -1 when none.
  int matchFunction(int& position) const;

  wchar_t expression_[kExpressionSize];
  double result_;
  int evaluation_ = 0;
  PostfixItem postfix_[kItems];
};

}  // namespace text
