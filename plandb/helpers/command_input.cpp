/*
 * Wraps the host's command-line prompts and system variables in calls that answer 1 or 0. A prompt
 * function builds its text, asks the host, and then turns the result code into a typed value, the
 * default or a refusal; the numeric ones share deliver() for that last step. Variables are written
 * through a resbuf on the stack and read through one that owns its string. M_SetMode builds on
 * both directions, so its saving call has to come before its restoring call with the same block.
 */
#include "plandb/helpers/command_input.h"

#include "host/ed/cmdline.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/rx/print.h"
#include "plandb/helpers/points.h"

namespace {

// The position here is the index into the modes block of M_SetMode, so saving and restoring must
// use the same order.
constexpr const wchar_t* kModeVariables[4] = {L"OSMODE", L"BLIPMODE", L"CMDECHO", L"REGENMODE"};

// Room for the host's string input.
constexpr size_t kAnswerLength = 256;

CString promptWithout(const CString& question) {
  CString prompt;
  prompt.Format(L"\n%s:", question);
  return prompt;
}

template <class... Args>
CString promptWith(const wchar_t* format, const CString& question, const Args&... defaults) {
  CString prompt;
  prompt.Format(format, question, defaults...);
  return prompt;
}

// A value typed, or the default for Enter when one is offered.
template <class T>
int deliver(int rc, const T& answer, bool offered, const T& defaultValue, T& value) {
  if (rc == RTNORM) {
    value = answer;
    return 1;
  }
  // Enter stores the default itself, not its rounded display: 2.3456 is shown as <2.35>, yet
  // 2.3456 is delivered.
  if (rc == RTNONE && offered) {
    value = defaultValue;
    return 1;
  }
  return 0;
}

int setShort(const wchar_t* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);  // the host's integer variables are 16-bit
  return acedSetVar(name, &rb);
}

}  // namespace

int M_GetReal(CString question, double defaultValue, double& value, int noDefault) {
  const bool offered = noDefault == 0;
  const CString prompt =
      offered ? promptWith(L"\n%s<%.2f>:", question, defaultValue) : promptWithout(question);
  double answer = 0;
  const int rc = acedGetReal(prompt, &answer);
  return deliver(rc, answer, offered, defaultValue, value);
}

int M_GetInt(CString question, int defaultValue, int& value, int noDefault) {
  const bool offered = noDefault == 0;
  const CString prompt =
      offered ? promptWith(L"\n%s<%d>:", question, defaultValue) : promptWithout(question);
  int answer = 0;
  const int rc = acedGetInt(prompt, &answer);
  return deliver(rc, answer, offered, defaultValue, value);
}

int M_GetPt(CString question, const ads_point defaultPoint, ads_point point, int noDefault) {
  const bool offered = noDefault == 0;
  const CString prompt = offered ? promptWith(L"\n%s<(%.2f %.2f %.2f)>:", question, defaultPoint[0],
                                              defaultPoint[1], defaultPoint[2])
                                 : promptWithout(question);
  ads_point answer = {0, 0, 0};
  const int rc = acedGetPoint(nullptr, prompt, answer);
  // defaultPoint is read only when a default is offered, here and in the prompt, so it may be null
  // otherwise. A cancel leaves source null and point untouched.
  const ads_real* source =
      rc == RTNORM ? answer : (rc == RTNONE && offered ? defaultPoint : nullptr);
  if (!source) return 0;
  for (int i = 0; i < 3; ++i) point[i] = source[i];
  return 1;
}

int M_GetStr(CString question, CString defaultText, CString& text, int noDefault) {
  const bool offered = noDefault == 0;
  const CString prompt =
      offered ? promptWith(L"\n%s<%s>:", question, defaultText) : promptWithout(question);
  wchar_t answer[kAnswerLength] = {};
  // The 1 lets the answer contain spaces, so only Enter ends it.
  const int rc = acedGetString(1, prompt, answer, kAnswerLength);
  // An empty answer counts as Enter under either code, and falls through to the default if there
  // is one.
  if ((rc == RTNORM || rc == RTNONE) && answer[0]) {
    text = answer;
    return 1;
  }
  if ((rc == RTNORM || rc == RTNONE) && offered) {
    text = defaultText;
    return 1;
  }
  return 0;
}

int M_GetDist(CString question, double defaultValue, double& value, int mode) {
  const bool offered = mode == 0 || mode == 2;
  const bool negativeAllowed = mode == 2;
  const CString prompt =
      offered ? promptWith(L"\n%s<%.2f>:", question, defaultValue) : promptWithout(question);
  double answer = 0;
  const int rc = acedGetDist(nullptr, prompt, &answer);
  // Checked only for RTNORM, so Enter and cancel go on to deliver() without the message.
  if (rc == RTNORM && answer < 0 && !negativeAllowed) {
    acutPrintf(L"\n数值须大于零!");
    return 0;
  }
  return deliver(rc, answer, offered, defaultValue, value);
}

