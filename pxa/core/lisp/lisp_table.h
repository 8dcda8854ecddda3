// The module's 33 LISP functions: defined for every drawing opened, undefined when it closes, and
// dispatched by their function code, their place in the table.
#pragma once

#include <span>

namespace pxa {

struct LispFunction {
  const wchar_t* name;
  void (*handler)();
};

// The table in function-code order.
std::span<const LispFunction> lispFunctions();

// Defines every name with its code; a definition the host refuses does not stop the others.
void DefineLispFunctions();
void UndefineLispFunctions();
// Runs the function of the code being called; a code outside the table answers nil.
void InvokeLispFunction();

}  // namespace pxa
