// The handlers of the raster image and image tile commands; their names and flags stand in
// vexo/commands.cpp.
#pragma once

#include "vexo/module_state.h"

namespace vexo {

inline constexpr const wchar_t* kPickImages = L"\n选择图像实体:";
inline constexpr const wchar_t* kPickImage = L"\n选择图像:";
inline constexpr const wchar_t* kClipFirstPoint = L"\n指定第一点或[多边形(P)]:";
inline constexpr const wchar_t* kPickClipPolygon = L"\n选择多边形:";
inline constexpr const wchar_t* kClipSecondPoint = L"指定第二点";
inline constexpr const wchar_t* kPickImageToCorrect = L"\n选择需要校正坐标的图像:";
inline constexpr const wchar_t* kPickLowerLeft = L"请点取左下角点";
inline constexpr const wchar_t* kLowerLeftTrue = L"请输入左下角校正坐标值";
inline constexpr const wchar_t* kPickUpperRight = L"请点取右上角点";
inline constexpr const wchar_t* kUpperRightTrue = L"请输入右上角校正坐标值";
inline constexpr const wchar_t* kPickLowerRight = L"请点取右下角点";
inline constexpr const wchar_t* kTileMode = L"选择[方格范围(0)/图像装入(1)/图像卸载(2)]";
inline constexpr const wchar_t* kImgpathPrompts[] = {kPickImages};
inline constexpr const wchar_t* kLoadimgPrompts[] = {kPickImages};
inline constexpr const wchar_t* kUnldimgPrompts[] = {kPickImages};
inline constexpr const wchar_t* kCopyimgPrompts[] = {kPickImages};
inline constexpr const wchar_t* kClipimgPrompts[] = {kPickImage, kClipFirstPoint, kPickClipPolygon,
                                                     kClipSecondPoint};
inline constexpr const wchar_t* kAdjimgPrompts[] = {kPickLowerLeft, kLowerLeftTrue, kPickUpperRight,
                                                    kUpperRightTrue};
inline constexpr const wchar_t* kAdjimg3pPrompts[] = {kPickImageToCorrect, kPickLowerLeft,
                                                      kLowerLeftTrue,      kPickUpperRight,
                                                      kUpperRightTrue,     kPickLowerRight};
inline constexpr const wchar_t* kGgggPrompts[] = {kTileMode};

void imgpath();
void instimg();
void loadimg();
void unldimg();
void copyimg();
void clipimg();
void adjimg();
void adjimg3p();
void gggg();

// The last true width and height adjimg3p corrected to, from the first to the module's unload.
struct CorrectionMemory {
  double dx = 0, dy = 0;
};
inline CorrectionMemory& correctionMemory() { return remembered<CorrectionMemory>(); }

// gggg's last mode and range, from the first gggg to the module's unload.
struct TileMemory {
  int mode = 0;
  int firstRow = 0, rows = 2, firstColumn = 0, columns = 196;
};
inline TileMemory& tileMemory() { return remembered<TileMemory>(); }

}  // namespace vexo
