#include "text/tools/calculator/dialogs/mem_view.h"

#include "text/tools/calculator/calculator_windows.h"

namespace text {

const DialogTemplate CMemView::kTemplate{128,
                                         L"",
                                         {
                                             {IDC_STATIC, ControlKind::Static, L"地址:"},
                                             {kAddress, ControlKind::Edit, L"", ES_READONLY},
                                         }};

void CMemView::OnCancel() { CloseMemView(); }

}  // namespace text
