/*
 * Keeps the LISP functions that applications define and runs calls to them. acedDefun ties a name
 * to an application and a code, and acedRegFunc may tie the same pair to a direct handler.
 * acedCallLispFunction pushes a frame and runs the handler, or else the application's entry point.
 * Meanwhile the function reads its code and arguments from the top frame and leaves its result
 * there through the acedRet calls. The frame is then popped and its result handed to the caller or
 * released. All of this is global state without a lock.
 */
#include "host/rx/lisp.h"

#include <cstring>
#include <cwchar>
#include <cwctype>
#include <vector>

#include "host/rx/nocase.h"
#include "host/rx/rxapp.h"

namespace {

struct LispFunction {
  std::wstring name;
  int code;
  void* app;
};

struct DirectHandler {
  void* app;
  int code;
  int (*handler)();
};

// One call in progress; calls nest when a function calls another through the command line.
struct CallFrame {
  int code;
  resbuf* args;
  resbuf* result;
};

std::vector<LispFunction> gFunctions;
std::vector<DirectHandler> gHandlers;
// The innermost call is at the back. A nested call can move the frames, so no reference to one may
// be held across a call.
std::vector<CallFrame> gCalls;

// Copies one link and not the rest of its chain.
resbuf* copyOne(const resbuf* rb) {
  resbuf* copy = acutNewRb(rb->restype);
  if (!copy) return nullptr;
  // This copies string and buffer pointers too, so the cases below replace them; otherwise both
  // chains would release the same memory.
  copy->resval = rb->resval;
  switch (acutResbufValueKind(rb->restype)) {
    case ResbufValueKind::String:
      copy->resval.rstring = rb->resval.rstring ? acutNewString(rb->resval.rstring) : nullptr;
      break;
    case ResbufValueKind::Binary:
      // Stays null when the source has no bytes.
      copy->resval.rbinary.buf = nullptr;
      if (rb->resval.rbinary.buf && rb->resval.rbinary.clen > 0) {
        copy->resval.rbinary.buf = new char[rb->resval.rbinary.clen];
        std::memcpy(copy->resval.rbinary.buf, rb->resval.rbinary.buf, rb->resval.rbinary.clen);
      }
      break;
    default: break;
  }
  return copy;
}

// Copies a chain, optionally between a list begin and a list end.
resbuf* copyChain(const resbuf* chain, bool asList) {
  resbuf* head = nullptr;
  // Holds the address of the link to fill next, so the first element needs no case of its own.
  resbuf** tail = &head;
  auto append = [&](resbuf* rb) {
    *tail = rb;
    tail = &rb->rbnext;
  };
  if (asList) append(acutNewRb(RTLB));
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) append(copyOne(rb));
  if (asList) append(acutNewRb(RTLE));
  return head;
}

LispFunction* findFunction(const wchar_t* name) {
  for (LispFunction& f : gFunctions)
    if (rxEqualNoCase(f.name, name)) return &f;
  return nullptr;
}

// Takes ownership of the value in either case: outside a call it is released at once, and within
// one it replaces an earlier result, so the last one set counts.
int setResult(resbuf* value) {
  if (gCalls.empty()) {
    acutRelRb(value);
    return RTERROR;
  }
  acutRelRb(gCalls.back().result);
  gCalls.back().result = value;
  return RTNORM;
}

}  // namespace

int acedDefun(const wchar_t* name, int funcNumber) {
  if (!name || !*name || funcNumber < 0) return RTERROR;
  void* app = acrxCurrentApp();
  // Names are shared by all applications, so a definition may take over another application's
  // name.
  if (LispFunction* f = findFunction(name)) {
    *f = LispFunction{name, funcNumber, app};  // a new definition replaces the old one
    return RTNORM;
  }
  gFunctions.push_back(LispFunction{name, funcNumber, app});
  return RTNORM;
}

