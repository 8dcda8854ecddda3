// The handlers of the contours; their names and flags stand in text/commands.cpp.
#pragma once

#include "text/common/common_prompts.h"

namespace text {

// The prompts the commands ask, in order; each command's row names its own. The intervals are
// asked with their remembered value after the prompt ("<5.00>:").
inline constexpr const wchar_t* kContourType = L"选择类型[现状等高线(0)/设计等高线(1)]";
inline constexpr const wchar_t* kIntervalOrType = L"\n输入等高线间距或[类型(T)]";
inline constexpr const wchar_t* kIntervalOrBetween = L"\n输入等高线间距或[间插(D)/类型(T)]";
inline constexpr const wchar_t* kSelectContours = L"\n选择等高线:";
inline constexpr const wchar_t* kElevation = L"输入高程";
inline constexpr const wchar_t* kFirstContourPoint = L"\n指定第一个点:";
inline constexpr const wchar_t* kNextContourPoint = L"\n指定下一点:";
inline constexpr const wchar_t* kNextContourPointOrClose = L"\n指定下一点或[闭合(C)]:";
inline constexpr const wchar_t* kContourElevation = L"输入该等高线的高程";
// Used by PickAdjacentContours, which ends with a message when the count is not two.
inline constexpr const wchar_t* kSelectAdjacentContours = L"\n选择相邻的两条等高线:";
inline constexpr const wchar_t* kDesignFirstPoint = L"\n指定第一个点或[间距(D)/选曲线(O)]:";
inline constexpr const wchar_t* kSelectCurvesToConvert = L"\n选择需转换的曲线:";
// Shared by the rows of DrawSJDGX and MakeDGX, so a new wording shows in both. Like the other
// texts MakeDGX passes to M_GetInt and M_GetReal, it has no leading newline and no closing colon,
// unlike the selection prompts.
inline constexpr const wchar_t* kContourInterval = L"输入等高线间距";
inline constexpr const wchar_t* kFenceStartOrType = L"\n输入起点或[类型(T)]:";
inline constexpr const wchar_t* kGroupType = L"选择转换类型[转现状等高线(0)/转设计等高线(1)]";
inline constexpr const wchar_t* kGroupInterval = L"等高线间距";
inline constexpr const wchar_t* kStartContourElevation = L"起点等高线高程";
inline constexpr const wchar_t* kUpOrDown = L"选择[递增(0)/递减(1)]";
// The digits are the values MakeDGX branches on, and the accepted one is kept in traceChoice;
// renumbering means changing both.
inline constexpr const wchar_t* kTraceChoice =
    L"选择[绘全部等高线(0)/绘洪水淹没线(1)/设置线条类型(2)]";
inline constexpr const wchar_t* kFloodElevation = L"输入洪水淹没线高程值";
// 0 draws separate lines; TraceContourLevel chains polylines for any other value.
inline constexpr const wchar_t* kTraceLineType = L"选择[直线(0)/多段线(1)]";
// Used by MtMesh, which asks again when the count is not two.
inline constexpr const wchar_t* kSelectTwoContours = L"\n选择相邻两条等高线:";
// The answer becomes m, the number of samples taken along each contour and so the number of mesh
// rows.
inline constexpr const wchar_t* kCellsAlong = L"横向格数";
// The answer becomes n, counted in points with both contours included: 30 gives 29 spans from one
// contour to the other.
inline constexpr const wchar_t* kCellsAcross = L"竖向格数";
inline constexpr const wchar_t* kChgElevPrompts[] = {kIntervalOrType, kContourType, kSelectContours,
                                                     kElevation};
inline constexpr const wchar_t* kDrawDgxPrompts[] = {
    kIntervalOrBetween, kContourType,      kSelectAdjacentContours,
    kFirstContourPoint, kNextContourPoint, kNextContourPointOrClose,
    kContourElevation};
inline constexpr const wchar_t* kDrawSJDGXPrompts[] = {
    kDesignFirstPoint, kContourInterval,         kSelectCurvesToConvert, kElevation,
    kNextContourPoint, kNextContourPointOrClose, kContourElevation};
inline constexpr const wchar_t* kGroupDgxPrompts[] = {
    kFenceStartOrType, kGroupType, kEndPoint, kGroupInterval, kStartContourElevation, kUpOrDown};
// A run asks the first prompt and then at most one of the other three, picked by the choice.
inline constexpr const wchar_t* kMakeDGXPrompts[] = {kTraceChoice, kContourInterval,
                                                     kFloodElevation, kTraceLineType};
// MtMesh goes through these three again for each further mesh.
inline constexpr const wchar_t* kMtMeshPrompts[] = {kSelectTwoContours, kCellsAlong, kCellsAcross};

void ChgElev();
void DrawDgx();
void DrawSJDGX();
void GroupDgx();
void MakeDGX();
void MtMesh();

}  // namespace text
