// The handlers of the 3D terrain model; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/terrain/common/terrain_pickers.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kTextureChoice = L"选择[普通贴图(0)/颜色随高程不同(1)]";
inline constexpr const wchar_t* kModelZFactor = L"输入沿Z方向缩放倍数";
inline constexpr const wchar_t* kSelectImage = L"\n选择图像:";
inline constexpr const wchar_t* kModelScale = L"输入纵向比例";
inline constexpr const wchar_t* kSmoothDisplay = L"选择是否按光滑曲面显示[否(0)/是(1)]";
inline constexpr const wchar_t* kColourDisplay = L"选择是否按高程分色显示[否(0)/是(1)]";
inline constexpr const wchar_t* kCreatePxaDxPrompts[] = {kTextureChoice, kModelZFactor};
inline constexpr const wchar_t* kSetDxCoordsPrompts[] = {kSelectTerrainModels, kSelectImage};
inline constexpr const wchar_t* kChgPxadxScalePrompts[] = {kSelectTerrainModels, kModelScale};
inline constexpr const wchar_t* kChgPxadxNurbsPrompts[] = {kSelectTerrainModels, kSmoothDisplay};
inline constexpr const wchar_t* kChgPxadxColorPrompts[] = {kSelectTerrainModels, kColourDisplay};

void CreatePxaDx();
void SetDxCoords();
void ChgPxadxScale();
void ChgPxadxNurbs();
void ReCalNormals();
void ChgPxadxColor();
void DixinColorMat();
void ChgPxaDxMat();

}  // namespace text
