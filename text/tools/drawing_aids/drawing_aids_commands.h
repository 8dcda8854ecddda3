// The handlers of the drawing aids; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kRoadWidth = L"输入道路宽度:";
inline constexpr const wchar_t* kSelectDimensions = L"\n选择尺寸标注实体:";
inline constexpr const wchar_t* kExtrusionHeight = L"输入立方体高度";
inline constexpr const wchar_t* kSelectClosedPolylineEntities = L"\n选择闭合多段线实体:";
inline constexpr const wchar_t* kPickOneTree = L"\n选择其中一棵树种:";
inline constexpr const wchar_t* kDrawOrderPrompts[] = {kSelectObjects};
inline constexpr const wchar_t* kRoadAreaPrompts[] = {kFirstPoint, kNextPoint, kRoadWidth};
inline constexpr const wchar_t* kMirDimPrompts[] = {kSelectDimensions};
inline constexpr const wchar_t* kMake3dPrompts[] = {kExtrusionHeight,
                                                    kSelectClosedPolylineEntities};
inline constexpr const wchar_t* kTreeCountPrompts[] = {kPickOneTree};

void instblk();
void roadarea();
void mirdim();
void make3d();
void enumdict();
void TreeCount();
void ZBDataIn();
void drwback();
void drwfront();

}  // namespace text
