// The handlers of the triangulated terrain; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"
#include "text/terrain/common/terrain_pickers.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own. Delaunay's data file
// is chosen in the file dialog.
inline constexpr const wchar_t* kTinSource =
    L"选择生成方式[通过边界线及高程点(0)/通过图中所有高程点(1)/通过数据文件(2)]";
inline constexpr const wchar_t* kRebuildTin = L"\n已存在三角网格，重新生成吗[是(Y)/否(N)]?";
inline constexpr const wchar_t* kTinZScale = L"输入Ｚ方向缩放比例";
inline constexpr const wchar_t* kPickMesh = L"\n选择网格:";
inline constexpr const wchar_t* kTrianglePosition = L"\n输入位置点:";
inline constexpr const wchar_t* kDelaunayPrompts[] = {kTinSource, kRebuildTin,
                                                      kSelectClosedPolylines, kTinZScale};
inline constexpr const wchar_t* kDelMeshErrPtPrompts[] = {kPickMesh};
inline constexpr const wchar_t* kDelLongTrianglePrompts[] = {kSelectTerrainModels,
                                                             kTrianglePosition};

void Delaunay();
void InstDinPt();
void DelMeshErrPt();
void DelLongTriangle();

}  // namespace text
