// System variables: a typed table with read-only variables and range checks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/rx/resbuf.h"

// Reads a variable into *result (its type and value; a string value is a new heap string that
// the caller frees with acutRelRb when the buffer came from acutNewRb, else with delete[]).
// RTNORM, or RTERROR for an unknown name or a null result.
int acedGetVar(const wchar_t* sym, resbuf* result);
// Sets a variable. A short variable takes RTSHORT or RTLONG, a real one any number, a point one
// RTPOINT or RT3DPOINT, a string one RTSTR. RTNORM; RTERROR for an unknown name, a read-only
// variable, a value of the wrong type or out of range, or one its owner refuses.
int acedSetVar(const wchar_t* sym, const resbuf* value);

// Storage that another part of the host keeps for a variable (the drawing's current layer, the
// view's centre): the table still checks types, read-only state and ranges, then calls these.
struct PxaSysVarBinding {
  std::function<bool(resbuf& value)> get;        // fills the value (type already set); false
                                                 // when the owner has none: the table's stands
  std::function<bool(const resbuf& value)> set;  // false refuses the value
};
// Binds a variable of the table to its owner; false for an unknown name. A permanent binding
// (the host's own state) survives pxaResetSysVars.
bool pxaBindSysVar(const wchar_t* name, PxaSysVarBinding binding, bool permanent = false);
// Sets a variable even when it is read-only (the host's own bookkeeping: DWGNAME on open).
int pxaSetSysVarInternal(const wchar_t* name, const resbuf* value);
// Puts every variable back to its initial value and drops the bindings that are not permanent
// (tests).
void pxaResetSysVars();
// The names of all variables, in alphabetical order.
std::vector<std::wstring> pxaSysVarNames();
// A short variable's value, or the fallback when it cannot be read as one.
int pxaShortVar(const wchar_t* name, int fallback);
// Sets a short variable; RTNORM, or RTERROR as acedSetVar.
int pxaSetShortVar(const wchar_t* name, int value);
// A short variable set for the life of the object, then put back (FILEDIA 0 while a script
// answers file names on the command line).
class PxaShortVarScope {
 public:
  PxaShortVarScope(const wchar_t* name, int value);
  ~PxaShortVarScope();
  PxaShortVarScope(const PxaShortVarScope&) = delete;
  PxaShortVarScope& operator=(const PxaShortVarScope&) = delete;

 private:
  const wchar_t* name_;
  int saved_;
  bool set_;
};
// True when a variable of that name exists (without regard to case).
bool pxaIsSysVar(const wchar_t* name);
bool pxaSysVarIsReadOnly(const wchar_t* name);
// The value as the command line shows it: 4133, 2.5000, "Standard", 0.0000,0.0000,0.0000.
std::wstring pxaFormatSysVar(const wchar_t* name);
// Sets a variable from text typed on the command line; RTNORM, or RTERROR with a message.
int pxaSetSysVarFromText(const wchar_t* name, const std::wstring& text, std::wstring& error);
