// The handler of UserPrmFile; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

// The prompt UserPrmFile asks; the bundle is then chosen in the file dialog.
inline constexpr const wchar_t* kBundleChoice = L"选择用户参数存取方式[全部保存(0)/读取(1)]";
inline constexpr const wchar_t* kUserPrmFilePrompts[] = {kBundleChoice};

void UserPrmFile();

}  // namespace text
