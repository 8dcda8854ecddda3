/*
 * Turns the text of one arithmetic expression into a double in three passes over the object's own
 * buffers. Calculate copies the text in, CheckSyntax judges it and rewrites it in place with round
 * brackets and a closing '#', ToPostfix reads that form into the postfix list, and Evaluate runs
 * the list on a stack of values. The order is fixed, because a later pass reads what the earlier
 * one left behind. One function table serves them all: the first two passes look up names in it,
 * the last looks up codes.
 */
#include "text/tools/calculator/fun_calc.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace text {
namespace {

// A function's value of (x, y); 0, or its failure code with `value` untouched.
using Apply = int (*)(double x, double y, double& value);

// The code stands for the function in a postfix item and is unrelated to the failure that apply
// returns: cot has code 8 and fails with 4. Evaluate supplies one or two values according to the
// argument count.
struct Function {
  const wchar_t* name;
  int code;
  int arguments;
  Apply apply;
};

// In lookup order: within one first letter a name comes before a shorter name it begins with.
const Function kFunctions[] = {
    {L"abs", 1, 1, [](double x, double, double& v) { return v = std::fabs(x), 0; }},
    {L"acos", 2, 1,
     [](double x, double, double& v) { return x < -1 || x > 1 ? 2 : (v = std::acos(x), 0); }},
    {L"asin", 3, 1,
     [](double x, double, double& v) { return x < -1 || x > 1 ? 3 : (v = std::asin(x), 0); }},
    {L"atan", 4, 1, [](double x, double, double& v) { return v = std::atan(x), 0; }},
    {L"acot", 5, 1,
     [](double x, double, double& v) { return v = 1.5707963267948966 - std::atan(x), 0; }},
    {L"cosh", 7, 1, [](double x, double, double& v) { return v = std::cosh(x), 0; }},
    {L"cos", 6, 1, [](double x, double, double& v) { return v = std::cos(x), 0; }},
    {L"cot", 8, 1,
     [](double x, double, double& v) { return std::tan(x) == 0 ? 4 : (v = 1 / std::tan(x), 0); }},
    {L"ceil", 23, 1, [](double x, double, double& v) { return v = std::ceil(x), 0; }},
    {L"exp", 9, 1, [](double x, double, double& v) { return v = std::exp(x), 0; }},
    {L"floor", 10, 1, [](double x, double, double& v) { return v = std::floor(x), 0; }},
    {L"hypot", 24, 2, [](double x, double y, double& v) { return v = std::hypot(x, y), 0; }},
    {L"ln", 12, 1, [](double x, double, double& v) { return x <= 0 ? 6 : (v = std::log(x), 0); }},
    {L"log", 13, 1,
     [](double x, double, double& v) { return x <= 0 ? 7 : (v = std::log10(x), 0); }},
    {L"mod", 11, 2,
     [](double x, double y, double& v) { return y == 0 ? 5 : (v = std::fmod(x, y), 0); }},
    {L"pow", 14, 2, [](double x, double y, double& v) { return v = std::pow(x, y), 0; }},
    {L"round", 21, 1, [](double x, double, double& v) { return v = std::trunc(x + 0.5), 0; }},
    {L"sinh", 16, 1, [](double x, double, double& v) { return v = std::sinh(x), 0; }},
    {L"sin", 15, 1, [](double x, double, double& v) { return v = std::sin(x), 0; }},
    {L"sqrt", 17, 1, [](double x, double, double& v) { return x < 0 ? 8 : (v = std::sqrt(x), 0); }},
    {L"sqr", 20, 1, [](double x, double, double& v) { return v = x * x, 0; }},
    {L"tanh", 19, 1, [](double x, double, double& v) { return v = std::tanh(x), 0; }},
    {L"tan", 18, 1, [](double x, double, double& v) { return v = std::tan(x), 0; }},
    {L"trunc", 22, 1, [](double x, double, double& v) { return v = std::trunc(x), 0; }},
};

const Function* functionOfCode(int code) {
  for (const Function& f : kFunctions)
    if (f.code == code) return &f;
  return nullptr;
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool isNumberChar(wchar_t c) { return isDigit(c) || c == L'.'; }
bool isOperator(wchar_t c) { return c == L'+' || c == L'-' || c == L'*' || c == L'/'; }
bool isOpening(wchar_t c) { return c == L'(' || c == L'[' || c == L'{'; }
// Zero for a character that closes nothing, so CheckSyntax can also use the answer as its test for
// a closing bracket.
wchar_t openingOf(wchar_t closing) {
  return closing == L')' ? L'(' : closing == L']' ? L'[' : closing == L'}' ? L'{' : 0;
}

// A fixed-size stack that refuses to overflow.
template <class T, int N>
class FixedStack {
 public:
  // A full stack stays as it is and answers false. pop and top check nothing, so callers look at
  // empty or size first.
  bool push(const T& v) { return size_ < N ? (items_[size_++] = v, true) : false; }
  T pop() { return items_[--size_]; }
  T& top() { return items_[size_ - 1]; }
  bool empty() const { return size_ == 0; }
  int size() const { return size_; }

 private:
  T items_[N];
  int size_ = 0;
};

}  // namespace

CFunCalc::CFunCalc() : result_(0) {
  std::memset(expression_, 0, sizeof expression_);
  std::memset(postfix_, 0, sizeof postfix_);
}

void CFunCalc::resetItems() {
  for (PostfixItem& item : postfix_) item = {kReset, -1.0, wchar_t(0xFFFF), -1};
}

// A null text counts as empty, which passes the syntax check and then gives 2 for want of a value.
// evaluation_ goes back to 0 first, so a syntax error does not leave the previous calculation's
// code behind.
int CFunCalc::Calculate(const wchar_t* text, double& result) {
  resetItems();
  evaluation_ = 0;
  const size_t length = text ? std::min<size_t>(std::wcslen(text), kMaxInput) : 0;
  std::wmemcpy(expression_, text ? text : L"", length);
  // Even after 255 characters two zeros remain, the places CheckSyntax needs for '#' and the
  // terminator.
  std::wmemset(expression_ + length, 0, kExpressionSize - length);
  if (!CheckSyntax()) return 1;
  ToPostfix();
  evaluation_ = Evaluate();
  if (evaluation_ != 0) return 2;
  result = result_;
  return 0;
}

int CFunCalc::MatchName(int& position, const wchar_t* name) const {
  const size_t length = std::wcslen(name);
  if (position < 0 || position + length > size_t(kExpressionSize)) return 0;
  if (std::wcsncmp(expression_ + position, name, length) != 0) return 0;
  position += int(length);
  return 1;
}

// The first match wins, so table order decides: with cos ahead of cosh, "cosh(1)" would stop at
// the 'h' and be refused.
int CFunCalc::matchFunction(int& position) const {
  for (const Function& f : kFunctions)
    if (MatchName(position, f.name)) return f.code;
  return -1;
}

int CFunCalc::CheckSyntax() {
  FixedStack<wchar_t, kMaxInput + 1> brackets;
  int i = 0;
  while (expression_[i]) {
    const wchar_t c = expression_[i];
    if (isOpening(c)) {
      brackets.push(c);
    } else if (openingOf(c)) {
      if (brackets.empty() || brackets.top() != openingOf(c)) return 0;
      brackets.pop();
    } else if (isOperator(c)) {
      // "2*-3" is refused here, while "2*(-3)" passes.
      if (isOperator(expression_[i + 1])) return 0;
    } else if (c >= L'a' && c <= L'z') {
      // matchFunction leaves i on the character after the name, which must be a bracket. It is
      // pushed here because the step at the loop's end moves past it.
      if (matchFunction(i) < 0 || !isOpening(expression_[i])) return 0;
      brackets.push(expression_[i]);
    } else if (!isNumberChar(c) && c != L',') {
      return 0;
    }
    ++i;
  }
  if (!brackets.empty()) return 0;
  // A second check of the same buffer would refuse this mark, so the text has to be copied in
  // again first.
  expression_[i] = L'#';
  expression_[i + 1] = 0;
  // Done after the matching above, which must still tell "[1)" from "(1)"; ToPostfix knows round
  // brackets alone.
  for (wchar_t* c = expression_; *c; ++c) {
    if (*c == L'[' || *c == L'{') *c = L'(';
    if (*c == L']' || *c == L'}') *c = L')';
  }
  return 1;
}

// Reads the run of digits and points at `position` as its longest numeric prefix; the run's end.
int CFunCalc::readNumber(int position, double& value) const {
  int end = position;
  while (isNumberChar(expression_[end])) ++end;
  std::string prefix;
  bool point = false;
  for (int i = position; i < end; ++i) {
    if (expression_[i] == L'.') {
      // A second point ends the prefix but not the run: "1.2.3" gives 1.2 with the end after the
      // 3, so the rest is not read as another number.
      if (point) break;
      point = true;
    }
    prefix += char(expression_[i]);
  }
  value = 0;
  if (prefix.find_first_of("0123456789") == std::string::npos) return end;  // a lone point
  if (prefix.back() == '.') prefix.pop_back();
  if (prefix.front() == '.') prefix.insert(0, "0");
  const auto [rest, error] = std::from_chars(prefix.data(), prefix.data() + prefix.size(), value);
  if (error == std::errc::result_out_of_range) value = HUGE_VAL;  // digits only: too large
  return end;
}

// Numbers go straight to the list, while operators wait on a stack until a later operator of no
// higher rank, a comma, a closing bracket or the end sends them out. "2+3*4" becomes 2 3 4 * +.
int CFunCalc::ToPostfix() {
  FixedStack<PostfixItem, kItems> operators;
  int out = 0;
  auto emit = [&](const PostfixItem& item) {
    // The last slot stays free for the end item.
    if (out < kItems - 1) postfix_[out++] = item;
  };
  auto isMultiplying = [](const PostfixItem& top) {
    return top.kind == kFunction || top.op == L'*' || top.op == L'/';
  };
  auto popWhile = [&](auto condition) {
    while (!operators.empty() && condition(operators.top())) emit(operators.pop());
  };
  auto implicitMultiplication = [&](int i) {
    if (i == 0 || !isDigit(expression_[i - 1])) return;
    // Popping first keeps the order left to right: "8/2(4)" is (8/2)*4, so 16.
    popWhile(isMultiplying);
    operators.push({kOperator, 0, L'*', 0});
  };
  auto notOpening = [](const PostfixItem& top) { return top.op != L'('; };

  int i = 0;
  while (expression_[i] != L'#' && expression_[i]) {
    const wchar_t c = expression_[i];
    if (isNumberChar(c)) {
      double value;
      const int end = readNumber(i, value);
      emit({kNumber, value, 0, 0});
      i = end;
      continue;
    }
    if (c == L'(') {
      implicitMultiplication(i);
      operators.push({kOperator, 0, L'(', 0});
    } else if (c == L')') {
      popWhile(notOpening);
      if (!operators.empty()) operators.pop();
    } else if (c == L'-' && (i == 0 || expression_[i - 1] == L'(')) {
      // Pops nothing, since its operand is still to come. A following '*' leaves it waiting, so
      // "-2*3+10" becomes 2 3 * ~ 10 +, which is 4.
      operators.push({kOperator, 0, L'~', 0});
    } else if (c == L'+' || c == L'-') {
      popWhile(notOpening);
      operators.push({kOperator, 0, c, 0});
    } else if (c == L'*' || c == L'/') {
      popWhile(isMultiplying);
      operators.push({kOperator, 0, c, 0});
    } else if (c >= L'a' && c <= L'z') {
      // A digit before a name in 'r' gets no multiplication: "2round(3)" leaves two values and
      // Evaluate answers -1.
      if (c != L'r') implicitMultiplication(i);
      const int code = matchFunction(i);
      if (code < 0)
        ++i;  // never after the syntax check
      else
        operators.push({kFunction, 0, 0, code});
      continue;  // at the bracket after the name
    } else if (c == L',') {
      // Finishes the argument but keeps the bracket for the next one: "pow(1+2,3)" becomes 1 2 + 3
      // pow.
      popWhile(notOpening);
    }
    ++i;
  }
  while (!operators.empty()) emit(operators.pop());
  postfix_[out] = {kOperator, 0, L'#', 0};
  return 1;
}

int CFunCalc::Evaluate() {
  // 255 characters hold at most 128 numbers, as two numbers need a character between them.
  FixedStack<double, kMaxInput / 2 + 1> values;
  for (const PostfixItem* item = postfix_; item < postfix_ + kItems; ++item) {
    if (item->kind == kNumber) {
      if (!values.push(item->value)) return -1;
    } else if (item->kind == kOperator) {
      const wchar_t op = item->op;
      if (op == L'#') break;
      if (op == L'~') {
        if (values.empty()) return -1;
        values.top() = -values.top();  // flips the sign: -0 for 0
      } else if (isOperator(op)) {
        if (values.size() < 2) return -1;
        const double y = values.pop();
        double& x = values.top();
        // Tested before x is overwritten; a divisor of -0 also counts as zero.
        if (op == L'/' && y == 0) return 1;
        x = op == L'+' ? x + y : op == L'-' ? x - y : op == L'*' ? x * y : x / y;
      }
    } else if (item->kind == kFunction) {
      const Function* f = functionOfCode(item->function);
      if (!f) continue;
      if (values.size() < f->arguments) return -1;
      // The second argument lies on top, so it comes off first.
      const double y = f->arguments == 2 ? values.pop() : 0;
      double& x = values.top();
      if (const int failure = f->apply(x, y, x)) return failure;
    }
  }
  // Two values are left by "1,2" or "(2)(3)", and none by "()".
  if (values.size() != 1) return -1;
  result_ = values.top();
  return 0;
}

}  // namespace text
