// Prompts that the commands of several areas ask in the same words; a command's row names them
// beside its own, so that HELP tells what its handler asks.
#pragma once

namespace rgix {

inline constexpr const wchar_t* kInsertionPoint = L"\n插入点:";
inline constexpr const wchar_t* kTypeInsertionPoint = L"\n输入插入点:";
inline constexpr const wchar_t* kFirstCorner = L"\n指定第一个角点:";
inline constexpr const wchar_t* kOtherCorner = L"\n指定另一个角点:";
inline constexpr const wchar_t* kPickObjects = L"\n选择对象:";
inline constexpr const wchar_t* kPickPolylines = L"\n选择多段线:";
inline constexpr const wchar_t* kPickClosedPolylines = L"\n选择闭合多段线:";
inline constexpr const wchar_t* kPickIndexBlocks = L"\n选择控制指标块:";
inline constexpr const wchar_t* kPickIndexInsert = L"\n选择指标块实体:";
inline constexpr const wchar_t* kFirstNumber = L"输入第一个编码";
inline constexpr const wchar_t* kScaleFactor = L"输入缩放的比例";
inline constexpr const wchar_t* kSetbackDistance = L"输入退后距离";
inline constexpr const wchar_t* kChooseCodeCircle = L"选择是否显示代码圆圈[否(0)/是(1)]";
// How an outline is taken: picked inside, an entity picked, or traced.
inline constexpr const wchar_t* kChooseOutlineMethod = L"选择[点选(0)/选实体(1)/描边界(2)]";

}  // namespace rgix
