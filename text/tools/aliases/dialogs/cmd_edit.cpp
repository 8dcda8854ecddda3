#include "text/tools/aliases/dialogs/cmd_edit.h"

namespace text {

const DialogTemplate CCmdEdit::kTemplate{116,
                                         L"快捷键编辑",
                                         {
                                             {kAliases, ControlKind::ListCtrl},
                                             {kAdd, ControlKind::Button, L"添加"},
                                             {kDelete, ControlKind::Button, L"删除"},
                                             {IDOK, ControlKind::Button, L"确认"},
                                             {IDCANCEL, ControlKind::Button, L"取消",
                                              BS_DEFPUSHBUTTON},
                                         }};

}  // namespace text
