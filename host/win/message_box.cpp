#include "host/win/message_box.h"

#include "host/win/dialog_runner.h"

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

// A box without a caption of its own shows the program's name, as desktop programs do: a
// completion told in it does not read as an error.
int MessageBox(const CWnd*, LPCTSTR text, LPCTSTR caption, UINT type) {
  return currentDialogRunner().messageBox(text, caption ? CString(caption) : AfxGetAppName(), type);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
  return ::MessageBox(this, text, caption, type);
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
