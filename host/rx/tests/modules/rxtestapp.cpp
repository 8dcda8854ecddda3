// A module as the system's modules are: a command group, LISP functions per drawing, a dialog.
#include <iterator>

#include "host/rx/cmdstack.h"
#include "host/rx/lisp.h"
#include "host/rx/print.h"
#include "host/rx/rxapp.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog.h"

namespace {

void TestHello() { acutPrintf(L"\nHello from %s", L"rxtestapp"); }

// A name and a number, printed when the dialog is confirmed.
const DialogTemplate kNameTemplate{901,
                                   L"名称",
                                   {
                                       {IDC_STATIC, ControlKind::Static, L"名称:"},
                                       {1001, ControlKind::Edit},
                                       {1002, ControlKind::Edit},
                                       {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
                                       {IDCANCEL, ControlKind::Button, L"取消"},
                                   }};

// DDX_Text ties control 1001 to name and 1002 to number. The same exchange runs both ways, filling
// the controls from the members and reading them back, as pDX directs.
class NameDialog : public CDialog {
 public:
  NameDialog() : CDialog(kNameTemplate) {}
  CString name;
  double number = 0;
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Text(pDX, 1001, name);
    DDX_Text(pDX, 1002, number);
  }
};

void TestDialog() {
  NameDialog dialog;
  // The members hold the typed values only after a confirmed dialog, so a cancelled one prints
  // nothing.
  if (dialog.DoModal() == IDOK)
    acutPrintf(L"\nname \"%s\", number %g", dialog.name.GetString(), dialog.number);
}

// (testadd a b): the sum of two numbers.
int TestAdd() {
  const resbuf* a = acedGetArgs();
  // A missing argument leaves a or b null, which the number helper below turns into a failure;
  // arguments after the second are ignored.
  const resbuf* b = a ? a->rbnext : nullptr;
  // Widens a real, short or long to double and refuses other types. For (testadd 1 2.5) the short
  // 1 and the real 2.5 give 3.5.
  auto number = [](const resbuf* rb, double& v) {
    if (!rb) return false;
    if (rb->restype == RTREAL)
      v = rb->resval.rreal;
    else if (rb->restype == RTSHORT)
      v = rb->resval.rint;
    else if (rb->restype == RTLONG)
      v = rb->resval.rlong;
    else
      return false;
    return true;
  };
  double x = 0, y = 0;
  if (!number(a, x) || !number(b, y)) return RTERROR;
  return acedRetReal(x + y);
}

int TestListCmd() {
  acutPrintf(L"\nc:testlisp ran");
  return acedRetNil();
}

struct LispRow {
  const wchar_t* name;
  int (*function)();
};
// A row's index is the function code: testadd is 0 and c:testlisp is 1. Defining, undefining and
// calling all rely on the same order.
constexpr LispRow kLisp[] = {
    {L"testadd", &TestAdd},
    {L"c:testlisp", &TestListCmd},
};

// Finds the running function by its code and turns its RTNORM into RSRSLT. Outside a call
// acedGetFunCode gives RTERROR, which is negative, so the range check catches it too.
int InvokeLispFunction() {
  int code = acedGetFunCode();
  if (code < 0 || code >= static_cast<int>(std::size(kLisp))) return RSERR;
  return kLisp[code].function() == RTNORM ? RSRSLT : RSERR;
}

}  // namespace

// Answers the host's messages over the module's life: commands come and go with the module itself,
// LISP functions with each drawing. Messages it does not handle are answered with kRetOK.
extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      // A module stays locked until it asks otherwise, and a locked one refuses to unload.
      acrxUnlockApplication(appId);
      acrxRegisterAppMDIAware(appId);
      acutPrintf(L"\nrxtestapp: init");
      acedRegCmds->addCommand(L"RXTEST_CMD", L"TestHello", L"TestHello", ACRX_CMD_MODAL,
                              &TestHello);
      acedRegCmds->addCommand(L"RXTEST_CMD", L"TestDialog", L"TestDialog", ACRX_CMD_MODAL,
                              &TestDialog);
      break;
    // The commands point at functions in this module, so they must go before its code does.
    case AcRx::kUnloadAppMsg: acedRegCmds->removeGroup(L"RXTEST_CMD"); break;
    case AcRx::kLoadDwgMsg:
      for (int i = 0; i < static_cast<int>(std::size(kLisp)); ++i) acedDefun(kLisp[i].name, i);
      break;
    case AcRx::kUnloadDwgMsg:
      // acedUndef needs the code the name was defined with, so this loop mirrors the one for
      // kLoadDwgMsg.
      for (int i = 0; i < static_cast<int>(std::size(kLisp)); ++i) acedUndef(kLisp[i].name, i);
      break;
    // The handler's result code is itself the answer, so it must not fall through to kRetOK.
    case AcRx::kInvkSubrMsg: return static_cast<AcRx::AppRetCode>(InvokeLispFunction());
    default: break;
  }
  return AcRx::kRetOK;
}
