// The handlers of the linetype commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void txtlntp();
void shplt();
void listlt();
void chglsc();
void mktlx();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kLinetypeText = L"\n输入字符串:";
inline constexpr const wchar_t* kPickLinetypeEntity = L"\n选择实体:";
inline constexpr const wchar_t* kLinetypePeriod = L"输入线型一个周期的长度";
inline constexpr const wchar_t* kSelectToRescaleLinetype = L"\n选择需修改线型比例的实体:";
inline constexpr const wchar_t* kSelectRailwayCurves = L"\n选择直线、园弧或多段线:";
inline constexpr const wchar_t* kTxtlntpPrompts[] = {kLinetypeText};
inline constexpr const wchar_t* kShpltPrompts[] = {kLinetypeText};
inline constexpr const wchar_t* kListltPrompts[] = {kPickLinetypeEntity};
inline constexpr const wchar_t* kChglscPrompts[] = {kLinetypePeriod, kSelectToRescaleLinetype};
inline constexpr const wchar_t* kMktlxPrompts[] = {kSelectRailwayCurves};

}  // namespace object