int M_GetYesNo(CString prompt, int) {
  // The 0 leaves Enter allowed; it then comes back as something other than RTNORM and counts as
  // no. The keywords hold for the next input call only.
  acedInitGet(0, L"Y N");
  wchar_t answer[8] = {};
  if (acedGetKword(prompt, answer) != RTNORM) return 0;
  return CString(answer) == L"Y" ? 1 : 0;
}

void M_SetMode(int modes[4], int flag) {
  if (flag == 1) {
    for (int i = 0; i < 4; ++i) setShort(kModeVariables[i], modes[i]);
    return;
  }
  // An entry whose variable cannot be read keeps the caller's value, which is why SavedModes
  // starts its block at zeros.
  for (int i = 0; i < 4; ++i) M_GetSysVar(kModeVariables[i], modes[i]);
  for (int i = 0; i < 4; ++i) setShort(kModeVariables[i], 0);
}

void M_SetOsMode(int value) { setShort(L"OSMODE", value); }

namespace {

// Reads a variable into a buffer that releases its string.
int readVariable(const CString& name, ResbufChain& value) {
  // A fresh buffer is needed because acedGetVar allocates the string of a text variable, which
  // must be released with the buffer.
  value.reset(acutNewRb(RTNONE));
  if (!value) return RTERROR;
  return acedGetVar(name, value.get());
}

}  // namespace

int M_GetSysVar(CString name, CString& value) {
  ResbufChain rb;
  if (readVariable(name, rb) != RTNORM || rb->restype != RTSTR) return 0;
  value = rb->resval.rstring ? rb->resval.rstring : L"";
  return 1;
}

int M_GetSysVar(CString name, double& value) {
  ResbufChain rb;
  if (readVariable(name, rb) != RTNORM) return 0;
  switch (rb->restype) {
    case RTREAL:
    case RTANG: value = rb->resval.rreal; return 1;
    case RTSHORT: value = rb->resval.rint; return 1;
    case RTLONG: value = rb->resval.rlong; return 1;
    default: return 0;
  }
}

int M_GetSysVar(CString name, int& value) {
  ResbufChain rb;
  if (readVariable(name, rb) != RTNORM) return 0;
  switch (rb->restype) {
    case RTSHORT: value = rb->resval.rint; return 1;
    // Keeps the low 16 bits: 70000 becomes 4464 here, while the double form returns 70000.
    case RTLONG: value = static_cast<short>(rb->resval.rlong); return 1;
    default: return 0;
  }
}

int M_SetSysVar(CString name, CString value) {
  resbuf rb{};
  rb.restype = RTSTR;
  // The resbuf only borrows the buffer of value, which lives until the return, so it must not be
  // released like a ResbufChain.
  rb.resval.rstring = const_cast<wchar_t*>(value.GetString());
  return acedSetVar(name, &rb) == RTNORM ? 1 : 0;
}

int M_SetSysVar(CString name, int value) { return setShort(name, value) == RTNORM ? 1 : 0; }

int M_SetSysVar(CString name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return acedSetVar(name, &rb) == RTNORM ? 1 : 0;
}

void M_SetMsgToCmd(CString text) {
  if (text.IsEmpty()) return;
  CString typed;
  // The text is an argument and not the format, so a percent sign in it stays literal. The newline
  // acts as the final Enter.
  typed.Format(L"%s%s\n", L"\x1b\x1b", text);
  pxaPostCommandText(typed.str());
}

int M_GetScreenPt(ads_point lowerLeft, ads_point upperRight) {
  const PxaView& view = pxaCurrentView();
  double left = 0, top = 0, right = 0, bottom = 0;
  view.pixelToWorld(0, 0, left, top);
  // Pixel rows count downward, so this corner gives right and bottom, and each world corner below
  // mixes values from both calls.
  view.pixelToWorld(view.pixelWidth(), view.pixelHeight(), right, bottom);
  lowerLeft[0] = left;
  lowerLeft[1] = bottom;
  lowerLeft[2] = 0;
  upperRight[0] = right;
  upperRight[1] = top;
  upperRight[2] = 0;
  return 1;
}

int M_GetScreenPt(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight) {
  ads_point ll, ur;
  const int result = M_GetScreenPt(ll, ur);
  M_ads_pt(ll, lowerLeft);
  M_ads_pt(ur, upperRight);
  return result;
}
