// The handlers of the land-use commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void setydcolr();
void cvthline();
void cvtsolid();
void htchins();
void htchdel();
void addhtchtxt();
void CodeScale();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSelectHatchesOrAll = L"\n选择填充实体<全选>:";
inline constexpr const wchar_t* kLabelMode =
    L"选择[实心模式(0)/空心模式(1)/自动处理(2)/手工处理(3)]";
inline constexpr const wchar_t* kSelectParcelHatchesOrAll = L"\n选择地块填充实体<全选>:";
inline constexpr const wchar_t* kPickHatch = L"\n选择填充实体:";
inline constexpr const wchar_t* kSelectLandUseHatches = L"\n选择用地填充:";
inline constexpr const wchar_t* kFacilityCharacter =
    L"输入一个汉字[删除(0)/小(1)/中(2)/幼(3)/电(4)/油(5)/消(6)]";
inline constexpr const wchar_t* kCodeHeight = L"输入新的字体高度";
inline constexpr const wchar_t* kSelectCodeLabelsOrAll = L"\n选择用地性质代码及圆圈<全选>:";
inline constexpr const wchar_t* kCvthlinePrompts[] = {kSelectHatchesOrAll};
inline constexpr const wchar_t* kCvtsolidPrompts[] = {kSelectHatchesOrAll};
inline constexpr const wchar_t* kHtchinsPrompts[] = {kLabelMode, kSelectParcelHatchesOrAll,
                                                     kPickHatch};
inline constexpr const wchar_t* kHtchdelPrompts[] = {kSelectLandUseHatches};
inline constexpr const wchar_t* kAddhtchtxtPrompts[] = {kPickHatch, kFacilityCharacter};
inline constexpr const wchar_t* kCodeScalePrompts[] = {kCodeHeight, kSelectCodeLabelsOrAll};

}  // namespace object
