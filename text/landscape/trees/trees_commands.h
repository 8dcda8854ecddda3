// The handlers of the tree commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts the commands ask, in order; each command's row names its own. TreeScale's radius
// is then asked by the host's SCALE.
inline constexpr const wchar_t* kPickTargetTree = L"\n选择目标树种:";
inline constexpr const wchar_t* kPickTreeOfKind = L"\n选择原树种中的其中一棵[回车人工选择]:";
inline constexpr const wchar_t* kSelectTreesToChange = L"\n选择需更改的树:";
inline constexpr const wchar_t* kPickTreeOrMode = L"\n选择一棵树或[处理方式(S)]:";
inline constexpr const wchar_t* kScaleMode = L"选择[单棵(0)/此类树(1)]";
inline constexpr const wchar_t* kReplaceTreePrompts[] = {kPickTargetTree, kPickTreeOfKind,
                                                         kSelectTreesToChange};
inline constexpr const wchar_t* kTreeScalePrompts[] = {kPickTreeOrMode, kScaleMode};

void ReplaceTree();
void TreeScale();
void BHDim();
void hzsb();

}  // namespace text
