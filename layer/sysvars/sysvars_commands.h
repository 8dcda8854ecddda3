// The handlers of the system-variable commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void ResetVarCmd();
void CmpVarCmd();

// cmpvar's prompt, which its row names.
inline constexpr const wchar_t* kChooseVarCheck =
    L"选择[记录系统变量值(0)/比较系统变量(1)/设置变量相同(2)]";
inline constexpr const wchar_t* kCmpVarPrompts[] = {kChooseVarCheck};

}  // namespace layer
