// The scale change's commands.
#pragma once

namespace pxa {

// Asked with the current scale offered: "<2000>:" follows.
inline constexpr const wchar_t* kNewSheetScale = L"\n输入新的图纸比例1比";
// The 1.0 is plain prompt text: Enter ends the command and leaves the dimensions unchanged.
inline constexpr const wchar_t* kDimensionFactor = L"\n输入缩放比例或[修改字高(H)]<1.0>:";
inline constexpr const wchar_t* kDimensionTextHeight = L"输入字体高度";
// Enter takes the dimensions of the whole drawing.
inline constexpr const wchar_t* kPickDimensions = L"\n选择标注实体<全选>:";
inline constexpr const wchar_t* kPickEntity = L"\n选择实体:";
inline constexpr const wchar_t* kMypageScalePrompts[] = {kNewSheetScale};
// In the order the command asks them; the height prompt appears only after H.
inline constexpr const wchar_t* kMyDimScalePrompts[] = {kDimensionFactor, kDimensionTextHeight,
                                                        kPickDimensions};
inline constexpr const wchar_t* kLlddPrompts[] = {kPickEntity};

void mypageScale();
void MyDimScale();
void lldd();

}  // namespace pxa
