// The handlers of the menu commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void ShowDockCmd();
void AddPxaMenuCmd();  // AddPxaMenu

// showdock's prompt, which its row names.
inline constexpr const wchar_t* kChooseBar = L"选择[开关主菜单(0)/开关屏幕菜单(1)]";
inline constexpr const wchar_t* kShowDockPrompts[] = {kChooseBar};

}  // namespace layer
