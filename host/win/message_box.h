// Message boxes: button sets, icons and answers; shown through the dialog runner.
#pragma once
#include "host/win/window.h"

enum : UINT {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_TYPEMASK = 0xF,
  MB_ICONHAND = 0x10,
  MB_ICONERROR = 0x10,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONWARNING = 0x30,
  MB_ICONASTERISK = 0x40,
  MB_ICONINFORMATION = 0x40,
  MB_ICONMASK = 0xF0,
  MB_DEFBUTTON1 = 0x0,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
  MB_APPLMODAL = 0x0,
  MB_SYSTEMMODAL = 0x1000,
  MB_TASKMODAL = 0x2000,
  MB_TOPMOST = 0x40000,
};

// Caption of AfxMessageBox and of every message box shown without one: the application's name.
CString AfxGetAppName();
void AfxSetAppName(const CString& name);

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int MessageBox(const CWnd* owner, LPCTSTR text, LPCTSTR caption,
               UINT type);  // a null caption gives the application's name

// The buttons of a button set, by answer, in their order on the box.
struct MessageBoxButtons {
  int answers[3];
  int count;
};
MessageBoxButtons messageBoxButtons(UINT type);
