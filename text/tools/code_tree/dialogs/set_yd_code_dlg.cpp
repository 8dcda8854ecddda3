#include "text/tools/code_tree/dialogs/set_yd_code_dlg.h"

namespace text {

const DialogTemplate CSetYdCodeDlg::kTemplate{134,
                                              L"用地代码设置",
                                              {
                                                  {kTree, ControlKind::TreeCtrl},
                                                  {IDOK, ControlKind::Button, L"保存",
                                                   BS_DEFPUSHBUTTON},
                                                  {IDCANCEL, ControlKind::Button, L"关闭"},
                                                  {kDefaults, ControlKind::Button, L"缺省值"},
                                              }};

}  // namespace text