// The code must match too: once a name is redefined from code 3 to code 5, undefining it with 3
// finds nothing.
int acedUndef(const wchar_t* name, int funcNumber) {
  if (!name) return RTERROR;
  for (auto it = gFunctions.begin(); it != gFunctions.end(); ++it)
    if (it->code == funcNumber && rxEqualNoCase(it->name, name)) {
      gFunctions.erase(it);
      return RTNORM;
    }
  return RTERROR;
}

int acedRegFunc(int (*fhdl)(), int fcode) {
  void* app = acrxCurrentApp();
  // Removing the old binding first keeps one handler for each application and code; a null fhdl
  // therefore just unbinds.
  std::erase_if(gHandlers, [&](const DirectHandler& h) { return h.app == app && h.code == fcode; });
  if (fhdl) gHandlers.push_back(DirectHandler{app, fcode, fhdl});
  return RTNORM;
}

int acedGetFunCode() { return gCalls.empty() ? RTERROR : gCalls.back().code; }

resbuf* acedGetArgs() { return gCalls.empty() ? nullptr : gCalls.back().args; }

// Null clears the result set so far.
int acedRetVal(const resbuf* rbuf) { return setResult(rbuf ? copyOne(rbuf) : nullptr); }
int acedRetStr(const wchar_t* s) { return setResult(acutBuildList(RTSTR, s ? s : L"", 0)); }
int acedRetReal(ads_real x) { return setResult(acutBuildList(RTREAL, x, 0)); }
int acedRetInt(int ival) {
  // 32767 still goes out as RTSHORT, while 32768 needs RTLONG.
  return setResult(ival >= -32768 && ival <= 32767 ? acutBuildList(RTSHORT, ival, 0)
                                                   : acutBuildList(RTLONG, ival, 0));
}
int acedRetPoint(const ads_point pt) { return setResult(acutBuildList(RT3DPOINT, pt, 0)); }
int acedRetNil() { return setResult(acutNewRb(RTNIL)); }
int acedRetT() { return setResult(acutNewRb(RTT)); }
int acedRetList(const resbuf* rbuf) { return setResult(copyChain(rbuf, true)); }

bool acedLispFunctionIsDefined(const wchar_t* name) { return name && findFunction(name); }

int acedCallLispFunction(const wchar_t* name, const resbuf* args, resbuf** result) {
  if (result) *result = nullptr;
  const LispFunction* f = name ? findFunction(name) : nullptr;
  if (!f) return RTERROR;
  // Copied out because the function called may define or undefine others, which can move or erase
  // what f points to.
  const void* app = f->app;
  const int code = f->code;
  int (*handler)() = nullptr;
  for (const DirectHandler& h : gHandlers)
    if (h.app == app && h.code == code) handler = h.handler;
  // Without a handler the call goes through the application's entry point, so there must be an
  // application.
  if (!handler && !app) return RTERROR;

  // The frame gets its own copy of the arguments, and the caller keeps its chain.
  gCalls.push_back(CallFrame{code, copyChain(args, false), nullptr});
  int answer = RSERR;
  try {
    answer = handler ? handler()
                     : static_cast<int>(acrxCallApp(const_cast<void*>(app), AcRx::kInvkSubrMsg));
  } catch (...) {
    answer = RSERR;  // a function that throws has failed
  }
  // Taken off the stack before anything is released, whether the function returned or threw.
  CallFrame frame = gCalls.back();
  gCalls.pop_back();
  acutRelRb(frame.args);
  // A result set before the failure is dropped, and *result stays null.
  if (answer == RSERR || answer == RTERROR || answer == RTCAN) {
    acutRelRb(frame.result);
    return RTERROR;
  }
  if (result)
    *result = frame.result;
  else
    acutRelRb(frame.result);
  return RTNORM;
}

void acedUndefineFunctionsOfApp(void* app) {
  // Null stands for no application, and what was defined that way is kept.
  if (!app) return;
  std::erase_if(gFunctions, [&](const LispFunction& f) { return f.app == app; });
  // Handlers point into the application's code, so they must go along with its functions.
  std::erase_if(gHandlers, [&](const DirectHandler& h) { return h.app == app; });
}
