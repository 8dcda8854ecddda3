// The module's LISP functions: defined in each drawing that opens, called by their row's index.
#pragma once

#include <span>

namespace text {

// A row of the LISP table; its index is the function code the host passes back.
struct LispRow {
  const wchar_t* name;
  int (*function)();  // RTNORM when it has set its LISP result
};

// "c:lll", "c:kkk" and "c:wwww".
std::span<const LispRow> lispTable();

// What the functions ask of the host; tests put in stand-ins.
struct LispHooks {
  int (*defun)(const wchar_t* name, int code);
  int (*undef)(const wchar_t* name, int code);
  int (*funCode)();
  LispHooks();
};

// Defines the rows in order, stopping at the first the host refuses (RTERROR; the rows after it
// stay undefined), or with undefine set undefines every row; RTNORM otherwise.
int DefineLispFunctions(int undefine, const LispHooks& hooks = {});
// Calls the row of the code being called: RSRSLT when it set its result, RSERR when it failed,
// RTERROR (calling nothing) for a code outside the table.
int InvokeLispFunction(const LispHooks& hooks = {});

// "c:lll" and "c:wwww": the definition list of one picked entity, with the extended data of every
// application.
int ListPickedEntity();
// "c:kkk": the same for the first entity of a selection.
int ListSelectedEntity();

}  // namespace text
