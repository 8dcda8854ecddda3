#include "host/win/message_box.h"

#include "host/win/dialog_runner.h"

const wchar_t* const kDefaultMessageBoxCaption = L"错误";

namespace {
CString& appName() {
  static CString name = L"cadhost";
  return name;
}
}  // namespace

CString AfxGetAppName() { return appName(); }
void AfxSetAppName(const CString& name) { appName() = name; }

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  return currentDialogRunner().messageBox(text, appName(), type);
}

int MessageBox(const CWnd*, LPCTSTR text, LPCTSTR caption, UINT type) {
  return currentDialogRunner().messageBox(
      text, caption ? CString(caption) : CString(kDefaultMessageBoxCaption), type);
}

// A window's message box without a caption takes the application's name, as AfxMessageBox does;
// only the plain function shows the platform's "错误".
int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  return ::MessageBox(this, text, caption ? CString(caption) : AfxGetAppName(), type);
}

MessageBoxButtons messageBoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, IDCANCEL, 0}, 2};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, IDRETRY, IDIGNORE}, 3};
    case MB_YESNOCANCEL: return {{IDYES, IDNO, IDCANCEL}, 3};
    case MB_YESNO: return {{IDYES, IDNO, 0}, 2};
    case MB_RETRYCANCEL: return {{IDRETRY, IDCANCEL, 0}, 2};
    default: return {{IDOK, 0, 0}, 1};
  }
}
