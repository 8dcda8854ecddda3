// The handlers of the clean-up and module tools; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void DelShortCmd();
void AllZ0Cmd();
void ArxChkCmd();
void BoundBoxCmd();
void SetYDlayOffCmd();
void Ld1Cmd();
void Uld1Cmd();

// The prompts the commands ask, in order; each command's row names its own (SetYDlayOff asks
// its question only where it switched land-use layers off before).
inline constexpr const wchar_t* kShortestLength = L"输入最小距离";
inline constexpr const wchar_t* kSelectOrAll = L"\n选择实体<全选>:";
inline constexpr const wchar_t* kSelectCurvesOrAll = L"\n选择曲线实体<全选>:";
inline constexpr const wchar_t* kSelectToBound = L"\n选择实体:";
inline constexpr const wchar_t* kRestoreLandUseLayers =
    L"\n是否返回到上次的图层设置?[是(Y)/否(N)]<Y>:";
inline constexpr const wchar_t* kChooseCommandCheck = L"选择[列表(0)/记录(1)/比较(2)]";
inline constexpr const wchar_t* kDelShortPrompts[] = {kShortestLength, kSelectOrAll};
inline constexpr const wchar_t* kAllZ0Prompts[] = {kSelectCurvesOrAll};
inline constexpr const wchar_t* kBoundBoxPrompts[] = {kSelectToBound};
inline constexpr const wchar_t* kArxChkPrompts[] = {kChooseCommandCheck};

}  // namespace layer
