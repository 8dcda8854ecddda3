#include "text/tools/calculator/dialogs/my_calc.h"

#include "text/tools/calculator/calculator_windows.h"

namespace text {

const DialogTemplate CMyCalc::kTemplate{113,
                                        L"计算器",
                                        {
                                            {IDC_STATIC, ControlKind::Static, L"输入表达式:"},
                                            {kExpression, ControlKind::Edit},
                                            {kCalculate, ControlKind::Button, L"计算"},
                                            {IDC_STATIC, ControlKind::Static, L"结果:"},
                                            {kResult, ControlKind::Edit, L"", ES_READONLY},
                                            {3, ControlKind::Button, L"清零"},
                                            {kHelp, ControlKind::Button, L"帮助"},
                                        }};

void CMyCalc::OnCancel() { CloseMyCalc(); }

}  // namespace text
