// The handlers of the grid terrain mesh; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kUpperLeftCorner = L"\n输入左上角点:";
inline constexpr const wchar_t* kLowerRightCorner = L"\n输入右下角点:";
inline constexpr const wchar_t* kGridSpacing = L"输入网格间距";
inline constexpr const wchar_t* kMeshZFactor = L"沿Z方向缩放倍数";
inline constexpr const wchar_t* kSelectTerrainMeshes = L"\n选择三维模型网格:";
inline constexpr const wchar_t* kVerticalScale = L"输入纵向缩放比例";
inline constexpr const wchar_t* kGridMeshPrompts[] = {kUpperLeftCorner, kLowerRightCorner,
                                                      kGridSpacing, kMeshZFactor};
inline constexpr const wchar_t* kChgDX3DScalePrompts[] = {kSelectTerrainMeshes, kVerticalScale};

void mkDX3D();
void CreateGridDx();
void ChgDX3DScale();

}  // namespace text
