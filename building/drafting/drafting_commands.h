// The drafting commands of the module: frames, bordered texts and the styled-line dialog.
#pragma once

namespace building {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kPickOuterFrame = L"\n选择图框外框线:";
inline constexpr const wchar_t* kPickInnerFrame = L"\n选择图框内框线:";
inline constexpr const wchar_t* kSelectTextEntities = L"\n选择文字实体:";
inline constexpr const wchar_t* kBorderChoice = L"是否显示边框[隐藏(0)/显示(1)]";
inline constexpr const wchar_t* kExptukuanPrompts[] = {kPickOuterFrame, kPickInnerFrame};
inline constexpr const wchar_t* kMkpxatextPrompts[] = {kSelectTextEntities, kBorderChoice};

void exptukuan();  // a drawing frame from its picked outer and inner lines
void mkpxatext();  // texts to bordered texts; borders shown or hidden
void mkpxaline();  // opens the styled-line dialog
void MakePxaLine();  // runs the styled-line dialog's pending operation

}  // namespace building
