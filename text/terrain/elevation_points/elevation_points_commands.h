// The handlers of the elevation points; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts the commands ask, in order; each command's row names its own.
inline constexpr const wchar_t* kLowestHeight = L"输入标高最低值";
inline constexpr const wchar_t* kHighestHeight = L"输入标高最高值";
// The answer is the filter that heightTextQualifies reads: 1 demands a "." in the text, 0 takes
// whole numbers too.
inline constexpr const wchar_t* kDecimalFilter = L"选择是否过滤掉无小数点的数字[否(0)/是(1)]";
inline constexpr const wchar_t* kSelectHeightTexts = L"\n选择标高文字:";
inline constexpr const wchar_t* kLsdPositionOrAction =
    L"\n输入位置点或[计算(C)/缩放(S)/点(T)/修改值(V)/修改参数(P)/选实体(O)]:";
inline constexpr const wchar_t* kLsdHeight = L"高程";
inline constexpr const wchar_t* kLsdHeightMode = L"选择[使用上一次标高值(0)/计算标高值(1)]";
// The distances and the point size are ratios, not drawing units: a ratio of 0.6 at a text height
// of 3.5 gives 2.1.
inline constexpr const wchar_t* kTextDistanceX = L"输入文字至高程点的X方向距离与字高比值";
inline constexpr const wchar_t* kTextDistanceY = L"输入文字至高程点的Y方向距离与字高比值";
inline constexpr const wchar_t* kPointSize = L"输入高程点的大小与字高比值";
// Shared by the scaling, the revaluing and both directions of the marker conversion.
inline constexpr const wchar_t* kSelectLsdMarkers = L"\n选择高程点及高程数字:";
inline constexpr const wchar_t* kLsdScaleFactor = L"输入缩放比例";
inline constexpr const wchar_t* kNewLsdHeight = L"输入新的高程数值";
inline constexpr const wchar_t* kSelectHeightSources = L"\n选择具有标高值的图块、点或圆实体:";
// The digits must agree with ConvertLsdMarkers, where 0 turns markers into points and any other
// value points into markers.
inline constexpr const wchar_t* kMarkerDirection = L"选择[圆圈转点(0)/点转圆圈(1)]";
// The order follows the questions of HgtPoint: range, filter, then the selection.
inline constexpr const wchar_t* kHgtPointPrompts[] = {kLowestHeight, kHighestHeight, kDecimalFilter,
                                                      kSelectHeightTexts};
inline constexpr const wchar_t* kDrawlsdPrompts[] = {
    kLsdPositionOrAction, kLsdHeight,           kLsdHeightMode,    kTextDistanceX,
    kTextDistanceY,       kPointSize,           kSelectLsdMarkers, kLsdScaleFactor,
    kNewLsdHeight,        kSelectHeightSources, kMarkerDirection};

void HgtPoint();
void drawlsd();

}  // namespace text
