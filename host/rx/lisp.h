// LISP functions that applications define, and the calls the command line makes to them.
#pragma once

#include <functional>
#include <string>

#include "host/rx/resbuf.h"

// Defines a function of the current application under a name with its function code; a name of
// the form "c:name" is also a command. RTNORM, or RTERROR for an empty name or outside an
// application's entry point.
int acedDefun(const wchar_t* name, int funcNumber);
// Undefines the function of that name and code; RTNORM, or RTERROR when there is none.
int acedUndef(const wchar_t* name, int funcNumber);
// Binds a function code of the current application to a handler that is called directly (it
// answers RSRSLT or RSERR) instead of through the entry point.
int acedRegFunc(int (*fhdl)(), int fcode);
// The code of the function being called; RTERROR outside a call.
int acedGetFunCode();
// The arguments of the call (owned by the host until the call returns); null when none.
resbuf* acedGetArgs();

// Results of the call; each answers RTNORM (RTERROR outside a call).
int acedRetVal(const resbuf* rbuf);
int acedRetStr(const wchar_t* s);
int acedRetReal(ads_real x);
int acedRetInt(int ival);
int acedRetPoint(const ads_point pt);
int acedRetNil();
int acedRetT();
int acedRetList(const resbuf* rbuf);

// True when a function of that name is defined (without regard to case).
bool acedLispFunctionIsDefined(const wchar_t* name);
// Calls a defined function with the arguments; *result receives the value it returned (the
// caller releases it; null for nil). RTNORM, or RTERROR when it is not defined or failed.
int acedCallLispFunction(const wchar_t* name, const resbuf* args, resbuf** result);
// Undefines every function of an application (those it left behind when it unloaded).
void acedUndefineFunctionsOfApp(void* app);

// Evaluates a call nested in an argument list, "(entlast)": its value as a new chain that the
// parser takes (null for nil), or null with `error` set when it cannot.
using LispNestedCall =
    std::function<resbuf*(const std::wstring& name, const resbuf* args, std::wstring& error)>;

// Parses "(name arg ...)" as typed on the command line: numbers, "strings", nil, T, quoted
// lists '(...) (two or three numbers make a point), and, when `nested` is given, calls in
// parentheses whose values it gives. RTNORM with the name and the argument chain (the caller
// releases it), or RTERROR with a message.
int acedParseLispCall(const std::wstring& text, std::wstring& name, resbuf** args,
                      std::wstring& error, const LispNestedCall& nested = {});
// The printed form of a value the way the command line echoes a result: "text", 1.5, (1 2), nil.
std::wstring acedFormatLispValue(const resbuf* value);
