// A login dialog with a user edit and a password edit, for the tests of what transcripts show.
#pragma once

#include "host/win/dialog.h"

namespace login_sample {

inline constexpr int kUser = 1214, kPassword = 1215;

inline const DialogTemplate kLogin{
    143, L"登录", {{kUser, ControlKind::Edit}, {kPassword, ControlKind::Edit, L"", ES_PASSWORD}}};

class Login : public CDialog {
 public:
  Login() : CDialog(kLogin) {}
  CString user, password;  // as typed, kept on OK
  CString Text(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return text;
  }
  void OnOK() override {
    user = Text(kUser);
    password = Text(kPassword);
    CDialog::OnOK();
  }
};

}  // namespace login_sample
