// The handler of the block editing in its own drawing; its name and flags stand in
// rgix/commands.cpp.
#pragma once

namespace rgix {

void OpenBlkEdit();

// OpenBlkEdit's prompts: open or save, then the block to open.
inline constexpr const wchar_t* kChooseBlockEdit = L"选择[打开图块编辑(0)/保存到图块(1)]";
inline constexpr const wchar_t* kPickBlockToEdit = L"\n选择需编辑的图块:";
inline constexpr const wchar_t* kOpenBlkEditPrompts[] = {kChooseBlockEdit, kPickBlockToEdit};

}  // namespace rgix
